/*
 * Seeds the demo diaries from two sources: a generated month of quick diaries for the demo baby,
 * and the entries of the diaries table. Both can go through quickColumns, which turns seven
 * answers into a sentence and the matching choice ids, and both end in writeDiary. Generated
 * diaries cycle through fixed lists, so the same start date gives the same month.
 */
#include "server/model/diaries.h"

#include <array>

#include "server/demo/demo.h"
#include "server/demo/story.h"
#include "server/model/accounts.h"
#include "server/model/dates.h"

namespace standin::demo {
namespace {

/// The answers of a quick diary, in the order of its questions.
enum Answer { kCompanion, kPlace, kActivity, kDuration, kInitiative, kIndependence, kMood };

// The hour dates the diary; the three texts are answers that quickColumns looks up as choices, so
// they must be worded as the choices are.
struct Habit {
    int hour;
    const char* place;
    const char* activity;
    const char* duration;
};

struct Conduct {
    const char* initiative;
    const char* independence;
    const char* mood;
};

// For one month the family noted five habits a day: enough records for a verdict on independence.
constexpr int kHabitMonthsAgo = 2;
// Few enough days to fit into any month, February included; with five habits a day they make 120
// diaries.
constexpr int kHabitDays = 24;
constexpr std::array kHabits{Habit{8, "家里", "穿衣", "10分钟"}, Habit{10, "早教中心", "搭积木", "半小时"},
                             Habit{12, "家里", "吃饭", "20分钟"}, Habit{17, "家里", "收玩具", "5分钟"},
                             Habit{20, "家里", "看书", "10分钟"}};
constexpr std::array kCompanions{"妈妈", "奶奶", "妈妈", "爸爸", "外婆", "妈妈",
                                 "爷爷", "奶奶", "爸爸", "妈妈", "外公"};
// Twelve conducts, eleven companions and five habits share no common factor, so a pairing of
// companion and conduct by position returns only after 132 diaries, more than the month has.
constexpr std::array<Conduct, 12> kConducts{{
    {"主动", "独立", "开心"},
    {"主动", "独立", "兴奋"},
    {"主动", "合作", "开心"},
    {"主动", "独立", "平静"},
    {"被动", "独立", "平静"},
    {"主动", "独立", "开心"},
    {"被动", "依赖", "难过"},
    {"主动", "独立", "开心"},
    {"主动", "独立", "兴奋"},
    {"被动", "合作", "平静"},
    {"主动", "独立", "平静"},
    {"主动", "独立", "开心"},
}};

// The address holds its parts separated by slashes, which are dropped to make one run of text.
QString homeOf(const Seed& seed, int userId) {
    return userRecord(seed.db, userId)["address"].toString().remove('/');
}

/// The sentence and the ids, as the app makes them of the answers.
Record quickColumns(const Array& answers) {
    QString sentence = "宝贝今天在%1的陪伴下，在%2，自己%3，用时%4，%5并且%6，表现得%7";
    // Each arg() fills the lowest-numbered marker left, so the answers must come in the order of
    // Answer, and with fewer than seven a marker would stay in the sentence.
    for (const Value& answer : answers) sentence = sentence.arg(answer.toString());
    Record columns =
        traitColumns({answers[kCompanion], answers[kInitiative], answers[kIndependence], answers[kMood]});
    columns.set("content", sentence);
    columns.set("address_id", choiceId("地点", answers[kPlace]));
    columns.set("action_id", choiceId("行为", answers[kActivity]));
    columns.set("date_id", choiceId("时间", answers[kDuration]));
    return columns;
}

void addDiary(const Seed& seed, const Value& entry) {
    const Record columns = diaryColumns(entry);
    // Only entries with answers are quick diaries; the others keep just the columns that
    // diaryColumns makes.
    if (entry.has("answers")) merge(columns, quickColumns(entry["answers"].toArray()));
    const Author author = authorOf(seed, entry["baby"]);
    columns.set("location", homeOf(seed, author.userId));
    const QDateTime when = timeOf(seed, entry["daysAgo"].toInt(), entry["at"]);
    addComments(seed, writeDiary(seed.db, author.babyId, columns, when), entry, when);
}

void addHabitMonth(const Seed& seed) {
    // Starts on the first of a whole past month: seeding in May fills March.
    const QDate firstDay = startOfMonth(seed.now).date().addMonths(-kHabitMonthsAgo);
    const QString home = homeOf(seed, kUserId);
    std::size_t count = 0;
    for (int day = 0; day < kHabitDays; ++day) {
        for (const Habit& habit : kHabits) {
            // The running count, and not the day, picks conduct and companion, so the same habit
            // meets others on the next day. The 13th diary (count 12) is the third habit of the
            // third day, with conduct 0 and companion 1.
            const Conduct& conduct = kConducts[count % kConducts.size()];
            const Record columns =
                quickColumns({kCompanions[count % kCompanions.size()], habit.place, habit.activity,
                              habit.duration, conduct.initiative, conduct.independence, conduct.mood});
            columns.set("location", home);
            writeDiary(seed.db, kBabyId, columns, QDateTime(firstDay.addDays(day), QTime(habit.hour, 0)));
            ++count;
        }
    }
}

}  // namespace

void seedDiaries(const Seed& seed) {
    addHabitMonth(seed);
    for (const Value& entry : readTable("diaries")) addDiary(seed, entry);
}

}  // namespace standin::demo
