#pragma once

#include <QDateTime>
#include <QString>

#include "server/demo/demo.h"

// What the demo families have done is told by the JSON tables in files/. They name babies, pictures and
// dictionary entries, and give times as "daysAgo" and a time of day "at".
namespace standin::demo {

/// A baby and the parent who writes for it.
struct Author {
    int userId = 0;
    int babyId = 0;
};

/// Throws for an unknown name.
Author authorOf(const Seed& seed, const Value& babyName);
/// The id of a dictionary's label. Throws for an unknown one.
int choiceId(const QString& dictionary, const Value& label);

QDateTime timeOf(const Seed& seed, int daysAgo, const Value& timeOfDay);

/// The columns of `diaries` for an entry's "text", "photos", "public", "pick" and "praise".
Record diaryColumns(const Value& entry);
/// The same for the labels of companion, initiative, independence and mood.
Record traitColumns(const Array& labels);

/// Adds an entry's "comments" and their "replies", one after the other in the minutes after `when`.
void addComments(const Seed& seed, int diaryId, const Value& entry, QDateTime when);

}  // namespace standin::demo
