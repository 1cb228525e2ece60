#pragma once

#include <QDateTime>
#include <QString>

#include "app/app_types.h"

namespace yumo::health {

/// The usual heights and weights by age, from the server's configuration.
///
/// A row of the table has `startAge` and `endAge` in months, both included, and for each quantity a member
/// with `startValue`, `standard` and `endValue`.
class GrowthStandards {
public:
    /// Answers the table, which is then kept for the rest of the run, or null when the server has none.
    static void getStandards(const Function& complete);
    /// The range of the quantity `field`, as in "69——84". Empty before `getStandards` has loaded the table,
    /// for the age 0, and where no row applies.
    static QString getStandardByAge(int monthAge, const QString& field);
    /// For the current baby's age on that date, or today without one.
    static QString getStandard(const QDateTime& dateline, const QString& field);
};

}  // namespace yumo::health
