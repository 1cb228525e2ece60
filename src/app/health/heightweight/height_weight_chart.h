#pragma once

#include <QString>

#include "app/app_types.h"
#include "framework/component/ui_component.h"

namespace yumo::health {

/// A chart of heights or weights over age, which holds its quantity and draws nothing.
class HeightWeightChart : public UIComponent {
public:
    int type() const { return type_; }
    void setType(int type) { type_ = type; }
    const QString& unit() const { return unit_; }
    void setUnit(const QString& unit) { unit_ = unit; }

private:
    int type_ = 0;
    QString unit_ = "厘米";
};

}  // namespace yumo::health
