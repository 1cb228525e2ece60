#pragma once

#include <QString>
#include <functional>

#include "app/app_types.h"
#include "framework/component/page.h"

namespace kelo {
class FormItem;
class Label;
class NumberChoser;
}  // namespace kelo

namespace yumo::health {

/// Records one height or weight: a number wheel in steps of 0.1, the day, and "保存".
class HeightWeightRecord : public Page {
public:
    HeightWeightRecord();

    int type() const { return type_; }
    void setType(int type) { type_ = type; }
    const QString& unit() const { return unit_; }
    void setUnit(const QString& unit) { unit_ = unit; }

    void refresh() override;

    /// Gets the saved entry.
    std::function<void(const Value&)> completeFun;

private:
    void addDisplay(UIComponent& middle);
    void addWheels(UIComponent& middle);
    void addDateRow(UIComponent& middle);
    void showValue(const QString& value);
    void save();
    void saved(const Value& entry);

    int type_ = 0;
    QString unit_ = "厘米";
    /// The number shown, without its unit.
    QString value_;
    Ref<Label> display_;
    Ref<NumberChoser> wheels_;
    Ref<FormItem> dateRow_;
};

}  // namespace yumo::health
