#pragma once

#include <QString>

#include "app/app_types.h"

// Rules of the task screens that need no screen.
namespace yumo::task {

/// The task states that the client reads or sets.
namespace state {
inline constexpr const char* notStarted = "未开启";
inline constexpr const char* running = "进行中";
inline constexpr const char* endedEarly = "提前完成";
inline constexpr const char* completed = "成功";
inline constexpr const char* notExecuted = "未执行";
inline constexpr const char* failed = "失败";
}  // namespace state

/// The keys that the client sets on a task record.
namespace key {
/// The list that opened the task page: a weak reference, never sent.
inline constexpr const char* parent = "parent";
inline constexpr const char* growthValue2 = "growthValue2";
}  // namespace key

/// The shipped picture of a task without one of its own.
inline constexpr const char* kDefaultTaskPicture = "images/home/taskbg.png";

/// The server file of the task's `icon`, or the shipped picture.
Value taskPicture(const Value& task);
/// Whether the task can be played no more: ended early or completed.
bool isFinished(const Value& task);
/// A task record's `type`: 1 unless it says otherwise.
int taskType(const Value& task);
/// The thumbnail of a record's `baby_portrait`, or the default portrait for none.
Value diaryPortrait(const Value& record);

}  // namespace yumo::task
