/*
 * Answers lookups of usual ranges by age from a table held in the application's state.
 * `getStandards` is the one place that fills the table; the lookups read it synchronously and do
 * not load it, so a caller has to wait for `getStandards` to answer first.
 */
#include "app/health/health_service.h"
#include "app/user/user_service.h"
#include "framework/app_state.h"
#include "framework/system/config.h"
#include "framework/tools/math_util.h"

namespace yumo::health {
namespace {

constexpr const char* kStandardsEntry = "身高体重标准表";
constexpr int kDecimals = 1;

struct State {
    Value standards = nullptr;
};

Value& standards() {
    return appState<State>().standards;
}

bool covers(const Value& row, int monthAge) {
    return row["startAge"].toNumber() <= monthAge && monthAge <= row["endAge"].toNumber();
}

// With one end missing the dash still shows which it was: "69" for a start alone, "——84" for an
// end alone.
QString rangeText(const Value& range) {
    QString text;
    if (!range["startValue"].isNull()) text = MathUtil::ToFixed(range["startValue"], kDecimals);
    if (!range["endValue"].isNull()) text += "——" + MathUtil::ToFixed(range["endValue"], kDecimals);
    return text;
}

}  // namespace

void HealthService::getStandards(const Function& complete) {
    if (!standards().isNull()) {
        complete.call({standards()});
        return;
    }
    Config::getConfigByName(kStandardsEntry, [complete](Config* entry) {
        // Anything but a list leaves the state null, so the next call asks the configuration
        // again.
        if (const Value table = entry ? entry->value() : nullptr; table.isList()) standards() = table;
        complete.call({standards()});
    });
}

QString HealthService::getStandardByAge(int monthAge, const QString& field) {
    if (monthAge == 0) return {};
    QString text;
    // The loop runs on after a match, so the last one wins: with rows 1 to 3 and 3 to 6, age 3
    // takes the second.
    for (const Value& row : standards().items()) {
        if (covers(row, monthAge) && row.has(field)) text = rangeText(row[field]);
    }
    return text;
}

QString HealthService::getStandard(const QDateTime& dateline, const QString& field) {
    return getStandardByAge(user::UserService::getCurrentBabyMonthAge(dateline), field);
}

}  // namespace yumo::health
