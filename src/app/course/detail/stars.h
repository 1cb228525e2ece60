#pragma once

#include "app/app_types.h"
#include "framework/component/h_group.h"

namespace yumo::course::detail {

/// One star, painted in its background colour from the left edge over `percent` of its width, white beyond.
class Star : public UIComponent {
    KELO_CLASS

public:
    Star();

    double percent() const { return percent_; }
    void setPercent(double percent) { percent_ = percent; }
    int points() const { return points_; }
    void setPoints(int points) { points_ = points; }
    /// Of the first outer point, in degrees counter-clockwise from the right; 90 points up.
    double angle() const { return angle_; }
    void setAngle(double angle) { angle_ = angle; }

    bool border() const override { return border_.value_or(false); }
    Color borderColor() const override { return borderColor_.value_or(0xFF0000); }
    double borderSize() const override { return borderSize_.value_or(1); }
    Color backgroundColor() const override { return backgroundColor_.value_or(0xFFFF00); }

protected:
    void _drawSkin(const SkinColors& colors) override;

private:
    double percent_ = 100;
    int points_ = 5;
    double angle_ = 90;
};

/// A row of five stars: it shows a rating as a share of the row, and in a form takes one as the number of
/// chosen stars, those whose colour differs from the row's background.
class Stars : public HGroup {
    KELO_CLASS

public:
    Stars();

    /// 0 to 100 of the whole row; NaN fills every star.
    double percent() const { return percent_; }
    void setPercent(double percent) { percent_ = percent; }
    bool starBorder() const { return starBorder_; }
    void setStarBorder(bool on) { starBorder_ = on; }
    /// Given each star as its tap handler.
    const Handler& itemClick() const { return itemClick_; }
    void setItemClick(const Handler& handler) { itemClick_ = handler; }
    Color selectColor() const { return selectColor_; }
    void setSelectColor(Color color) { selectColor_ = color; }

    double height() const override { return height_.value_or(scaled(kSide)); }
    bool complex() const override { return complex_.value_or(false); }

    void refresh() override;
    std::vector<Star*> stars() const { return childrenOf<Star>(); }

    using HGroup::getValue;
    using HGroup::setValue;
    /// The position of the last chosen star; 0 for none.
    Value getValue() const override;
    /// Colours the first n stars in `selectColor`, at most five; null, the empty text and 0 change nothing.
    void setValue(const Value& value) override;
    bool validate(bool showTip = true) override;

private:
    static constexpr double kSide = 30;
    static constexpr double kGap = 15;

    void drawStar();

    double percent_ = kNaN;
    bool starBorder_ = true;
    Handler itemClick_;
    Color selectColor_ = 0xF8CA3E;
};

/// The colour of rated stars, and of their outline.
inline constexpr Color kStarColor = 0xF8CA3E;
inline constexpr Color kUnchosenStarColor = 0xD4D3D3;

/// A row that takes a rating, not yet refreshed: its form row does that.
Stars& createStars(Color backgroundColor, Color selectColor, double gap, double percent, bool required,
                   const QString& validateTip, const Handler& itemClick);
/// A refreshed row that shows a rating; the caller adds it.
Stars& createStars2(double width, double height, double x, double y, double gap, double percent,
                    Color backgroundColor, double borderSize, Color borderColor);
/// A rating of 0 to 5 in outlined stars of `height`; no rating shows as 0.
Stars& ratingStars(const Value& rating, double height, double x, double y, UIComponent& parent);

}  // namespace yumo::course::detail
