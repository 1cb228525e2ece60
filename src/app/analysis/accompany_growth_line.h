#pragma once

#include "app/analysis/chart.h"
#include "app/app_types.h"
#include "framework/component/v_group.h"

namespace kelo {
class Form;
class FormItem;
}  // namespace kelo

namespace yumo::analysis {

class MonthField;

/// "看谁把宝贝照顾的好": for a month, how often each caregiver was there, as a chart and as a table beside
/// what the baby achieved with them. `data` is the record shown first.
class AccompanyGrowthLine : public VGroup {
public:
    AccompanyGrowthLine();

    /// Names the record's two lists: `field` + "NumArr" holds the counts, `field` + "NumArr2" what was
    /// achieved; by default `accompanyNumArr` and `accompanyNumArr2`.
    QString field = "accompany";
    QString dicName = "陪伴人";

    void refresh() override;
    const QString& currentSelectDate() const;
    /// The chart's points: one per caregiver by id, then "其他".
    const Array& chartDataProvider() const { return points_; }
    Chart* chart() const { return chart_.get(); }

    FormItem& createFormItem(const QString& valueField, const QString& caption, const QString& middle,
                             Color middleColor, int middleSize, const QString& right, Color rightColor,
                             int rightSize, bool bottomLine = true);
    void formSetValue(const QString& valueField, const Value& middle, const Value& right);

private:
    void addTable();
    void showMonth(const QString& month);
    void createChart(const Value& record);

    Ref<MonthField> month_;
    Ref<Chart> chart_;
    Ref<Form> table_;
    Array points_;
    /// The caregiver id of each point but the last.
    std::vector<int> pointIds_;
};

}  // namespace yumo::analysis
