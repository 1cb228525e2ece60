#pragma once

#include "app/app_types.h"
#include "framework/component/ui_component.h"

namespace kelo {
class Image;
class Label;
}  // namespace kelo

namespace yumo {

/// What a list shows in place of its items when its first load cannot reach the server.
class Failure : public UIComponent {
public:
    void refresh() override;
    bool sizeChange(double width, double height) override;
    void layout();

private:
    Ref<Image> picture_;
    Ref<Label> text_;
};

}  // namespace yumo
