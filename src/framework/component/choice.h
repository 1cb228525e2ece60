#pragma once

#include <QString>
#include <optional>

#include "framework/component/text.h"
#include "platform/display/shape.h"

namespace kelo {

namespace prop {
inline constexpr Key<double> boxSize{"boxSize"};
inline constexpr Key<HAlign> labelDirection{"labelDirection"};
}  // namespace prop

/// What `CheckBox` and `RadioButton` share: a drawn mark with a caption beside it, which a click works.
class Choice : public Text {
    KELO_CLASS

public:
    static constexpr double kBoxSize = 30;

    void refresh() override;

    virtual QString label() const { return getText(); }
    /// Markup when `isHtmlText` is on by then.
    void setLabel(const QString& label) { setText(label); }
    /// The side of the mark on which the caption stands.
    HAlign labelDirection() const { return labelDirection_.value_or(HAlign::Right); }
    void setLabelDirection(HAlign side) { labelDirection_ = side; }
    double boxSize() const { return usableBoxSize(boxSize_.value_or(scaled(kBoxSize))); }
    void setBoxSize(double size) { boxSize_ = unlessNaN(size); }
    double backgroundAlpha() const override { return backgroundAlpha_.value_or(0); }

protected:
    Choice();

    /// Whether the value is true, "true" or "是".
    static bool meansOn(const Value& value);

    virtual void beginClick(PointerEvent& event) = 0;
    virtual double usableBoxSize(double size) const { return size; }
    /// How wide the mark is drawn, its line included.
    virtual double drawnWidth() const { return boxSize(); }
    /// In the designer, where a click on the caption is for typing into it.
    bool isBeingEdited() const;
    bool isOnCaption(const PointerEvent& event) const { return &event.target() == &textField(); }
    bool hasCaption() const { return length() > 0; }
    /// Gives the field what the mark and the inset leave of the width. A caption at the top is as tall as its
    /// text, or with `fillsAtTop` as tall as the border leaves, as a text's field is.
    void placeCaption(double inset, bool fillsAtTop = false);
    /// Where the mark starts: beside the caption, or in the middle when there is none.
    double markX() const;
    platform::Shape& mark() const { return *mark_; }

private:
    void listenForClicks();

    Ref<platform::Shape> mark_;
    std::optional<HAlign> labelDirection_;
    std::optional<double> boxSize_;
};

}  // namespace kelo
