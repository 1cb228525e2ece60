#pragma once

#include <QString>

#include "app/app_types.h"
#include "framework/component/ui_component.h"

namespace yumo::health {

/// One row of the health overview: a picture and the record's name, its summary with the baby's age then,
/// the day, and the arrow.
class HealthItem : public UIComponent {
public:
    HealthItem();

    const QString& icon() const { return icon_; }
    void setIcon(const QString& path) { icon_ = path; }
    const QString& iconText() const { return iconText_; }
    void setIconText(const QString& text) { iconText_ = text; }
    const QString& info() const { return info_; }
    void setInfo(const QString& text) { info_ = text; }
    const Value& dateline() const { return dateline_; }
    void setDateline(const Value& date) { dateline_ = date; }
    bool needAge() const { return needAge_; }
    void setNeedAge(bool on) { needAge_ = on; }
    bool needDate() const { return needDate_; }
    void setNeedDate(bool on) { needDate_ = on; }

    void refresh() override;

private:
    QString icon_, iconText_, info_;
    Value dateline_;
    bool needAge_ = true;
    bool needDate_ = true;
};

}  // namespace yumo::health
