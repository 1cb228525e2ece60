#pragma once

#include <QString>

#include "app/app_types.h"
#include "framework/component/ui_component.h"

namespace kelo {
class Label;
}

namespace yumo::health {

/// The latest height or weight: the day and the baby's age, the value in a circle that leads to the record
/// page, the normal range at that age and the server's advice.
class HeightContent : public UIComponent {
public:
    HeightContent();

    int type() const { return type_; }
    void setType(int type) { type_ = type; }
    const QString& unit() const { return unit_; }
    void setUnit(const QString& unit) { unit_ = unit; }
    /// The page's title, "身高" or "体重".
    const QString& pageTitle() const { return pageTitle_; }
    void setPageTitle(const QString& title) { pageTitle_ = title; }

    /// Draws the panel afresh, then asks for the latest entry.
    void refresh() override;
    /// Shows an entry; null changes nothing.
    void refreshValue(const Value& entry);

private:
    QString todayLine() const;
    QString emptyRange() const;
    QString firstAdvice() const;
    void openRecordPage();

    int type_ = 0;
    QString unit_ = "厘米";
    QString pageTitle_ = "身高";
    /// Taken once, when the panel is made.
    QString today_;
    Ref<Label> dayLine_, circle_, range_, advice_;
};

}  // namespace yumo::health
