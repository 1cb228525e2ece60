#include "server/model/paging.h"

#include <algorithm>
#include <functional>

#include "server/rpc/method.h"

namespace standin {
namespace {

constexpr int kLargestPage = 100;
constexpr int kLastYear = 9999;

}  // namespace

int pageSize(int asked) {
    return std::clamp(asked, 0, kLargestPage);
}

QDateTime lowerBound(const QString& text) {
    return text.isEmpty() ? QDateTime::fromMSecsSinceEpoch(0) : checked<QDateTime>(text);
}

QDateTime upperBound(const QString& text) {
    return text.isEmpty() ? QDate(kLastYear, 1, 1).startOfDay(Qt::UTC) : checked<QDateTime>(text);
}

QDateTime afterSecond(const QDateTime& date) {
    return QDateTime::fromSecsSinceEpoch(date.toSecsSinceEpoch() + 1);
}

List newestOf(const std::vector<List>& lists, int count) {
    std::vector<Value> records;
    for (const List& list : lists) records.insert(records.end(), list.begin(), list.end());
    std::ranges::stable_sort(records, std::greater(),
                             [](const Value& record) { return record["dateline"].toNumber(); });
    if (std::ssize(records) > count) records.resize(count);
    return List(Array(std::move(records)));
}

}  // namespace standin
