/*
 * Answers calls about a baby's classes: their homework, their teachers and organisations, and the
 * evaluations that families leave. Methods that look up one class go through requireClass, which
 * checks the baby against the caller and the class against the baby before anything else is read.
 * Evaluations run the other way: saveEvaluation checks the stars and the attendance and then
 * writes, and queryEvaluation finds the row again by baby, diary, teacher and organisation.
 * Lookups of a teacher or an organisation alone take no baby and so do no such check.
 */
#include <algorithm>

#include "server/model/accounts.h"
#include "server/model/courses.h"
#include "server/model/limits.h"
#include "server/model/ratings.h"
#include "server/services/services.h"

namespace standin {
namespace {

/// The row of `classes`; refuses the call unless the class is this baby's.
Value requireClass(Call& call, int babyId, int planId) {
    // The baby comes first, and the query then ties the class to it. The id of another baby's
    // class is thus refused with the same message as an id that does not exist.
    requireOwnBaby(call, babyId);
    return requireFound(call.db.row("SELECT * FROM classes WHERE id = ? AND baby_id = ?", {planId, babyId}),
                        "课程不存在");
}

/// The homework of all the baby's classes.
List getCourseTask(Call& call, int userId, int babyId) {
    requireBabyOf(call, userId, babyId);
    Array all;
    for (const Value& lesson :
         call.db.rows("SELECT * FROM classes WHERE baby_id = ? ORDER BY id", {babyId})) {
        // Flattens the lists of the classes into one, so tasks come in the order of the class ids
        // and a class without homework adds nothing.
        for (const Value& task : homeworkOf(call.db, lesson)) all.append(task);
    }
    return List(all);
}

List getSingleCourseTask(Call& call, int babyId, int planId) {
    return homeworkOf(call.db, requireClass(call, babyId, planId));
}

/// The class knows its own organisation and teacher.
Record getCourseDetail(Call& call, int babyId, int planId, const QString& /*organizationId*/,
                       int /*teacherId*/) {
    const Value lesson = requireClass(call, babyId, planId);
    return {{"teacher", teacherRecord(call.db, lesson["teacher_id"].toInt())},
            {"organization", organizationRecord(call.db, lesson["org_id"].toInt())},
            {"taskList", classTasks(call.db, lesson)}};
}

/// The facts of the class and its tasks. The app copies a stored evaluation into the facts without
/// overwriting, so they must have none of its keys.
List getFinishedCourseInfo(Call& call, int planId, int babyId) {
    const Value lesson = requireClass(call, babyId, planId);
    // Only the named columns are copied from the row. A new column of `classes` does not reach the
    // app until it is added here.
    const Record facts =
        pick(lesson, {"teacher_id", "teacher_name", "organization_name", "class_title", "train_id"});
    // The id goes out as text because the methods that take an organisation id, such as
    // getOrganizationInfo, take it as text.
    facts.set("organization_id", lesson["org_id"].toString());
    facts.set("attend_time", lesson["attend_time"].toNumber());
    // The answer is positional: the facts come first and the tasks second.
    return List(Array{facts, classTasks(call.db, lesson)});
}

/// The call does not say who is asking, so it answers every teacher who has a class.
List getAllBabyTeachers(Call& call) {
    Array teachers;
    // DISTINCT gives a teacher of several plans a single record, and the order by id keeps the
    // list the same from call to call.
    for (const Value& id : call.db.column("SELECT DISTINCT teacher_id FROM plans ORDER BY teacher_id")) {
        teachers.append(teacherRecord(call.db, id.toInt()));
    }
    return List(teachers);
}

Array getTeacherStartLevel(Call& call, int teacherId) {
    return starCounts(call.db, teacherId);
}

Value getOrganizationInfo(Call& call, const QString& organizationId) {
    // QString::toInt gives 0 for a text that is not a number, so such an id is looked up as
    // organisation 0.
    return organizationRecord(call.db, organizationId.toInt());
}

// Both ends count. A 0, as for an aspect left without stars, is no rating and makes saveEvaluation
// refuse the whole call.
bool isRating(int stars) {
    return stars >= 1 && stars <= kMostStars;
}

/// Whether the baby has begun a class of that teacher and organisation with that diary.
bool hasAttended(Call& call, const Evaluation& evaluation) {
    // Diary 0 matches a class with any diary, while diary 5 matches only a class whose diary_id is
    // 5. The organisation is compared as text, since the evaluation holds it that way. A class
    // counts from its first moment, not from its end, and no matching row reads as false.
    return call.db
        .value(R"(
            SELECT 1 FROM classes
            WHERE baby_id = ? AND ? IN (0, diary_id) AND teacher_id = ? AND ? IN ('', CAST(org_id AS TEXT))
              AND attend_time <= ?)",
               {evaluation.babyId, evaluation.diaryId, evaluation.teacherId, evaluation.organizationId,
                call.now})
        .toBool();
}

/// Answers whether the evaluation was stored.
bool saveEvaluation(Call& call, int babyId, int userId, int diaryId, int teacherId, int teacherStars,
                    const QString& content, const QString& organizationId, int environment, int safety,
                    int health, int service, int attraction) {
    requireBabyOf(call, userId, babyId);
    // The values go in by position, and several neighbours are all of type int, so two swapped
    // ones would still compile. The order must follow the fields of Evaluation.
    const Evaluation evaluation{babyId,
                                diaryId,
                                teacherId,
                                organizationId,
                                teacherStars,
                                content,
                                {environment, safety, health, service, attraction}};
    require(isRating(teacherStars) && std::ranges::all_of(evaluation.aspectStars, isRating));
    requireLength(content, kLongestNote, "评价内容过长！");
    // Missing attendance is an ordinary answer of false, not a refusal like the checks above. It
    // comes before countAdd, so an evaluation that is not stored is not counted either.
    if (!hasAttended(call, evaluation)) return false;
    countAdd(call);
    storeEvaluation(call.db, evaluation);
    return true;
}

Value queryEvaluation(Call& call, int babyId, int diaryId, int teacherId, const QString& organizationId) {
    requireOwnBaby(call, babyId);
    // All four values must match exactly. Diary 0 finds only a row whose diary_id is 0 here,
    // whereas in hasAttended it matches every diary.
    return call.db.row(
        "SELECT * FROM evaluations WHERE baby_id = ? AND diary_id = ? AND teacher_id = ? AND org_id = ?",
        {babyId, diaryId, teacherId, organizationId});
}

}  // namespace

void addCourseService(Dispatcher& dispatcher) {
    dispatcher.addTables(kCourseTables);
    dispatcher.addTables(kRatingTables);
    // Callers use the quoted names, so a function can be renamed freely but its text cannot.
    dispatcher.addMethods("kelo.yumo.course.CourseService", {{"getCourseTask", getCourseTask},
                                                             {"getSingleCourseTask", getSingleCourseTask},
                                                             {"getCourseDetail", getCourseDetail},
                                                             {"getFinishedCourseInfo", getFinishedCourseInfo},
                                                             {"getAllBabyTeachers", getAllBabyTeachers},
                                                             {"getTeacherStartLevel", getTeacherStartLevel},
                                                             {"getOrganizationInfo", getOrganizationInfo},
                                                             {"saveEvaluation", saveEvaluation},
                                                             {"queryEvaluation", queryEvaluation}});
}

}  // namespace standin
