/*
 * Saves a family's diaries and reads them back as a memory timeline, as public pages and as
 * figures about tasks. Methods that read one baby's data check the baby against the caller first,
 * while the lists that cross families go through findDiaries with isPublic in the condition. The
 * first public page is the picks plus a call of loadNextPublicDiaries, which also serves the later
 * pages. Columns that saveRecall fills are the ones that loadMemoryDiary filters by, so the two
 * must agree on the names.
 */
#include "server/model/accounts.h"
#include "server/model/analysis.h"
#include "server/model/diaries.h"
#include "server/model/dictionaries.h"
#include "server/model/limits.h"
#include "server/model/paging.h"
#include "server/model/timeline.h"
#include "server/services/services.h"

namespace standin {
namespace {

// The picks come on top of the first page: the count that the app sends does not change their
// number.
constexpr int kPickCount = 4;
constexpr int kPartnerCount = 10;

/// Answers the saved diary, or null for one with neither text nor photos.
Value saveRecall(Call& call, int userId, int babyId, int /*monthAge*/, int /*isFirst*/,
                 const QString& content, const QString& location, int isPublic, const QString& files,
                 int actionId, int addressId, int durationId, int accompanyId, int initiativeId,
                 int independId, int heartId, bool /*isLazy*/) {
    requireBabyOf(call, userId, babyId);
    // The lengths are checked before the test for an empty diary, so a location that is too long
    // is refused even when there is nothing to save.
    requireLength(content, kLongestStory, "日记内容过长！");
    requireLength(location, kLongestName, "地点过长！");
    requireLength(files, kLongestFileList, "图片过多！");
    // Returning here skips both countAdd and the write, so an empty diary leaves no trace.
    if (content.isEmpty() && files.isEmpty()) return nullptr;
    countAdd(call);
    // The keys are column names and differ from the arguments in places: the duration is kept as
    // date_id. Any isPublic but 0 makes the diary public, so 2 is stored as true.
    const Record columns{{"content", content},
                         {"files", files},
                         {"location", location},
                         {"isPublic", isPublic != 0},
                         {"action_id", actionId},
                         {"address_id", addressId},
                         {"date_id", durationId},
                         {"accompany_id", accompanyId},
                         {"initiative_id", initiativeId},
                         {"independ_id", independId},
                         {"heart_id", heartId}};
    return diaryRecord(call.db, writeDiary(call.db, babyId, columns, call.now));
}

List loadMemoryDiary(Call& call, int babyId, const QString& startDate, const QString& endDate, int independId,
                     int initiativeId, int durationId, int accompanyId, int heartId, const QString& kind,
                     int addressId, int count) {
    requireOwnBaby(call, babyId);
    // These are the column names that saveRecall writes, so the duration goes under date_id here
    // too.
    const Record choices{{"independ_id", independId}, {"initiative_id", initiativeId},
                         {"date_id", durationId},     {"accompany_id", accompanyId},
                         {"heart_id", heartId},       {"address_id", addressId}};
    return timelineEntries(
        call.db, {babyId, lowerBound(startDate), upperBound(endDate), kind, choices, pageSize(count)});
}

Value getOneDiary(Call& call, const Record& entry, int babyId) {
    requireOwnBaby(call, babyId);
    // The table's name goes along with the id because the timeline mixes rows of several tables,
    // whose ids can be equal.
    return timelineDetails(call.db, babyId, checked<QString>(entry["tableName"]), checked<int>(entry["id"]));
}

/// The timeline entry of an execution that `exeTask` has just answered.
Value getExecutionEntry(Call& call, const Record& execution, int babyId) {
    requireOwnBaby(call, babyId);
    // Only the id is read from the execution. Executions are kept as diaries, so the table's name
    // is fixed here and does not come from the app.
    return timelineDetails(call.db, babyId, kDiaryTableName, checked<int>(execution["id"]));
}

/// The public diaries before a date, but for those that the app shows as picks.
List loadNextPublicDiaries(Call& call, const QString& endDate, const Array& pickIds, int count) {
    // Each pick becomes one more parameter of the query, so their number is limited before the
    // query is built.
    require(pickIds.size() <= kMostIds);
    // Parameters are bound in the order of the question marks: the date first, then the picks.
    // With 3 picks there are 4 of them.
    Parameters parameters{upperBound(endDate)};
    for (const Value& id : pickIds) parameters.emplace_back(checked<int>(id));
    // Only question marks are put into the text of the condition, one for each pick. The ids
    // themselves are bound.
    return findDiaries(
        call.db,
        QString("isPublic AND dateline < ? AND diaries.id NOT IN (%1)").arg(placeholders(pickIds.size())),
        parameters, pageSize(count));
}

/// The daily picks and the first page of the other public diaries.
Array loadFirstPublicDiaries(Call& call, int count) {
    const List picks = findDiaries(call.db, "isPublic AND isPick", {}, kPickCount);
    // The const covers the variable and not its contents, so append still works, as set does on a
    // const Record.
    const Array pickIds;
    for (const Value& diary : picks) pickIds.append(diary["id"]);
    // The ids of the picks go along so that a diary does not appear twice in one answer, once as a
    // pick and once in the page. The app gets the picks first and the page second.
    return {picks, loadNextPublicDiaries(call, {}, pickIds, count)};
}

/// Every praise counts.
bool praise(Call& call, int diaryId, bool cancel) {
    requireReadableDiary(call, diaryId);
    // The number is changed inside the database, not read and written back, so praises do not
    // overwrite each other. The condition keeps it from falling below zero: a cancel at 3 stores 2
    // and answers true, while a cancel at 0 matches no row and answers false.
    return call.db.run("UPDATE diaries SET praiseNum = praiseNum + ?1 WHERE id = ?2 AND praiseNum + ?1 >= 0",
                       {cancel ? -1 : 1, diaryId}) > 0;
}

Record getIndependAnalysisData(Call& call, int babyId, const QDateTime& endDate) {
    requireOwnBaby(call, babyId);
    return {{"independMap", independenceCounts(call.db, babyId, endDate)}};
}

/// The activities of a quick diary.
List getActiveList(Call& /*call*/) {
    Array activities;
    for (const QString& name : dictionaryLabels("行为")) {
        // The size is read before the append, so the first activity gets 1, the second 2. The ids
        // are nothing but positions, and a label inserted in the middle of the dictionary would
        // shift all that follow.
        activities.append(Record{{"kuid", activities.size() + 1}, {"name", name}});
    }
    return List(activities);
}

/// Other babies' latest public executions of a task.
List loadPartnerDiary(Call& call, int taskId, int babyId) {
    requireOwnBaby(call, babyId);
    // The baby's own executions and the private ones stay out. The length is fixed and there is no
    // further page.
    return findDiaries(call.db, "task_id = ? AND isPublic AND diaries.baby_id != ?", {taskId, babyId},
                       kPartnerCount);
}

/// How often the baby earned each score in a task.
List getScoreLevelNum(Call& call, int babyId, int taskId) {
    requireOwnBaby(call, babyId);
    // A score that was not earned has no row: scores of 3, 3 and 5 give 3 with num 2 and 5 with
    // num 1, and nothing for 4. The inner join leaves out diaries that belong to no task.
    return call.db.rows(R"(
        SELECT score, COUNT(*) AS num FROM diaries JOIN baby_tasks ON baby_tasks.id = baby_task_id
        WHERE diaries.baby_id = ? AND task_id = ? GROUP BY score ORDER BY score)",
                        {babyId, taskId});
}

}  // namespace

void addDiaryService(Dispatcher& dispatcher) {
    dispatcher.addTables(kDiaryTables);
    dispatcher.addLaterTables(kDiaryIndexes);
    // The name loadPublicDiary stands for two methods that differ in their arguments: a count
    // alone asks for the first page, and a date, picks and a count ask for a later one.
    dispatcher.addMethods("kelo.yumo.diary.DiaryService",
                          {
                              {"saveRecall", saveRecall},
                              {"loadMemoryDiary", loadMemoryDiary},
                              {"getOneDiary", getOneDiary},
                              {"getTaskDiary", getExecutionEntry},
                              {"getWorkDiary", getExecutionEntry},
                              {"loadPublicDiary", loadFirstPublicDiaries},
                              {"loadPublicDiary", loadNextPublicDiaries},
                              {"praise", praise},
                              {"getIndependAnalysisData", getIndependAnalysisData},
                              {"getActiveList", getActiveList},
                              {"loadPartnerDiary", loadPartnerDiary},
                              {"getScoreLevelNum", getScoreLevelNum},
                          });
    // The activities come from a dictionary and concern no baby, so they need no login.
    dispatcher.allowBeforeLogin("kelo.yumo.diary.DiaryService", {"getActiveList"});
}

}  // namespace standin
