#pragma once

#include <QString>

#include "app/app_types.h"
#include "framework/component/ui_component.h"

namespace yumo::health {

class HeightWeightHistoryItem;

/// Every height or every weight, as the server judged it: a header row, then one row an entry.
class HeightWeightHistory : public UIComponent {
public:
    HeightWeightHistory();

    int type() const { return type_; }
    void setType(int type) { type_ = type; }
    const QString& unit() const { return unit_; }
    void setUnit(const QString& unit) { unit_ = unit; }
    double itemHeight() const { return itemHeight_; }
    void setItemHeight(double height) { itemHeight_ = height; }

    /// Leaves the header alone and loads the rows.
    void refresh() override;
    /// A row for the entry, right below the header.
    void addHistory(const Value& entry);
    /// Lays the rows one below the other, and fits the height to them.
    void refreshY();

private:
    HeightWeightHistoryItem& createRow(const Array& cells, Color fontColor);
    Array cellsOf(const Value& entry) const;
    void showHistory(const Value& entries);

    int type_ = 0;
    QString unit_ = "厘米";
    double itemHeight_;
};

}  // namespace yumo::health
