#pragma once

#include "app/app_types.h"
#include "framework/component/ui_component.h"

namespace yumo::health {

/// A check table in a bordered white box: "检测元素", "正常范围", "实测值", "检测结果", then one row per
/// element of `record` in its `data`. With `needDateline` a caption above tells the baby's age and the day.
class ElementVGroup : public UIComponent {
public:
    ElementVGroup();

    bool needDateline() const { return needDateline_; }
    void setNeedDateline(bool on) { needDateline_ = on; }

    /// Builds the table from `data`.
    void refresh() override;
    /// Places the rows and draws the grid.
    void layout();

private:
    double addCaption();
    void addRow(const Record& cells, bool isHeader);
    void drawGrid(double top, int rowCount);

    bool needDateline_ = false;
};

}  // namespace yumo::health
