#pragma once

#include <QString>

#include "server/store/database.h"

// What a client may send and keep: the lengths of free texts, the lengths of lists, and what a user may add
// in a day. Each bound lies well beyond what a family does, so that it stops only a client that floods.
namespace standin {

struct Call;

/// The text of a diary or of an execution, which the editors let grow as long as it is typed.
inline constexpr int kLongestStory = 10'000;
/// Notes of a sign-up or a medicine, the text of an evaluation, a comment.
inline constexpr int kLongestNote = 1'000;
/// A name, a title, a place, a phone number, a date as a text.
inline constexpr int kLongestName = 100;
/// A record's photos, as keys joined by ",": a hundred of them.
inline constexpr int kLongestFileList = 4'000;
/// One picture's key.
inline constexpr int kLongestKey = 200;
/// The ids of a list of diaries, such as the executions of a task.
inline constexpr int kMostIds = 100;
/// The medicines of one illness case or visit, and their size as AMF3 bytes.
inline constexpr int kMostPills = 10;
inline constexpr int kLargestPills = 8 * 1024;
/// A configuration entry's value, as AMF3 bytes, and the number of entries.
inline constexpr int kLargestConfigValue = 64 * 1024;
inline constexpr int kMostConfigs = 1'000;
/// The newest entries of a baby's history (measurements, checks, illnesses) that one reply holds: several
/// years of a record a day.
inline constexpr int kLongestHistory = 2'000;
/// The newest illness cases that one reply holds, and the follow-up visits of a case.
inline constexpr int kMostIllCases = 50;
inline constexpr int kMostVisits = 20;
/// The babies that an event takes, all of whom every family's list of events names.
inline constexpr int kMostSignups = 1'000;
/// The babies of one user.
inline constexpr int kMostBabies = 20;
/// The records that one user may add in a day, of all kinds together.
inline constexpr int kMostAddsPerDay = 500;

/// As they came, before the records counted their changes (`Dispatcher::addLaterTables`).
inline constexpr const char* kLimitTables = R"(
    CREATE TABLE IF NOT EXISTS adds (user_id INTEGER NOT NULL, dateline DATETIME NOT NULL);
    CREATE INDEX IF NOT EXISTS adds_by_user ON adds (user_id, dateline);
)";

/// Refuses the call with the message when the text is longer, such as "日记内容过长！".
void requireLength(const QString& text, int longest, const char* message);
/// Whether the rows that a table and its condition name, such as "signups WHERE event_id = ?", have reached
/// the most that there may be.
bool isFull(Database& db, const QString& rows, const Parameters& parameters, int most);
/// Counts one record that the user who is logged in adds, and refuses the call when there have been too
/// many in the last day.
void countAdd(Call& call);

}  // namespace standin
