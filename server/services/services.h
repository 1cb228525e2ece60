#pragma once

#include "server/rpc/dispatcher.h"

// The server classes. Each has a source file of its own, which adds its tables and its methods.
namespace standin {

/// Adds all of the below.
void addServices(Dispatcher& dispatcher);

// Accounts
void addUserService(Dispatcher& dispatcher);
void addValidateCode(Dispatcher& dispatcher);

// Tasks, diaries, comments and events
void addTaskService(Dispatcher& dispatcher);
void addDiaryService(Dispatcher& dispatcher);
void addCommentService(Dispatcher& dispatcher);
void addEventService(Dispatcher& dispatcher);
void addAnalysisService(Dispatcher& dispatcher);

// Courses and health
void addCourseService(Dispatcher& dispatcher);
void addCourseDao(Dispatcher& dispatcher);
void addHealthService(Dispatcher& dispatcher);
void addIllCaseService(Dispatcher& dispatcher);
void addElementService(Dispatcher& dispatcher);

// Server tables: `Info`, `Dao` and `Config`
void addTableService(Dispatcher& dispatcher);

}  // namespace standin
