#pragma once

#include <QString>

#include "app/app_types.h"
#include "framework/io/amf3/result_handler.h"

namespace yumo::diary {

/// The remote calls about diaries: the memory timeline and its details, writing, the public feed, praise, the
/// independence statistics of a month. It also keeps the list of activities once the server has sent it.
///
/// A diary is a record with the server's column names; the timeline marks its kind with `tableName`.
class DiaryService {
public:
    static constexpr const char* kClassPath = "kelo.yumo.diary.DiaryService";

    /// What `saveRecall` sends besides the ids of the user and the baby.
    struct Recall {
        int isFirst = 0;
        QString content;
        QString location;
        int isPublic = 0;
        /// A comma-separated list of storage keys.
        QString files;
        int action_id = 0;
        int address_id = 0;
        int date_id = 0;
        int accompany_id = 0;
        int initiative_id = 0;
        int independ_id = 0;
        int heart_id = 0;
        bool isLazy = false;
    };

    // ---- The timeline and its entries

    /// The timeline entry that the execution made, or null.
    static void getTaskDiary(const Value& diaryMap, int babyId, const ResultHandler& complete);
    static void getWorkDiary(const Value& diaryMap, int babyId, const ResultHandler& complete);
    /// Marks the execution with `tag` ("任务" for type 1, else "作业") and asks for its timeline entry.
    static void getMemorDiary(const Value& diaryMap, int babyId, int type, const ResultHandler& complete);
    /// Five entries, the newest first. The condition holds labels of the dictionaries, or "全部", and a
    /// `dateline` of {startDate, endDate} texts "yyyy年MM月dd日 HH:mm:ss"; it may be null.
    static void loadMemoryDiary(const Value& condition, const ResultHandler& resultHander);
    /// The whole record of a timeline entry, with `tag` and `comments`; for an illness case the case.
    static void getOneDiary(const Value& diary, const ResultHandler& complete);

    // ---- The public feed

    /// Ten diaries that follow `endDate`, leaving out the daily picks among `diaryIds`.
    static void loadPublicDiary(const QString& endDate, const Value& diaryIds,
                                const ResultHandler& resultHander, const Function& ioErrorHander);
    /// [the daily picks, the first ten diaries].
    static void loadPublicDiaryForPullDown(const ResultHandler& resultHander, const Function& ioErrorHander);

    // ---- Writing and praise

    /// The saved diary, or null.
    static void saveRecall(const Recall& recall, const ResultHandler& resultHander);
    static void praise(int diaryid, bool cancel, const ResultHandler& resultHander);
    /// True when the praise was counted.
    static void praise2(int diaryid, const ResultHandler& resultHander);

    // ---- Independence

    /// A record whose `independMap` counts the month that ends at `endDate`.
    static void getIndependAnalysisData(const QString& endDate, const ResultHandler& resultHander);
    /// The share of independent work: "独立" counts whole, "合作" 0.8; 0 without records.
    static double getIndependPercent(const Value& map);
    /// That share in percent, with one decimal at most.
    static QString getIndependPercent2(const Value& map);
    /// "弱", "中" or "强". Fewer than 50 records are "弱".
    static QString getIndependResult(const Value& map);

    // ---- Activities

    /// The names of the activities, from the cache once it is loaded.
    static void getActiveList(const ResultHandler& resultHander);
    /// 0 when no cached activity has that name.
    static int getActiveId(const QString& name);
    static QString getActiveLabel(const Value& kuid);
    /// Forgets the activities, at logout.
    static void exit();

    // ---- Handed on unread

    static void loadPartnerDiary(int taskId, int babyId, const ResultHandler& resultHander);
    static void getScoreLevelNum(int taskid, const ResultHandler& resultHander);
};

}  // namespace yumo::diary
