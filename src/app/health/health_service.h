#pragma once

#include <QDateTime>
#include <QString>

#include "app/app_types.h"
#include "framework/io/amf3/result_handler.h"

namespace yumo::health {

/// The remote calls about heights and weights, for the current user and baby. The server judges each value
/// against what is usual at the baby's age; the `type` is 0 for a height and 1 for a weight.
class HealthService {
public:
    static constexpr const char* kClassPath = "kelo.yumo.health.HealthService";

    /// `value` is the measured number as text with one decimal. `checkDate` is the picker's text
    /// "yyyy年MM月dd日", sent as that day's midnight; an empty one sends the present moment. `complete`
    /// gets the saved entry, or null.
    static void addHeightWeightRecord(int type, const QString& value, const QString& checkDate,
                                      const ResultHandler& complete);
    /// The history of that type, in the order to show.
    static void getHeightWeightRecords(int type, const ResultHandler& complete);
    /// The latest entry of that type, or null.
    static void getLastHealthRecord(int type, const ResultHandler& complete,
                                    const Function& ioErrorHander = {});

    // ---- The usual heights and weights by age, from the server's configuration
    // (health_service_standards.cpp). A row of the table has `startAge` and `endAge` in months, both
    // included, and for each quantity a member with `startValue`, `standard` and `endValue`.

    /// Answers the table, which is then kept for the rest of the run, or null when the server has none.
    static void getStandards(const Function& complete);
    /// The range of the quantity `field`, as in "69——84". Empty before `getStandards` has loaded the table,
    /// for the age 0, and where no row applies.
    static QString getStandardByAge(int monthAge, const QString& field);
    /// For the current baby's age on that date, or today without one.
    static QString getStandard(const QDateTime& dateline, const QString& field);
};

}  // namespace yumo::health
