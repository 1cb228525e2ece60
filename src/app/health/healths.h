#pragma once

#include <QString>

#include "app/app_types.h"
#include "framework/component/page.h"

namespace yumo::health {

/// The text of an overview row for a record: its `value`, "cm" or "kg" after a height or a weight, and
/// "查看" for the illness-case record whatever it holds.
QString healthSummary(const QString& recordName, const Value& record);

/// "健康档案": meant to hold a summary row for each health record. Its body is empty, and no screen opens it.
class Healths : public Page {
    KELO_CLASS

public:
    /// The folder of the rows' pictures.
    static constexpr const char* imgLacal = "images/health/";

    Healths();

private:
    void openIllCases();
    void openElements();
    // The rows for protection, weight and height have no page behind them.
    void openProtection() {}
    void openWeight() {}
    void openHeight() {}
    /// Appends a summary row for the record, which may be null, with the action as its tap.
    void addHealthItem(const QString& pictureName, const QString& recordName, const Value& record,
                       const Handler& action, bool needAge = true, bool needDate = true);
};

}  // namespace yumo::health
