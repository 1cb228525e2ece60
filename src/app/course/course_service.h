#pragma once

#include <array>

#include "app/app_types.h"
#include "framework/io/amf3/result_handler.h"

namespace yumo::course {

/// The remote calls about the baby's courses. Each puts the current user's and baby's ids where the server
/// expects them, and hands the reply's data on as it came; the callers check it.
class CourseService {
public:
    static constexpr const char* kClassPath = "kelo.yumo.course.CourseService";
    /// The week query goes to a class of its own.
    static constexpr const char* kDaoClassPath = "kelo.yumo.course.CourseDao";

    /// An organisation's five ratings, in the order of its page and of the evaluation form.
    struct OrganizationStars {
        Value environment, safety, health, service, serviceAttraction;
    };

    static void getCourseTask(const ResultHandler& result);
    static void getSingleCourseTask(const Value& planId, const ResultHandler& result);
    static void getCourseDetail(const Value& planId, const Value& organizationId, const Value& teacherId,
                                const ResultHandler& result);
    /// Answers whether the evaluation was stored.
    static void saveEvaluation(const Value& diaryId, const Value& teacherId, const Value& starLevel,
                               const Value& content, const Value& organizationId,
                               const OrganizationStars& organizationStars, const ResultHandler& result);
    /// The server knows whose teachers they are.
    static void getAllBabyTeachers(const ResultHandler& result);
    static void getTeacherStartLevel(const Value& teacherId, const ResultHandler& result);
    /// The stored evaluation, or null.
    static void queryEvaluation(const Value& diaryId, const Value& teacherId, const Value& organizationId,
                                const ResultHandler& result);
    /// [the class's facts, its tasks].
    static void getFinishedCourseInfo(const Value& planId, const ResultHandler& result);
    static void getOrganizationInfo(const Value& organizationId, const ResultHandler& result);
    /// The classes of a week of the year.
    static void getCourseByWeek(int year, int week, const ResultHandler& result);

    // ---- Homework by month and day (course_service_grouping.cpp)

    /// The baby's homework grouped by `getListFromMap`, or null when there is none.
    static void getCourseTasks(const ResultHandler& result);
    /// {month "yyyy-MM": {day "yyyy-MM-dd": rows, latest first}}. Rows without `add_date` are left out.
    static Record getMapFormList(const Value& list);
    /// The months, latest first, as {ym, children: days}; each day, latest first, as {ymd, children: rows}.
    static ArrayList getListFromMap(const Record& map);
};

}  // namespace yumo::course
