#include "server/model/accounts.h"
#include "server/services/services.h"

namespace standin {
namespace {

constexpr int kDaysPerWeek = 7;
constexpr int kLastWeek = 53;

/// Week 1 begins on the year's first Sunday, so week 0 is also the last week of the year before.
QDate firstDayOfWeek(int year, int week) {
    const QDate newYear(year, 1, 1);
    return newYear.addDays(Qt::Sunday - newYear.dayOfWeek() + kDaysPerWeek * (week - 1));
}

/// The times go out as epoch milliseconds.
List getCourseByWeek(Call& call, int year, int week, int babyId) {
    requireOwnBaby(call, babyId);
    require(week >= 0 && week <= kLastWeek);
    const QDate sunday = firstDayOfWeek(year, week);
    return call.db.rows(R"(
        SELECT id AS plan_id, class_name, class_title, organization_name, org_id, teacher_id, train_id,
               attend_time + 0 AS attend_time, finish_time + 0 AS finish_time
        FROM classes WHERE baby_id = ? AND attend_time >= ? AND attend_time < ? ORDER BY attend_time)",
                        {babyId, sunday.startOfDay(), sunday.addDays(kDaysPerWeek).startOfDay()});
}

}  // namespace

void addCourseDao(Dispatcher& dispatcher) {
    dispatcher.addMethods("kelo.yumo.course.CourseDao", {{"getCourseByWeek", getCourseByWeek}});
}

}  // namespace standin
