#pragma once

#include <QDateTime>

#include "server/demo/demo.h"
#include "server/model/tasks.h"

// The entries that growth tasks and course tasks share in the demo tables.
namespace standin::demo {

/// Defines the task that an entry describes and answers its id.
int addGame(const Seed& seed, const Value& game, TaskType type);

/// Records an entry's execution with its "score", its "traits" and its comments.
void addExecution(const Seed& seed, const BabyTask& task, const Value& entry, const QDateTime& when);

}  // namespace standin::demo
