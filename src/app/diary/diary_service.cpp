/*
 * Sends diary requests to one server class, with the arguments passed by position and the reply
 * handed to the caller's handler. The timeline query first turns the labels a user picked into
 * dictionary ids, where 0 or an empty string stands for no filter. Only the activity list is kept
 * between calls: `getActiveList` fills it, the lookups by name and by id read it, and `exit` drops
 * it. Until it has been filled, both lookups answer as if nothing matched.
 */
#include "app/diary/diary_service.h"

#include "app/user/user_service.h"
#include "framework/app_state.h"
#include "framework/esb/esb.h"
#include "framework/tools/date_util.h"

namespace yumo::diary {
namespace {

using user::UserService;

constexpr int kMemoryPageSize = 5;
constexpr int kFeedPageSize = 10;
constexpr const char* kAll = "全部";

/// The activities, once the server has sent them.
struct Actives {
    std::optional<ArrayList> list;
};

// Returns a reference into the app state, so assigning through it changes the cache. An unset
// optional means that no list has arrived yet, while an empty list is a loaded one and is not
// requested again.
std::optional<ArrayList>& actives() {
    return appState<Actives>().list;
}

ArrayList namesOf(const ArrayList& activities) {
    ArrayList names;
    for (const Value& activity : activities) names.push(activity["name"]);
    return names;
}

/// A bound of the timeline's condition, as the server reads it; empty for none.
QString boundOf(const Value& condition, const char* key) {
    // A missing bound is no text and gives an empty string, as does a text that fails to parse. So
    // a bad date widens the query instead of stopping it.
    const Value text = condition["dateline"][key];
    if (!text.isText()) return {};
    const QDateTime date = DateUtil::unformatDate(text.toString(), "yyyy年MM月dd日 HH:mm:ss");
    return date.isValid() ? DateUtil::formatDate(date) : QString();
}

// Gives 0, meaning no filter, for a missing label or "全部"; another label is looked up in the named
// dictionary. With {heart_id: "全部"} the heart filter is 0, the same as with no `heart_id` at all.
int filterId(const Value& condition, const char* key, const char* dictionary) {
    const Value label = condition[key];
    if (label.isNull() || label.toString() == kAll) return 0;
    return UserService::getDicId(dictionary, label);
}

QString typeOf(const Value& condition) {
    const Value label = condition["type"];
    // The type travels as its label, not as an id, so "no filter" is an empty string here rather
    // than 0.
    if (label.isNull() || label.toString() == kAll) return {};
    return label.toString();
}

}  // namespace

void DiaryService::getTaskDiary(const Value& diaryMap, int babyId, const ResultHandler& complete) {
    ESB::send4(kClassPath, "getTaskDiary", {diaryMap, babyId}, complete);
}

void DiaryService::getWorkDiary(const Value& diaryMap, int babyId, const ResultHandler& complete) {
    ESB::send4(kClassPath, "getWorkDiary", {diaryMap, babyId}, complete);
}

void DiaryService::getMemorDiary(const Value& diaryMap, int babyId, int type, const ResultHandler& complete) {
    if (type == 1) {
        // The tag has to be set before the request goes out. `diaryMap` is a reference, so the tag
        // also stays on the caller's record.
        diaryMap.set("tag", "任务");
        getTaskDiary(diaryMap, babyId, complete);
    } else {
        diaryMap.set("tag", "作业");
        getWorkDiary(diaryMap, babyId, complete);
    }
}

void DiaryService::loadMemoryDiary(const Value& condition, const ResultHandler& resultHander) {
    // The values carry no names, so their order is the contract with the server. Several
    // neighbours are plain ints, and swapping two of them would still compile.
    ESB::send4(kClassPath, "loadMemoryDiary",
               {UserService::currentBabyId(), boundOf(condition, "startDate"), boundOf(condition, "endDate"),
                filterId(condition, "independId", "独立性"), filterId(condition, "initiativeId", "主动性"),
                filterId(condition, "date_id", "时间"), filterId(condition, "accompany_id", "陪伴人"),
                filterId(condition, "heart_id", "心理情绪"), typeOf(condition),
                filterId(condition, "location_id", "地点"), kMemoryPageSize},
               resultHander);
}

void DiaryService::getOneDiary(const Value& diary, const ResultHandler& complete) {
    ESB::send4(kClassPath, "getOneDiary", {diary, UserService::currentBabyId()}, complete);
}

void DiaryService::loadPublicDiary(const QString& endDate, const Value& diaryIds,
                                   const ResultHandler& resultHander, const Function& ioErrorHander) {
    // The server gets an empty list instead of null when there are no ids to leave out.
    const Value ids = diaryIds.isNull() ? Value(ArrayList()) : diaryIds;
    ESB::send3(0, kClassPath, "loadPublicDiary", {endDate, ids, kFeedPageSize}, resultHander, {},
               ioErrorHander);
}

void DiaryService::loadPublicDiaryForPullDown(const ResultHandler& resultHander,
                                              const Function& ioErrorHander) {
    // The same remote method as in `loadPublicDiary`, told apart by its arguments: the page size
    // alone asks for the start of the feed.
    ESB::send3(0, kClassPath, "loadPublicDiary", {kFeedPageSize}, resultHander, {}, ioErrorHander);
}

void DiaryService::saveRecall(const Recall& recall, const ResultHandler& resultHander) {
    ESB::send4(
        kClassPath, "saveRecall",
        {UserService::currentUserId(), UserService::currentBabyId(), UserService::currentBabyMonthAge(),
         recall.isFirst, recall.content, recall.location, recall.isPublic, recall.files, recall.action_id,
         recall.address_id, recall.date_id, recall.accompany_id, recall.initiative_id, recall.independ_id,
         recall.heart_id, recall.isLazy},
        resultHander);
}

void DiaryService::praise(int diaryid, bool cancel, const ResultHandler& resultHander) {
    ESB::send4(kClassPath, "praise", {diaryid, cancel}, resultHander);
}

void DiaryService::praise2(int diaryid, const ResultHandler& resultHander) {
    praise(diaryid, false, resultHander);
}

void DiaryService::getIndependAnalysisData(const QString& endDate, const ResultHandler& resultHander) {
    ESB::send4(kClassPath, "getIndependAnalysisData", {UserService::currentBabyId(), endDate}, resultHander);
}

void DiaryService::getActiveList(const ResultHandler& resultHander) {
    if (actives()) {
        // The cached path sends nothing, so it must call the handler and then finish it itself.
        resultHander(namesOf(*actives()));
        resultHander.finish();
        return;
    }
    // The lambda holds its own copy of the handler, because the reply comes after this method has
    // returned.
    ESB::send4(kClassPath, "getActiveList", {}, resultHander.wrappedIn([resultHander](const Value& reply) {
        // A null reply is stored as an empty list, which also counts as loaded. The cache is
        // filled before the handler runs, so the handler can already use `getActiveId`.
        actives() = reply.isNull() ? ArrayList() : ArrayList(reply);
        resultHander(namesOf(*actives()));
    }));
}

int DiaryService::getActiveId(const QString& name) {
    if (name.isEmpty() || !actives()) return 0;
    for (const Value& activity : *actives()) {
        // The first match wins if two activities share a name. With {kuid: 7, name: "阅读"} cached,
        // "阅读" gives 7, and `getActiveLabel` turns 7 back into "阅读".
        if (activity["name"].toString() == name) return activity["kuid"].toInt();
    }
    return 0;
}

QString DiaryService::getActiveLabel(const Value& kuid) {
    if (!actives()) return {};
    for (const Value& activity : *actives()) {
        if (activity["kuid"].looselyEquals(kuid)) return activity["name"].toString();
    }
    return {};
}

void DiaryService::exit() {
    actives().reset();
}

void DiaryService::loadPartnerDiary(int taskId, int babyId, const ResultHandler& resultHander) {
    ESB::send4(kClassPath, "loadPartnerDiary", {taskId, babyId}, resultHander);
}

void DiaryService::getScoreLevelNum(int taskid, const ResultHandler& resultHander) {
    ESB::send4(kClassPath, "getScoreLevelNum", {UserService::currentBabyId(), taskid}, resultHander);
}

}  // namespace yumo::diary
