#pragma once

#include <cmath>
#include <limits>

#include "app/app_types.h"
#include "framework/component/h_group.h"

namespace yumo::course {

/// One star, painted in its background colour from the left up to `percent` of its width, white beyond.
class Star : public UIComponent {
public:
    Star();

    double percent() const { return percent_; }
    void setPercent(double percent) { percent_ = percent; }
    int points() const { return points_; }
    void setPoints(int points) { points_ = points; }
    /// Of the first outer point, counter-clockwise from the x axis; 90 is straight up.
    double angle() const { return angle_; }
    void setAngle(double degrees) { angle_ = degrees; }

    bool border() const override { return border_.value_or(false); }
    Color backgroundColor() const override { return backgroundColor_.value_or(0xF8CA3E); }

protected:
    void _drawSkin(const SkinColors& colors) override;

private:
    double percent_ = 100;
    int points_ = 5;
    double angle_ = 90;
};

/// A rating of 0 to 5 as five stars in a row, or the input that takes one: the stars up to the chosen one
/// take `selectColor`.
class Stars : public HGroup {
public:
    Stars();

    /// 0 to 100 over the whole row; NaN fills every star.
    double percent() const { return percent_; }
    void setPercent(double percent) { percent_ = percent; }
    bool starBorder() const { return starBorder_; }
    void setStarBorder(bool on) { starBorder_ = on; }
    Color selectColor() const { return selectColor_; }
    void setSelectColor(Color color) { selectColor_ = color; }
    /// Given to each star as its tap handler.
    const Handler& itemClick() const { return itemClick_; }
    void setItemClick(const Handler& handler) { itemClick_ = handler; }

    void refresh() override;
    /// The position of the last star that is not in the row's background colour; 0 for none.
    Value getValue() const override;
    /// Paints the first n stars in `selectColor`; 0 and nothing change nothing.
    void setValue(const Value& value) override;
    bool validate(bool showTip = true) override;

    /// The share of star `index` (from 0) of a row filled to `percent`.
    static double shareOf(double percent, int index);

private:
    void drawStar();

    double percent_ = std::numeric_limits<double>::quiet_NaN();
    bool starBorder_ = true;
    Color selectColor_ = 0xF8CA3E;
    Handler itemClick_;
};

}  // namespace yumo::course
