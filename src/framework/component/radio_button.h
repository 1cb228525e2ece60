#pragma once

#include "framework/component/choice.h"
#include "framework/component/image.h"

namespace kelo {

/// One button of a `RadioButtonGroup`: a ring, in whose place a picture shows while the button is chosen.
class RadioButton : public Choice {
    KELO_CLASS

public:
    RadioButton();

    using Choice::getValue;
    using Choice::setValue;
    /// Reports no change; only a click does.
    void setValue(const Value& value) override;
    Value getValue() const override { return isChosen(); }
    bool isChosen() const { return picture_->visible(); }

protected:
    void layout() override;
    void beginClick(PointerEvent& event) override;

private:
    void drawCircle();

    Ref<Image> picture_;
};

}  // namespace kelo
