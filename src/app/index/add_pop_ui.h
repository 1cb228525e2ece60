#pragma once

#include "app/app_types.h"
#include "framework/component/ui_component.h"

namespace yumo::index {

/// A dimmed overlay with quick actions for the main screen. Any tap hides it.
class AddPopUI : public UIComponent {
public:
    AddPopUI();

    void refresh() override;

private:
    void addAction(const QString& picture, double x, const Handler& click = {});
};

}  // namespace yumo::index
