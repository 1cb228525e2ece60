#pragma once

#include "app/app_types.h"
#include "framework/component/ui_component.h"

namespace yumo::task {

/// A bar filled from the left to a fraction, which is not held to 0..1.
class ProgressBar : public UIComponent {
public:
    ProgressBar();

    double scale() const { return scale_; }
    void setScale(double scale) { scale_ = scale; }
    Color innerColor() const { return innerColor_; }
    void setInnerColor(Color color) { innerColor_ = color; }

    /// A number becomes the scale; anything else empties the bar.
    void setValue(const Value& value) override;
    Value getValue() const override { return scale_; }

protected:
    void _drawSkin(const SkinColors& colors) override;

private:
    double scale_ = 0;
    Color innerColor_ = 0;
};

}  // namespace yumo::task
