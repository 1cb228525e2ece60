/*
 * Turns typed calls about courses into remote ones, with arguments matched by position. Each
 * method takes the ids of the current user and baby from UserService at the moment of the call
 * where it needs them, brings the caller's ids into the form that this call sends, and passes the
 * result handler on untouched. Nothing is cached, so a change of baby affects the next call but
 * not one already sent. Apart from the week query, the methods go through call(), which fixes the
 * remote class.
 */
#include "app/course/course_service.h"

#include "app/user/user_service.h"
#include "framework/esb/esb.h"

namespace yumo::course {
namespace {

using user::UserService;

/// Ids travel as 32-bit integers, a missing one as 0.
Value integer(const Value& id) {
    // A text such as "12" and the number 12 are thus meant to reach the server alike.
    return id.toInt();
}

/// Organisation ids travel as texts; a missing one as the empty text.
Value text(const Value& id) {
    return id.toString();
}

/// The id as the caller holds it, a number or a text; a missing one as null.
Value unchanged(const Value& id) {
    return id.isNull() ? Value(nullptr) : id;
}

void call(const QString& method, const Array& args, const ResultHandler& result) {
    ESB::send4(CourseService::kClassPath, method, args, result);
}

}  // namespace

void CourseService::getCourseTask(const ResultHandler& result) {
    // User first, then baby; saveEvaluation() sends the two the other way round.
    call("getCourseTask", {UserService::currentUser()["id"], UserService::currentBaby()["id"]}, result);
}

void CourseService::getSingleCourseTask(const Value& planId, const ResultHandler& result) {
    // The baby comes before the plan here, but after it in getFinishedCourseInfo(); the order
    // belongs to each remote method.
    call("getSingleCourseTask", {UserService::currentBaby()["id"], integer(planId)}, result);
}

void CourseService::getCourseDetail(const Value& planId, const Value& organizationId, const Value& teacherId,
                                    const ResultHandler& result) {
    call("getCourseDetail",
         {UserService::currentBaby()["id"], integer(planId), text(organizationId), integer(teacherId)},
         result);
}

void CourseService::saveEvaluation(const Value& diaryId, const Value& teacherId, const Value& starLevel,
                                   const Value& content, const Value& organizationId,
                                   const OrganizationStars& stars, const ResultHandler& result) {
    // Twelve arguments: the first four are ids, then come the teacher's stars, the text, the
    // organisation, and its five ratings in the order of OrganizationStars. A rating that was not
    // given goes out as 0, and missing content as a text, not as null.
    call("saveEvaluation",
         {UserService::currentBaby()["id"], UserService::currentUser()["id"], integer(diaryId),
          integer(teacherId), integer(starLevel), content.toString(), text(organizationId),
          integer(stars.environment), integer(stars.safety), integer(stars.health), integer(stars.service),
          integer(stars.serviceAttraction)},
         result);
}

void CourseService::getAllBabyTeachers(const ResultHandler& result) {
    call("getAllBabyTeachers", {}, result);
}

void CourseService::getTeacherStartLevel(const Value& teacherId, const ResultHandler& result) {
    call("getTeacherStartLevel", {integer(teacherId)}, result);
}

void CourseService::queryEvaluation(const Value& diaryId, const Value& teacherId, const Value& organizationId,
                                    const ResultHandler& result) {
    // Here the organisation id keeps its type and may be null, unlike in saveEvaluation(), which
    // sends it as a text.
    call("queryEvaluation",
         {UserService::currentBaby()["id"], integer(diaryId), integer(teacherId), unchanged(organizationId)},
         result);
}

void CourseService::getFinishedCourseInfo(const Value& planId, const ResultHandler& result) {
    call("getFinishedCourseInfo", {integer(planId), UserService::currentBaby()["id"]}, result);
}

void CourseService::getOrganizationInfo(const Value& organizationId, const ResultHandler& result) {
    call("getOrganizationInfo", {unchanged(organizationId)}, result);
}

void CourseService::getCourseByWeek(int year, int week, const ResultHandler& result) {
    // Bypasses call(), which is bound to kClassPath, because this query belongs to the other
    // remote class.
    ESB::send(0, kDaoClassPath, "getCourseByWeek", {year, week, UserService::currentBaby()["id"]}, result);
}

}  // namespace yumo::course
