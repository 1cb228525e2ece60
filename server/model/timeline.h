#pragma once

#include <QDateTime>
#include <QString>

#include "server/store/database.h"

// The memory timeline: everything recorded for one baby, each entry with the `tableName` of its kind.
namespace standin {

struct TimelineQuery {
    int babyId = 0;
    QDateTime from;
    /// Not included.
    QDateTime to;
    /// "日记", "任务", "身高", "体重", "病历卡", or empty for all.
    QString kind;
    /// Dictionary ids by their column of `diaries`; 0 takes any.
    Record choices;
    int count = 0;
};

/// The newest entries that match.
List timelineEntries(Database& db, const TimelineQuery& query);

/// The full record of one of the baby's entries, or null.
Value timelineDetails(Database& db, int babyId, const QString& tableName, int id);

}  // namespace standin
