#pragma once

#include "server/store/database.h"

// The classes that babies take at outside organisations. A class is a row of `plans`; what it teaches and
// what it sets as homework are tasks, tied to it by `plan_tasks`.
namespace standin {

inline constexpr const char* kCourseTables = R"(
    CREATE TABLE IF NOT EXISTS organizations (
        id INTEGER PRIMARY KEY, name TEXT NOT NULL, icon INTEGER NOT NULL, telephone TEXT NOT NULL,
        address TEXT NOT NULL, brief TEXT NOT NULL);
    CREATE TABLE IF NOT EXISTS teachers (
        id INTEGER PRIMARY KEY, org_id INTEGER NOT NULL, name TEXT NOT NULL, course TEXT NOT NULL,
        school TEXT NOT NULL, years INTEGER NOT NULL, birthday DATETIME NOT NULL, brief TEXT NOT NULL);
    -- A class gets its diary and the teacher's remark once it has been held.
    CREATE TABLE IF NOT EXISTS plans (
        id INTEGER PRIMARY KEY, baby_id INTEGER NOT NULL, teacher_id INTEGER NOT NULL, class_name TEXT NOT NULL,
        class_title TEXT NOT NULL, train_id INTEGER NOT NULL, attend_time DATETIME NOT NULL,
        finish_time DATETIME NOT NULL, diary_id INTEGER NOT NULL DEFAULT 0, remark TEXT NOT NULL DEFAULT '');
    CREATE TABLE IF NOT EXISTS plan_tasks (
        id INTEGER PRIMARY KEY, plan_id INTEGER NOT NULL, task_id INTEGER NOT NULL);
    -- The next two share the ids of `plan_tasks`. A plan task that is no homework is taught in class.
    CREATE TABLE IF NOT EXISTS homework (
        id INTEGER PRIMARY KEY, add_date DATETIME NOT NULL, content TEXT NOT NULL);
    CREATE TABLE IF NOT EXISTS school_records (
        id INTEGER PRIMARY KEY, result AMF NOT NULL, course_content TEXT NOT NULL, files TEXT NOT NULL);
    CREATE VIEW IF NOT EXISTS classes AS
        SELECT plans.*, teachers.name AS teacher_name, org_id, organizations.name AS organization_name, address
        FROM plans JOIN teachers ON teachers.id = teacher_id JOIN organizations ON organizations.id = org_id;
)";

/// What a class teaches, as task records with the baby's results so far. `lesson` is a row of `classes`.
List classTasks(Database& db, const Value& lesson);

/// The homework that a class has set, as task records.
List homeworkOf(Database& db, const Value& lesson);

/// Adds the keys of its class to a class record or a homework execution, and leaves other diaries alone.
void addClassKeys(Database& db, const Value& diary);

}  // namespace standin
