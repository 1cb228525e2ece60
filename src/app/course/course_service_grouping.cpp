/*
 * Groups the baby's homework by month and day for display, latest first. getCourseTasks() fetches
 * the rows, getMapFormList() sorts them and files them under text keys, and getListFromMap() turns
 * those maps into ordered lists. The rows are ordered in the first step, months and days in the
 * second.
 */
#include <algorithm>

#include "app/course/course_service.h"
#include "app/tool.h"
#include "framework/tools/date_util.h"

namespace yumo::course {
namespace {

constexpr int kMonthKeyLength = 7;

QStringList keysLatestFirst(const Record& map) {
    QStringList keys = map.keys();
    // The keys are zero-padded with the year first, so their order as texts is their order in
    // time.
    std::ranges::sort(keys, std::greater<>());
    return keys;
}

}  // namespace

void CourseService::getCourseTasks(const ResultHandler& result) {
    getCourseTask(result.wrappedIn([result](const Value& rows) {
        // Null stands for a reply without rows; rows that all lack a usable date give an empty
        // list instead.
        result(ArrayList(rows).isEmpty() ? Value(nullptr) : Value(getListFromMap(getMapFormList(rows))));
    }));
}

Record CourseService::getMapFormList(const Value& list) {
    // `add_date` may come as a date or as a text; either way rows are ordered by the instant.
    std::vector<std::pair<QDateTime, Value>> rows;
    for (const Value& row : list.items()) {
        if (const QDateTime added = Tool::dateOf(row["add_date"]); added.isValid())
            rows.emplace_back(added, row);
    }
    // Sorting before the grouping leaves each day's rows latest first; being stable, it keeps rows
    // of the same instant in the order received.
    std::ranges::stable_sort(rows, std::greater<>(), &std::pair<QDateTime, Value>::first);
    Record months;
    for (const auto& [date, row] : rows) {
        const QString day = DateUtil::formatDate(date, "yyyy-MM-dd");
        // "2026-03-05" is filed under "2026-03".
        const QString month = day.left(kMonthKeyLength);
        if (!months.has(month)) months.set(month, Record());
        const Value days = months[month];
        if (!days.has(day)) days.set(day, ArrayList());
        // The row must land in the list that `months` holds, so `days` and this list have to refer
        // to the stored objects, not to copies.
        ArrayList(days[day]).addItem(row);
    }
    return months;
}

ArrayList CourseService::getListFromMap(const Record& map) {
    ArrayList months;
    for (const QString& month : keysLatestFirst(map)) {
        ArrayList days;
        const Record dayMap = map[month].toRecord();
        for (const QString& day : keysLatestFirst(dayMap)) {
            days.addItem(Record{{"ymd", day}, {"children", dayMap[day]}});
        }
        months.addItem(Record{{"ym", month}, {"children", days}});
    }
    return months;
}

}  // namespace yumo::course
