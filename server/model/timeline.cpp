#include "server/model/timeline.h"

#include "server/model/comments.h"
#include "server/model/diaries.h"
#include "server/model/paging.h"
#include "server/model/tasks.h"

namespace standin {
namespace {

Parameters diaryTypesOf(const QString& kind) {
    if (kind.isEmpty()) return {kWrittenDiary, kTaskDiary, kClassDiary, kHomeworkDiary};
    if (kind == "日记") return {kWrittenDiary};
    if (kind == "任务") return {kTaskDiary, kHomeworkDiary};
    return {};
}

List diaryEntries(Database& db, const TimelineQuery& query) {
    Parameters parameters = diaryTypesOf(query.kind);
    QString condition =
        QString("diaries.type IN (%1) AND diaries.baby_id = ? AND dateline >= ? AND dateline < ?")
            .arg(placeholders(static_cast<int>(parameters.size())));
    parameters.insert(parameters.end(), {query.babyId, query.from, query.to});
    for (const auto& [column, id] : query.choices) {
        condition += QString(" AND ? IN (0, %1)").arg(column);
        parameters.push_back(id);
    }
    return findDiaries(db, condition, parameters, query.count);
}

/// An execution also serves as the record of its task, for the task page.
Value diaryDetails(Database& db, int babyId, int id) {
    Value diary = diaryRecord(db, id);
    if (diary.isNull() || diary["baby_id"].toInt() != babyId) return nullptr;
    if (diary.has("task_id")) {
        merge(diary, taskRecord(db, {babyId, diary["task_id"].toInt(), diary["plan_task_id"].toInt()}));
    }
    diary.set("comments", commentThreads(db, id));
    return diary;
}

}  // namespace

List timelineEntries(Database& db, const TimelineQuery& query) {
    return newestOf({diaryEntries(db, query)}, query.count);
}

Value timelineDetails(Database& db, int babyId, const QString& tableName, int id) {
    if (tableName == kDiaryTableName) return diaryDetails(db, babyId, id);
    return nullptr;
}

}  // namespace standin
