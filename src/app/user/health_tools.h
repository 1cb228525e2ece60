#pragma once

#include "app/app_types.h"
#include "framework/component/ui_component.h"

namespace yumo::user {

/// The user centre's strip of health tools: a header, then one tile per page of the health records.
class HealthTools : public UIComponent {
public:
    HealthTools();

    /// {label, icon, classPath} of each tile: one list an app, which a change to it reaches.
    static ArrayList menus();

    double left, right;

    void refresh() override;
    /// Opens the page of the tapped tile, when its class is there.
    void iconClick(UIComponent& tile);

private:
    void addHeader();
    void addTiles();

    bool built_ = false;
};

}  // namespace yumo::user
