#include "server/model/limits.h"

#include "server/rpc/call.h"

namespace standin {
namespace {

constexpr int kSecondsPerDay = 24 * 60 * 60;

}  // namespace

void requireLength(const QString& text, int longest, const char* message) {
    require(text.size() <= longest, message);
}

void countAdd(Call& call) {
    const QDateTime dayAgo = call.now.addSecs(-kSecondsPerDay);
    call.db.run("DELETE FROM adds WHERE user_id = ? AND dateline <= ?", {call.userId, dayAgo});
    const int added = call.db.value("SELECT COUNT(*) FROM adds WHERE user_id = ?", {call.userId}).toInt();
    require(added < kMostAddsPerDay, "今天添加的记录太多了，请明天再试！");
    call.db.insert("adds", {{"user_id", call.userId}, {"dateline", call.now}});
}

}  // namespace standin
