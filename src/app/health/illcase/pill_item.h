#pragma once

#include "app/app_types.h"
#include "framework/component/ui_component.h"

namespace yumo::health {

/// One medicine, its `data`: the first photo, the name, the notes and the expiry date.
class PillItem : public UIComponent {
public:
    PillItem();

    /// Builds the item again from its medicine as it is now.
    void refresh() override;

    double top() const { return top_; }
    void setTop(double inset) { top_ = inset; }
    double bottom() const { return bottom_; }
    void setBottom(double inset) { bottom_ = inset; }
    double left() const { return left_; }
    void setLeft(double inset) { left_ = inset; }
    double right() const { return right_; }
    void setRight(double inset) { right_ = inset; }

private:
    double top_, bottom_, left_, right_;
};

}  // namespace yumo::health
