/*
 * Fills the course side of the demo world: organizations, their teachers with ratings, course
 * tasks, and the classes of the demo baby. Entries refer to each other by name, and the ids are
 * looked up in rows already inserted, so a table must be seeded after those it names. Each class
 * is placed in time relative to the seed's present moment, which decides whether it gets only its
 * plan and taught tasks or also its records, diary and homework.
 */
#include "server/demo/demo.h"
#include "server/demo/story.h"
#include "server/demo/tasks.h"
#include "server/model/diaries.h"
#include "server/model/ratings.h"
#include "server/model/tasks.h"

namespace standin::demo {
namespace {

constexpr int kDaysPerWeek = 7;
constexpr int kClassSeconds = 45 * 60;

// The table name becomes part of the SQL text, since a placeholder can stand only for a value;
// callers pass it as a literal. The name itself is bound. A name without a row throws, so that a
// misspelt reference stops the seeding.
int idByName(const Seed& seed, const char* table, const Value& name) {
    const Value id = seed.db.value(QString("SELECT id FROM %1 WHERE name = ?").arg(table), {name});
    if (id.isNull()) throw Error(QString("the demo %1 lack %2").arg(table, name.toString()));
    return id.toInt();
}

void addOrganization(const Seed& seed, const Value& entry) {
    const Record columns = pick(entry, {"name", "telephone", "address", "brief"});
    columns.set("icon", fileId(entry["logo"].toString()));
    seed.db.insert("organizations", columns);
}

/// The teachers' ids follow the table, and so do their portraits "teacher-N".
void addTeacher(const Seed& seed, const Value& entry) {
    const int organizationId = idByName(seed, "organizations", entry["organization"]);
    const Record columns = pick(entry, {"name", "course", "school", "years", "brief"});
    columns.set("org_id", organizationId);
    // Counting the years back from yesterday makes the teacher exactly that old already: with an
    // age of 30, the thirtieth birthday was yesterday.
    columns.set("birthday", seed.daysAgo(1).addYears(-entry["age"].toInt()));
    const int teacherId = seed.db.insert("teachers", columns);

    for (const Value& rating : entry["ratings"].items()) {
        Evaluation evaluation{.babyId = authorOf(seed, rating["by"]).babyId,
                              .teacherId = teacherId,
                              .organizationId = QString::number(organizationId),
                              .teacherStars = rating["stars"].toInt(),
                              .content = rating["text"].toString()};
        int index = 0;
        // The aspects are matched by position, one for each slot of aspectStars, so their order in
        // the table matters.
        for (int& stars : evaluation.aspectStars) stars = rating["aspects"][index++].toInt();
        storeEvaluation(seed.db, evaluation);
    }
}

/// Whether the course table has a row for this hour, and its cell is free.
bool canBeginAt(const Seed& seed, const QDateTime& start) {
    const int hour = start.time().hour();
    const bool isPeriod = (hour >= 8 && hour <= 11) || (hour >= 14 && hour <= 17);
    // Seeded classes start on the full hour, so comparing for equality is enough to find a clash.
    // An entry is held only against the classes inserted before it, which makes the order of the
    // table count.
    return isPeriod && seed.db.value("SELECT 1 FROM plans WHERE attend_time = ?", {start}).isNull();
}

/// "week" counts from the present one and "weekday" from Sunday. A class that "followsClock" moves to the
/// present hour if it can, so that one is running.
QDateTime startOf(const Seed& seed, const Value& entry) {
    QDateTime thisHour = seed.daysAgo(0, seed.now.time().hour());
    if (entry["followsClock"].toBool() && canBeginAt(seed, thisHour)) return thisHour;
    // Qt numbers Monday 1 to Sunday 7, and the remainder turns Sunday into 0, the start of the
    // week here. On a Wednesday (3), week 0 and weekday 5 give 3 - 5 = -2, two days ahead; week -1
    // and weekday 1 give 3 + 6 = 9 days back, the Monday of last week.
    const int today = seed.now.date().dayOfWeek() % kDaysPerWeek;
    const int day = entry["week"].toInt() * kDaysPerWeek + entry["weekday"].toInt();
    return seed.daysAgo(today - day, entry["hour"].toInt());
}

// Links a course task to the plan and returns the ids of baby, task and link together. The id of
// the link matters most: the school record and the homework row take it as their own id.
BabyTask addPlanTask(const Seed& seed, int planId, const Value& entry) {
    const int taskId =
        seed.db.value("SELECT id FROM tasks WHERE type = ? AND taskName = ?", {kHomework, entry["task"]})
            .toInt();
    // A query without a row ends up as 0 here, which no task has as its id.
    if (taskId == 0) throw Error("no course task is named " + entry["task"].toString());
    return {kBabyId, taskId, seed.db.insert("plan_tasks", {{"plan_id", planId}, {"task_id", taskId}})};
}

void addSchoolRecord(const Seed& seed, int planTaskId, const Value& entry) {
    Array results;
    for (const Value& result : entry["results"].items()) {
        // Each result is a triple read by position: name, value, level.
        results.append(Record{{"name", result[0]}, {"value", result[1]}, {"level", result[2]}});
    }
    const Record notes = diaryColumns(entry);
    seed.db.insert("school_records", {{"id", planTaskId},
                                      {"result", List(results)},
                                      {"course_content", notes["content"]},
                                      {"files", notes["files"]}});
}

// The diary is dated at the end of the class. It is inserted while the plan's update is being put
// together, because the plan has to hold its id.
void addClassDiary(const Seed& seed, int planId, const Value& entry, const QDateTime& finish) {
    const Record diary = diaryColumns(entry);
    merge(diary, Record{{"baby_id", kBabyId}, {"type", kClassDiary}, {"dateline", finish}});
    seed.db.update("plans", planId,
                   {{"diary_id", seed.db.insert("diaries", diary)}, {"remark", entry["remark"]}});
}

/// Leaves out the executions whose time has not come yet, and with them the teacher's comment.
void addHomework(const Seed& seed, int planId, const Value& entry, const QDateTime& given) {
    const BabyTask task = addPlanTask(seed, planId, entry);
    const int babyTaskId = assignTask(seed.db, task, task_state::kNotExecuted, given);
    QString comment;
    for (const Value& done : entry["executions"].items()) {
        // Days are counted from the day the homework was given: given 5 days ago and done 2 days
        // later makes 3 days ago.
        const int daysAgo = static_cast<int>(given.daysTo(seed.now)) - done["daysLater"].toInt();
        const QDateTime when = timeOf(seed, daysAgo, done["at"]);
        // Stops at the first execution still to come, so the table must list them from earliest to
        // latest. The comment is set inside the loop and stays empty if none was reached.
        if (when > seed.now) break;
        addExecution(seed, task, done, when);
        comment = entry["comment"].toString();
    }
    // Written after the executions, so that the state named in the table has the last word.
    seed.db.update("baby_tasks", babyTaskId, pick(entry, {"state"}));
    seed.db.insert("homework", {{"id", task.planTaskId}, {"add_date", given}, {"content", comment}});
}

/// Only a class that is over has its records and its homework.
void addClass(const Seed& seed, const Value& entry) {
    const QDateTime start = startOf(seed, entry);
    const QDateTime finish = start.addSecs(kClassSeconds);
    // A class that began at 10:00 finishes at 10:45, so at 10:30 it is still running and gets only
    // its plan and its taught tasks.
    const bool isOver = finish < seed.now;
    const int planId = seed.db.insert("plans", {{"baby_id", kBabyId},
                                                {"teacher_id", idByName(seed, "teachers", entry["teacher"])},
                                                {"class_name", entry["name"]},
                                                {"class_title", entry["title"]},
                                                {"train_id", choiceId("培训模式", entry["mode"])},
                                                {"attend_time", start},
                                                {"finish_time", finish}});
    for (const Value& taught : entry["taught"].items()) {
        const BabyTask task = addPlanTask(seed, planId, taught);
        if (isOver) addSchoolRecord(seed, task.planTaskId, taught);
    }
    if (!isOver) return;
    addClassDiary(seed, planId, entry, finish);
    for (const Value& homework : entry["homework"].items()) addHomework(seed, planId, homework, finish);
}

}  // namespace

void seedCourses(const Seed& seed) {
    for (const Value& entry : readTable("organizations")) addOrganization(seed, entry);
    for (const Value& entry : readTable("teachers")) addTeacher(seed, entry);
    // Added under kHomework, the type by which addPlanTask searches for them when the classes
    // follow.
    for (const Value& game : readTable("course_tasks")) addGame(seed, game, kHomework);
    for (const Value& entry : readTable("classes")) addClass(seed, entry);
}

}  // namespace standin::demo
