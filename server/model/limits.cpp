/*
 * Enforces the bounds on texts, rows and daily additions by refusing the call.
 */
#include "server/model/limits.h"

#include "server/model/dates.h"
#include "server/rpc/call.h"

namespace standin {

void requireLength(const QString& text, int longest, const char* message) {
    require(text.size() <= longest, message);
}

bool isFull(Database& db, const QString& rows, const Parameters& parameters, int most) {
    return db.value("SELECT COUNT(*) FROM " + rows, parameters).toInt() >= most;
}

void countAdd(Call& call) {
    const QDateTime dayAgo = call.now.addSecs(-kSecondsPerDay);
    // Old entries go first, so the count below covers the last 24 hours alone. With 499 left the
    // add passes; with 500 it is refused.
    call.db.run("DELETE FROM adds WHERE user_id = ? AND dateline <= ?", {call.userId, dayAgo});
    require(!isFull(call.db, "adds WHERE user_id = ?", {call.userId}, kMostAddsPerDay),
            "今天添加的记录太多了，请明天再试！");
    call.db.insert("adds", {{"user_id", call.userId}, {"dateline", call.now}});
}

}  // namespace standin
