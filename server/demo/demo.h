#pragma once

#include <QDateTime>

#include "server/files/demo_files.h"
#include "server/store/database.h"

namespace standin {
class Passwords;
}

// The world that a new data folder starts with, one source file a topic. Its dates count from the first
// start.
namespace standin::demo {

/// The demo login: a mother in Wuhan.
inline constexpr const char* kPhone = "13800138000";
inline constexpr const char* kPassword = "123456";
inline constexpr int kUserId = 1;
/// 豆豆, her current baby, a boy of 14 months and 6 days.
inline constexpr int kBabyId = 1;
/// 朵朵, his sister of three and a half.
inline constexpr int kOlderBabyId = 2;

/// The other families, each a parent with one baby of 11 to 20 months, are counted from 0.
inline constexpr int kOtherFamilyCount = 14;
constexpr int otherUserId(int family) {
    return kUserId + 1 + family;
}
constexpr int otherBabyId(int family) {
    return kOlderBabyId + 1 + family;
}
/// The first of them can log in too, with the same password.
inline constexpr const char* kOtherPhone = "13900139000";

/// What the seeding works with. All of it is one transaction.
struct Seed {
    Database& db;
    QDateTime now;
    const Passwords& passwords;

    /// A time of day so many days back; a negative count looks ahead.
    QDateTime daysAgo(int days, int hour = 0, int minute = 0) const {
        return {now.date().addDays(-days), QTime(hour, minute)};
    }
};

/// Seeds all of the below, in this order.
void seedWorld(const Seed& seed);

// Accounts
void seedFamilies(const Seed& seed);

// Tasks, diaries, comments and events
void seedTasks(const Seed& seed);
void seedDiaries(const Seed& seed);
void seedEvents(const Seed& seed);

// Courses and health
void seedCourses(const Seed& seed);
void seedHealth(const Seed& seed);

// Server tables
void seedConfiguration(const Seed& seed);

}  // namespace standin::demo
