#pragma once

#include "app/app_types.h"
#include "framework/component/ui_component.h"

namespace kelo {
class Image;
class Label;
}  // namespace kelo

namespace yumo::home {

/// One cell of the parenting menu: title and subtitle on the left, the entry's picture on the right. Its
/// `data` is the entry: {label, label2, icon}.
class MenuItem : public UIComponent {
public:
    MenuItem();

    double left() const { return left_; }
    void setLeft(double inset) { left_ = inset; }
    double right() const { return right_; }
    void setRight(double inset) { right_ = inset; }

    void refresh() override;
    bool sizeChange(double width, double height) override;
    void layout();

private:
    double left_, right_;
    Ref<Label> label_;
    Ref<Image> icon_;
};

}  // namespace yumo::home
