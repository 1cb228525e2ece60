/*
 * Reads task and diary records for the screens, with a default picture or type where the record
 * names none.
 */
#include "app/task/task_texts.h"

#include "app/user/user_service.h"

namespace yumo::task {

Value taskPicture(const Value& task) {
    const int icon = task["icon"].toInt();
    return icon > 0 ? Value(icon) : Value(kDefaultTaskPicture);
}

bool isFinished(const Value& task) {
    const QString current = task["state"].toString();
    return current == state::completed || current == state::endedEarly;
}

// Only a missing or null type becomes 1; a stored 0 stays 0.
int taskType(const Value& task) {
    return task.has("type") && !task["type"].isNull() ? task["type"].toInt() : 1;
}

Value diaryPortrait(const Value& record) {
    return user::UserService::portraitOf(record["baby_portrait"]);
}

}  // namespace yumo::task
