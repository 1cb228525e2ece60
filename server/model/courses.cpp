/*
 * Turns the rows of a class into the records that the app reads for tasks, homework and diaries.
 * Callers of the two task lists pass `lesson`, a row of the `classes` view, whose keys feed the
 * queries here. Those lists split the `plan_tasks` of a class between them by whether `homework`
 * holds the same id. A diary goes the other way: it is traced back to its class first, then
 * extended in place.
 */
#include "server/model/courses.h"

#include "server/model/diaries.h"
#include "server/model/tasks.h"

namespace standin {
namespace {

/// The app takes these pictures as ready references, not as a list of keys.
Array thumbnails(const QString& keys) {
    Array references;
    // Empty parts are skipped, so "a,,b" gives two references and an empty text gives none.
    for (const QString& key : keys.split(',', Qt::SkipEmptyParts)) {
        references.append("qiniu:" + key + "?imageView2/1/w/200/h/200");
    }
    return references;
}

/// The course screens read a task's name as `name`, the task page as `taskName`.
Value planTaskRecord(Database& db, const Value& lesson, const Value& planTask) {
    Value task =
        taskRecord(db, {lesson["baby_id"].toInt(), planTask["task_id"].toInt(), planTask["id"].toInt()});
    task.set("name", task["taskName"]);
    return task;
}

/// The results of all the tasks of a class, then the teacher's remark.
List assessment(Database& db, const Value& lesson) {
    Array rows;
    // Each school record holds a list of results, which the inner loop flattens: tasks with three
    // and two results give five rows, and the remark makes the sixth.
    for (const Value& results : db.column(
             "SELECT result FROM school_records JOIN plan_tasks USING (id) WHERE plan_id = ? ORDER BY id",
             {lesson["id"]})) {
        for (const Value& result : results.items()) rows.append(result);
    }
    rows.append(Record{{"name", "老师点评"}, {"value", lesson["remark"]}, {"level", 0}});
    return List(rows);
}

// A homework diary reaches its class through its plan task. That takes `plan_task_id`, which
// `findDiaries` joins in and a plain row of `diaries` lacks.
Value classOf(Database& db, const Value& diary) {
    switch (diary["type"].toInt()) {
        case kClassDiary: return db.row("SELECT * FROM classes WHERE diary_id = ?", {diary["id"]});
        case kHomeworkDiary:
            return db.row("SELECT * FROM classes WHERE id = (SELECT plan_id FROM plan_tasks WHERE id = ?)",
                          {diary["plan_task_id"]});
        default: return nullptr;
    }
}

}  // namespace

List classTasks(Database& db, const Value& lesson) {
    // The left join keeps tasks without a school record; their result columns come back null and
    // are converted below.
    const List rows = db.rows(R"(
        SELECT id, task_id, result, course_content, files FROM plan_tasks LEFT JOIN school_records USING (id)
        WHERE plan_id = ? AND id NOT IN (SELECT id FROM homework) ORDER BY id)",
                              {lesson["id"]});
    Array tasks;
    for (const Value& row : rows) {
        const Value task = planTaskRecord(db, lesson, row);
        // `school_records` shares its ids with `plan_tasks`, so the plan task's id serves for
        // both.
        merge(task, Record{{"diary_id", lesson["diary_id"]},
                           {"school_record_id", row["id"]},
                           {"result", row["result"].toList()},
                           {"course_content", row["course_content"].toString()},
                           {"files", thumbnails(row["files"].toString())}});
        tasks.append(task);
    }
    return List(tasks);
}

List homeworkOf(Database& db, const Value& lesson) {
    Array tasks;
    for (const Value& row :
         db.rows("SELECT * FROM homework JOIN plan_tasks USING (id) WHERE plan_id = ? ORDER BY id",
                 {lesson["id"]})) {
        const Value task = planTaskRecord(db, lesson, row);
        merge(task, pick(row, {"id", "add_date", "content"}));
        task.set("organization_name", lesson["organization_name"]);
        task.set("author_name", lesson["teacher_name"]);
        tasks.append(task);
    }
    return List(tasks);
}

void addClassKeys(Database& db, const Value& diary) {
    const Value lesson = classOf(db, diary);
    // Other types of diary, and those whose class is not found, stay as they are.
    if (lesson.isNull()) return;
    merge(diary, pick(lesson, {"class_title", "teacher_id", "teacher_name", "attend_time", "finish_time"}));
    diary.set("org_name", lesson["organization_name"]);
    diary.set("org_location", lesson["address"]);
    if (diary["type"].toInt() == kClassDiary) diary.set("result", assessment(db, lesson));
}

}  // namespace standin
