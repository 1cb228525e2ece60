#pragma once

#include <QString>
#include <array>

#include "server/store/database.h"

// What parents think of teachers and organisations. Every rating shown is worked out from the evaluations.
namespace standin {

inline constexpr const char* kRatingTables = R"(
    CREATE TABLE IF NOT EXISTS evaluations (
        baby_id INTEGER NOT NULL, diary_id INTEGER NOT NULL, teacher_id INTEGER NOT NULL, org_id TEXT NOT NULL,
        starLevel INTEGER NOT NULL, content TEXT NOT NULL,
        environment_starLevel INTEGER NOT NULL, safety_starLevel INTEGER NOT NULL,
        health_starLevel INTEGER NOT NULL, service_starLevel INTEGER NOT NULL,
        serviceAttraction_starLevel INTEGER NOT NULL,
        PRIMARY KEY (baby_id, diary_id, teacher_id, org_id) ON CONFLICT REPLACE);
)";

inline constexpr int kMostStars = 5;

/// The respects in which an organisation is rated, in the order of the evaluation form.
inline constexpr std::array kAspects{"environment_starLevel", "safety_starLevel", "health_starLevel",
                                     "service_starLevel", "serviceAttraction_starLevel"};

struct Evaluation {
    int babyId = 0;
    /// 0 for a class that has no diary yet.
    int diaryId = 0;
    int teacherId = 0;
    QString organizationId;
    int teacherStars = 0;
    QString content;
    std::array<int, kAspects.size()> aspectStars{};
};

/// Takes the place of an earlier evaluation of the same class.
void storeEvaluation(Database& db, const Evaluation& evaluation);

/// How many gave the teacher one to five stars, then the number of them all, then the sum of their stars.
Array starCounts(Database& db, int teacherId);

/// The teacher with the organisation's name and the `starLevelArr`, or null.
Value teacherRecord(Database& db, int teacherId);

/// The organisation with its average in each respect and the mean of those as `starLevel`, or null.
Value organizationRecord(Database& db, int organizationId);

}  // namespace standin
