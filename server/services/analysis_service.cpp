#include <cmath>

#include "server/model/accounts.h"
#include "server/model/analysis.h"
#include "server/model/growth.h"
#include "server/services/services.h"

namespace standin {
namespace {

/// Babies born within so many months of each other count as being of one age.
constexpr int kPeerMonths = 3;
constexpr int kDaysInWeek = 7;

/// What the babies earned this month against all that they had earned before it, such as "12%".
QString growthRate(const Call& call, const List& babyIds) {
    int total = 0;
    int thisMonth = 0;
    for (const Value& babyId : babyIds) {
        const Record counters = growthCounters(call.db, babyId.toInt(), call.now);
        total += counters["growthValue"].toInt();
        thisMonth += counters["currentMonthGrowthValue"].toInt();
    }
    if (thisMonth == 0) return "0%";
    if (thisMonth == total) return "100%";
    return QString::number(std::lround(100.0 * thisMonth / (total - thisMonth))) + "%";
}

List peersOf(Database& db, const Value& baby) {
    const QDateTime birthday = baby["birthday"].toDate();
    return db.column("SELECT id FROM babies WHERE id != ? AND birthday BETWEEN ? AND ?",
                     {baby["id"], birthday.addMonths(-kPeerMonths), birthday.addMonths(kPeerMonths)});
}

int growthThisWeek(const Call& call, int babyId) {
    const QDateTime monday = call.now.date().addDays(Qt::Monday - call.now.date().dayOfWeek()).startOfDay();
    return growthBetween(call.db, babyId, monday, monday.addDays(kDaysInWeek));
}

Record getCurrentAnalysisData(Call& call, int babyId, bool needLevel) {
    const Value baby = requireOwnBaby(call, babyId);
    Record data = pick(growthCounters(call.db, babyId, call.now),
                       {"growthValue", "level", "score", "currentMonthGrowthValue"});
    if (!needLevel) data.remove("level");
    data.set("currentWeekGrowthValue", growthThisWeek(call, babyId));
    data.set("myGrowthValuePercent", growthRate(call, List(Array{babyId})));
    data.set("peerGrowthValuePercent", growthRate(call, peersOf(call.db, baby)));
    data.set("scoreNumArr", scoreCounts(call.db, babyId));
    data.set("independMap", independenceCounts(call.db, babyId, call.now));
    merge(data, traitCounts(call.db, babyId, "accompany", "陪伴人", call.now));
    return data;
}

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
