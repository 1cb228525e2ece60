/*
 * Keeps the results of a baby's microelement checks and answers them graded. The database holds
 * only the plain readings: gradedReadings works on them each time they are answered, so a change
 * in grading also shows in old checks. getLastElement is built on getAllRecords and takes over its
 * check of the baby and its order.
 */
#include "server/model/accounts.h"
#include "server/model/elements.h"
#include "server/model/limits.h"
#include "server/services/services.h"

namespace standin {
namespace {

List getAllMicroelements(Call&) {
    return microelements();
}

/// Newest first.
List getAllRecords(Call& call, int babyId, int userId) {
    requireBabyOf(call, userId, babyId);
    Array checks;
    for (const Value& row : call.db.rows(
             "SELECT * FROM element_checks WHERE baby_id = ? ORDER BY dateline DESC, id DESC LIMIT ?",
             {babyId, kLongestHistory})) {
        checks.append(Record{{"dateline", row["dateline"]}, {"record", gradedReadings(row["readings"])}});
    }
    return List(checks);
}

Value getLastElement(Call& call, int babyId, int userId) {
    // Being the newest first, the history has the last check at its start. A baby without checks
    // gets null.
    const Array checks = getAllRecords(call, babyId, userId).source();
    return checks.isEmpty() ? nullptr : checks[0]["record"];
}

List addElement(Call& call, const Record& check, int babyId, int userId) {
    requireBabyOf(call, userId, babyId);
    Record readings;
    // Walks the known elements and not the keys that were sent, so anything else in the check is
    // not stored.
    for (const Value& element : microelements()) {
        const QString key = element["englishName"].toString();
        const double value = checked<double>(check[key]);
        // Zero is a valid reading. A negative one is refused, and so is NaN, for which the
        // comparison is false.
        require(value >= 0);
        readings.set(key, value);
    }
    countAdd(call);
    // The entry is dated by the check and not by the call, so an old result entered late takes its
    // place among the older ones.
    call.db.insert(
        "element_checks",
        {{"baby_id", babyId}, {"readings", readings}, {"dateline", checked<QDateTime>(check["check_date"])}});
    return gradedReadings(readings);
}

}  // namespace

void addElementService(Dispatcher& dispatcher) {
    dispatcher.addTables(kElementTables);
    dispatcher.addMethods("kelo.yumo.health.microelement.ElementService",
                          {{"getAllMicroelements", getAllMicroelements},
                           {"getLastElement", getLastElement},
                           {"getAllRecords", getAllRecords},
                           {"addElement", addElement}});
    dispatcher.allowBeforeLogin("kelo.yumo.health.microelement.ElementService", {"getAllMicroelements"});
}

}  // namespace standin
