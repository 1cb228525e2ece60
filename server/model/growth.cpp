/*
 * Records a baby's awards and derives the totals and the level from them on each request. No level
 * is stored, so a change to the thresholds takes effect for every baby at once; the task counters,
 * by contrast, are kept in the baby's row.
 */
#include "server/model/growth.h"

#include <algorithm>
#include <array>

#include "server/model/dates.h"

namespace standin {
namespace {

// The index is the level. The values must ascend for the binary search, and the first must be 0 so
// that a baby without awards has a level.
constexpr std::array kLevelThresholds{0, 50, 100, 150, 220, 300, 500, 800, 1200, 1800, 2600, 3600};

}  // namespace

void awardGrowth(Database& db, int babyId, int value, const QDateTime& when) {
    db.run("INSERT INTO growth_awards (baby_id, value, dateline) VALUES (?, ?, ?)", {babyId, value, when});
}

void countFinishedTask(Database& db, int babyId) {
    db.run("UPDATE babies SET taskNums = taskNums + 1, currentTaskNums = currentTaskNums + 1 WHERE id = ?",
           {babyId});
}

int growthBetween(Database& db, int babyId, const QDateTime& from, const QDateTime& to) {
    return db
        .value("SELECT SUM(value) FROM growth_awards WHERE baby_id = ? AND dateline >= ? AND dateline < ?",
               {babyId, from, to})
        .toInt();
}

Record growthCounters(Database& db, int babyId, const QDateTime& now) {
    const int total = db.value("SELECT SUM(value) FROM growth_awards WHERE baby_id = ?", {babyId}).toInt();
    const QDateTime month = startOfMonth(now);
    // Finds the last threshold that is not above the total: 120 stops at 100, which is level 2.
    // Raising a negative total to 0 keeps the pointer from falling before the array.
    const auto* threshold = std::ranges::upper_bound(kLevelThresholds, std::max(total, 0)) - 1;
    Record counters{{"growthValue", total},
                    {"growthValueSum", total},
                    {"score", total},
                    {"currentMonthGrowthValue", growthBetween(db, babyId, month, month.addMonths(1))},
                    {"level", static_cast<int>(threshold - kLevelThresholds.begin())}};
    for (const char* key :
         {"level_growthValue", "level2_growthValue", "level3_growthValue", "level4_growthValue"}) {
        // Starts with the current level's own threshold: a total of 120 gives 100, 150, 220 and
        // 300. At the top level the first key alone is set.
        if (threshold != kLevelThresholds.end()) counters.set(key, *threshold++);
    }
    return counters;
}

List levelTable() {
    Array levels;
    for (const int threshold : kLevelThresholds) levels.append(Record{{"growthValue", threshold}});
    return List(levels);
}

}  // namespace standin
