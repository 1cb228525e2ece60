/*
 * Answers the figures of the app's analysis pages: growth by week and month, growth rates of the
 * baby and its peers, and counts of scores and traits. Both remote methods call `requireOwnBaby`
 * before they read anything, then assemble their record from the model's counters. The growth
 * rates are worked out here, by one query that serves both the baby and its peers.
 */
#include <cmath>

#include "server/model/accounts.h"
#include "server/model/analysis.h"
#include "server/model/dates.h"
#include "server/model/growth.h"
#include "server/services/services.h"

namespace standin {
namespace {

/// Babies born within so many months of each other count as being of one age.
constexpr int kPeerMonths = 3;
constexpr int kDaysInWeek = 7;

/// What the babies that meet an SQL condition on `babies` earned this month against all that they had earned
/// before it, such as "12%". One statement, however many babies there are.
QString growthRate(const Call& call, const QString& condition, const Parameters& parameters) {
    // The month's bounds go in front of the caller's parameters because their placeholders come
    // first in the statement. The month runs up to, but not including, the first moment of the
    // next one.
    const QDateTime month = startOfMonth(call.now);
    Parameters all{month, month.addMonths(1)};
    all.insert(all.end(), parameters.begin(), parameters.end());
    const Value sums = call.db.row(QString(R"(
        SELECT TOTAL(value) AS total, TOTAL(CASE WHEN dateline >= ? AND dateline < ? THEN value END) AS thisMonth
        FROM growth_awards WHERE baby_id IN (SELECT id FROM babies WHERE %1))")
                                       .arg(condition),
                                   all);
    // SQLite's TOTAL gives 0 rather than null when there are no awards, so both sums are always
    // numbers.
    const double total = sums["total"].toNumber();
    const double thisMonth = sums["thisMonth"].toNumber();
    // This test has to come first: without any awards both sums are 0, and the next line would
    // answer "100%". That next line in turn keeps the division from having 0 below the line, when
    // everything was earned this month.
    if (thisMonth == 0) return "0%";
    if (thisMonth == total) return "100%";
    // With 112 earned in total and 12 of it this month, 12 is set against the earlier 100, which
    // gives "12%".
    return QString::number(std::lround(100.0 * thisMonth / (total - thisMonth))) + "%";
}

// The baby itself is left out. BETWEEN includes both ends, so for a birthday on 15 June the peers
// are born from 15 March to 15 September.
QString peerGrowthRate(const Call& call, const Value& baby) {
    const QDateTime birthday = baby["birthday"].toDate();
    return growthRate(call, "id != ? AND birthday BETWEEN ? AND ?",
                      {baby["id"], birthday.addMonths(-kPeerMonths), birthday.addMonths(kPeerMonths)});
}

int growthThisWeek(const Call& call, int babyId) {
    // `dayOfWeek` runs from 1 for Monday to 7 for Sunday, so a Thursday goes back 1 - 4 = -3 days
    // and a Sunday goes back six, to the Monday before it.
    const QDateTime monday = call.now.date().addDays(Qt::Monday - call.now.date().dayOfWeek()).startOfDay();
    return growthBetween(call.db, babyId, monday, monday.addDays(kDaysInWeek));
}

Record getCurrentAnalysisData(Call& call, int babyId, bool needLevel) {
    const Value baby = requireOwnBaby(call, babyId);
    Record data = pick(growthCounters(call.db, babyId, call.now),
                       {"growthValue", "level", "score", "currentMonthGrowthValue"});
    if (!needLevel) data.remove("level");
    data.set("currentWeekGrowthValue", growthThisWeek(call, babyId));
    data.set("myGrowthValuePercent", growthRate(call, "id = ?", {babyId}));
    data.set("peerGrowthValuePercent", peerGrowthRate(call, baby));
    data.set("scoreNumArr", scoreCounts(call.db, babyId));
    data.set("independMap", independenceCounts(call.db, babyId, call.now));
    merge(data, traitCounts(call.db, babyId, "accompany", "陪伴人", call.now));
    return data;
}

// The client sends the dictionary before the trait, while `traitCounts` takes the trait first.
// Both are strings, so the compiler would not notice if they were swapped.
Record getAnalysisData(Call& call, const QString& dictionary, const QString& trait, int babyId,
                       const QDateTime& endDate) {
    requireOwnBaby(call, babyId);
    return traitCounts(call.db, babyId, trait, dictionary, endDate);
}

}  // namespace

void addAnalysisService(Dispatcher& dispatcher) {
    // The app asks its user service for these.
    dispatcher.addMethods("kelo.yumo.user.UserService",
                          {
                              {"getCurrentAnalysisData", getCurrentAnalysisData},
                              {"getAnalysisData", getAnalysisData},
                          });
}

}  // namespace standin
