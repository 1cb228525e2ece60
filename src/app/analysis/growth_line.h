#pragma once

#include "app/app_types.h"
#include "framework/component/form_item.h"
#include "framework/component/v_group.h"

namespace kelo {
class DateChoser;
class Form;
}  // namespace kelo

namespace yumo::analysis {

class ScoreCircle;

/// The tab "成长曲线": the baby's growth value, level and rates, how often each score was earned, and the
/// rows that open the caregiver chart and the independence gauge. A pull down asks the server again.
class GrowthLine : public VGroup {
public:
    GrowthLine();

    /// The month wheels at the bottom of the screen, on the current month.
    static void selectDate(UIComponent& field, const Handler& change, const Handler& close);

    void refresh() override;
    void myrefresh();
    /// Opens the caregiver chart on another trait; no row asks for it.
    void heartLine(FormItem& row);

    FormItem* accompanyFormItem() const { return accompanyFormItem_.get(); }
    FormItem* independFormItem() const { return independFormItem_.get(); }
    const std::vector<QPointF>& circlePoint() const { return circlePoint_; }

private:
    void addOverview();
    void addScores();
    void addRows();
    void showRecord(const Value& record);
    void showScores(const Value& counts);
    void openDetail(FormItem& row, const QString& title, UIComponent& middle);

    Ref<UIComponent> overview_;
    Ref<UIComponent> scores_;
    Ref<Form> rows_;
    Ref<FormItem> accompanyFormItem_, independFormItem_;
    std::vector<Ref<ScoreCircle>> circles_;
    std::vector<QPointF> circlePoint_;
};

}  // namespace yumo::analysis
