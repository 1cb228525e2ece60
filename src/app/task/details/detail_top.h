#pragma once

#include "app/app_types.h"
#include "framework/component/ui_component.h"

namespace yumo::task::details {

/// The banner of a task: its picture under a veil, its name, what it trains, its tags, its age and stage.
class DetailTop : public UIComponent {
public:
    void refresh() override;

private:
    double addTags(double top);
};

}  // namespace yumo::task::details
