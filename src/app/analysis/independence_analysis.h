#pragma once

#include "app/app_types.h"
#include "framework/component/v_group.h"

namespace kelo {
class Form;
class FormItem;
class Label;
}  // namespace kelo

namespace yumo::analysis {

class MonthField;

/// The dart of the gauge, its tip at `radius` below the point it turns about.
class Arrow : public platform::Shape {
public:
    explicit Arrow(double radius);
};

/// The ring gauge of independence: a ring from 0 % at the bottom round clockwise to 100 %, marked at 50 %
/// and 85 %, with a pointer at the month's share and the verdict.
class IndepentMiddle : public UIComponent {
public:
    IndepentMiddle();

    Color startColor = 0x669900;
    Color endColor = 0xFFCC00;
    double innerRadius, outerRadius, xx, yy;

    double percent() const { return percent_; }
    Arrow* arrow() const { return arrow_.get(); }

    void refresh() override;
    /// Shows an `independMap`, or none.
    void refreshTotalNum(const Value& independMap);

protected:
    void _drawSkin(const SkinColors& colors) override;

private:
    void addTexts();
    QPointF onRing(double degrees, double radius) const;

    double percent_ = 0;
    Ref<Label> count_, verdict_;
    Ref<Arrow> arrow_;
};

/// "独立性趋势": for a month, the gauge and the share of each kind of behaviour.
class IndependenceAnalysis : public VGroup {
public:
    IndependenceAnalysis();

    void refresh() override;
    const QString& currentSelectDate() const;
    IndepentMiddle* indepentMiddle() const { return indepentMiddle_.get(); }

    FormItem& createFormItem(const QString& valueField, const QString& name, const QString& percent,
                             bool bottomLine = true);

private:
    void showMonth(const QString& month);
    void createChart(const Value& record);

    Ref<MonthField> month_;
    Ref<IndepentMiddle> indepentMiddle_;
    Ref<Form> table_;
};

}  // namespace yumo::analysis
