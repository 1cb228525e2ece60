#pragma once

#include <QDateTime>

#include "app/app_types.h"
#include "framework/component/h_group.h"

namespace yumo::course::table {

/// The seven day headers of a week, Sunday first, each above its column of the grid; today's in the accent
/// colour. The left inset is the width of the grid's hour column.
class WeekUI : public HGroup {
    KELO_CLASS

public:
    explicit WeekUI(const QDateTime& date = {});

    double height() const override;

    void refresh() override;

private:
    QDateTime date_;
};

}  // namespace yumo::course::table
