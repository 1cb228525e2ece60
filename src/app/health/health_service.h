#pragma once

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
};

}  // namespace yumo::health
