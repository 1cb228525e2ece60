#pragma once

#include "app/app_types.h"
#include "framework/component/image.h"
#include "framework/component/ui_component.h"
#include "framework/reflect/component_source.h"

namespace yumo::user {

/// The end of a row: a component, then an arrow.
class RightArrow : public UIComponent {
public:
    RightArrow();

    /// A component, its class or the path of its class.
    ComponentSource component;
    QString arrowPath = "images/arrow.png";

    void refresh() override;
    bool sizeChange(double width, double height) override;
    void layout();

    /// What `component` has made; null before the first `refresh`, or when it gave none.
    UIComponent* componentUI() const { return componentUI_.get(); }

private:
    Ref<UIComponent> componentUI_;
    Ref<Image> arrow_;
    bool built_ = false;
};

}  // namespace yumo::user
