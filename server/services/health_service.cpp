/*
 * Stores a baby's heights and weights and answers them judged by the birthday that the call
 * brings. The judgement is not stored: judgedMeasurement makes it for each answer, so a corrected
 * birthday also changes how old entries are judged. getLastHealthRecord is the first entry of
 * getHeightWeightRecords, or null when there is none.
 */
#include "server/model/accounts.h"
#include "server/model/limits.h"
#include "server/model/measurements.h"
#include "server/services/services.h"

namespace standin {
namespace {

/// The app sends a picked day as its midnight. Giving it the present time of day puts a new measurement above
/// the day's earlier entries in the memory timeline, which also pages by these moments.
QDateTime measuredAt(const QDateTime& checkDate, const QDateTime& now) {
    // At 14:30, a check date of 2 May 00:00 becomes 2 May 14:30, while 2 May 08:15 is kept as it
    // is.
    return checkDate == checkDate.date().startOfDay() ? QDateTime(checkDate.date(), now.time()) : checkDate;
}

Value addHeightWeightRecord(Call& call, int userId, int babyId, int quantity, double value,
                            const QDateTime& checkDate, const QDateTime& birthday) {
    requireBabyOf(call, userId, babyId);
    // Both kinds share one table and are told apart by type alone, so no other type may get in.
    // Zero is refused along with negative values.
    require((quantity == kHeight || quantity == kWeight) && value > 0);
    countAdd(call);
    const int id = call.db.insert("measurements", {{"baby_id", babyId},
                                                   {"type", quantity},
                                                   {"value", value},
                                                   {"dateline", measuredAt(checkDate, call.now)}});
    return judgedMeasurement(call.db.find("measurements", id), birthday);
}

/// Newest first.
List getHeightWeightRecords(Call& call, int userId, int babyId, int quantity, const QDateTime& birthday) {
    requireBabyOf(call, userId, babyId);
    // Of two entries with the same moment, the one added later comes first, which also settles
    // which of them is the last record.
    List history = call.db.rows(
        "SELECT * FROM measurements WHERE baby_id = ? AND type = ? ORDER BY dateline DESC, id DESC LIMIT ?",
        {babyId, quantity, kLongestHistory});
    // The loop needs a reference that is not const, since each row is replaced in the list by its
    // judged form.
    for (Value& row : history) row = judgedMeasurement(row, birthday);
    return history;
}

Value getLastHealthRecord(Call& call, int userId, int babyId, int quantity, const QDateTime& birthday) {
    const Array history = getHeightWeightRecords(call, userId, babyId, quantity, birthday).source();
    return history.isEmpty() ? nullptr : history[0];
}

}  // namespace

void addHealthService(Dispatcher& dispatcher) {
    dispatcher.addTables(kMeasurementTables);
    dispatcher.addMethods("kelo.yumo.health.HealthService",
                          {{"addHeightWeightRecord", addHeightWeightRecord},
                           {"getHeightWeightRecords", getHeightWeightRecords},
                           {"getLastHealthRecord", getLastHealthRecord}});
}

}  // namespace standin
