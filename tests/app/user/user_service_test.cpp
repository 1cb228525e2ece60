/*
 * Checks how ages are counted and worded, and how the user service changes the account it holds.
 * The Ages tests need no app, while the Account tests run logged in against a test server whose
 * next answer to a call can be set beforehand. The service is reached through static functions,
 * and the records it hands out are live: a test's edit is seen by the service, and the service's
 * changes show in a record taken earlier.
 */
#include "app/user/user_service.h"

#include "app/user/util/password_util.h"
#include "support/app/journey.h"

namespace yumo::user {
namespace {

using test::Fault;

QDateTime day(int year, int month, int dayOfMonth) {
    return QDate(year, month, dayOfMonth).startOfDay();
}

TEST(Ages, AreCountedInCalendarMonths) {
    // Days are the difference between the days of the month, with 30 added when a month is
    // borrowed: from the 10th to the 9th is 9 - 10 + 30 = 29. From one year on the days are left
    // out, so 20 May 2025 reads as one year and two months without the remaining ten days.
    const std::tuple<QDateTime, const char*, const char*, int> cases[] = {
        // the date; the text with days and without; whole months
        {day(2024, 3, 10), "0岁", "0岁", 0},
        {day(2024, 3, 15), "5天", "", 0},
        {day(2024, 4, 9), "29天", "", 0},
        {day(2024, 5, 15), "2个月+5天", "2个月", 2},
        {day(2025, 2, 9), "10个月+29天", "10个月", 10},
        {day(2025, 3, 10), "1岁", "1岁", 12},
        {day(2025, 5, 20), "1岁+2个月", "1岁", 14},
        {day(2024, 3, 5), "0岁", "0岁", -1},
        {day(2024, 1, 5), "25天", "", -3}};
    const QDateTime birthday = day(2024, 3, 10);
    for (const auto& [date, withDays, withoutDays, months] : cases) {
        SCOPED_TRACE(testing::PrintToString(date));
        EXPECT_EQ(UserService::getAgeText(birthday, date), withDays);
        EXPECT_EQ(UserService::getAgeText(birthday, date, false), withoutDays);
        // The count goes below zero before the birthday: January is two months before March, and
        // the 5th falls short of the 10th, which makes -3.
        EXPECT_EQ(UserService::getMonthAge(birthday, date), months);
    }
}

TEST(Ages, MonthTextsReadBack) {
    // 23 months are 12 + 11, hence 1岁11月. The text has to convert back to the same number, also
    // below zero.
    const std::pair<int, QString> cases[] = {
        {0, "0月"}, {5, "5月"}, {12, "1岁"}, {23, "1岁11月"}, {-5, "-5月"}};
    for (const auto& [months, text] : cases) {
        EXPECT_EQ(UserService::getAgeTextByMonth(months), text);
        EXPECT_EQ(UserService::getMonthAge2(text), months);
    }
    // A range or 不限 names no single age and reads as 0, the same number as 0月.
    for (const char* text : {"", "不限", "3月~6月", "1岁~3岁"})
        EXPECT_EQ(UserService::getMonthAge2(text), 0) << text;
}

class Account : public test::Journey {
protected:
    // Logs in before a test body runs, so there is a current user and a current baby to work on.
    Account() { startLoggedIn(); }

    /// Takes a call's result into `reply`.
    ResultHandler keep() {
        return [this](const Value& result) { reply = result; };
    }

    // Holds the latest result. A test whose answer comes from the server calls app.settle() before
    // reading it.
    Value reply;
};

TEST_F(Account, TheDigestIsSaltedBetweenNameAndHash) {
    PasswordUtil::setPWD_CODE("b");
    // The expected text is the well-known MD5 digest of abc, which fixes the order of the parts:
    // first argument, code, second argument.
    EXPECT_EQ(PasswordUtil::getPassword("a", "c"), "9098b617171e5464c43a69093fed6963");
}

TEST_F(Account, ABabyWithoutABirthdayHasNoAge) {
    UserService::currentBaby().remove("birthday");
    EXPECT_EQ(UserService::getCurrentAgeText({}), "");
    EXPECT_EQ(UserService::getMonthAge({}, {}), 0);
}

TEST_F(Account, EachLevelIsGainedOnceAndTheLastIsNeverPassed) {
    const Value baby = UserService::currentBaby();
    const Value levels = UserService::currentLvs();
    const auto threshold = [&](int level) { return levels[level]["growthValue"].toInt(); };
    // Starts the baby at level 0 with thresholds from the level list. The member names count from
    // 1 and the list from 0, so level2_growthValue takes the entry at index 1.
    UserService::updateUserAndCurrentBaby(nullptr, Record{{"level", 0},
                                                          {"score", 0},
                                                          {"taskNums", 0},
                                                          {"level2_growthValue", threshold(1)},
                                                          {"level3_growthValue", threshold(2)},
                                                          {"level4_growthValue", threshold(3)}});
    // The service adds a gain instead of setting a score, so the difference from the current score
    // is passed.
    const auto levelAtScore = [&](int score) {
        UserService::addCurrentBabyTaskNumsAndGrowthValue(score - baby["score"].toInt(), 1, 1);
        return baby["level"].toInt();
    };

    EXPECT_EQ(levelAtScore(0), 0);
    EXPECT_EQ(baby["taskNums"], 0) << "no gain, no count";
    EXPECT_EQ(levelAtScore(threshold(1)), 1);
    EXPECT_EQ(levelAtScore(threshold(2)), 2);
    // One point past a threshold already reached must not raise the level again.
    EXPECT_EQ(levelAtScore(threshold(2) + 1), 2);
    EXPECT_EQ(levelAtScore(threshold(5)), 4) << "two rises at most";
    // After the first pass the score rises by one each time. Many calls are needed because a
    // single one, however large its gain, lifts the level by a limited number of steps.
    for (int gain = 0; gain < 50; ++gain) levelAtScore(1'000'000 + gain);
    EXPECT_EQ(baby["level"], levels.size() - 1);
}

TEST_F(Account, DictionariesAreMergedByNameAndListedById) {
    // The ids arrive as texts, yet 9 has to be listed before 10, which a comparison of texts would
    // turn round.
    const Record update{{"version", Array{7}},
                        {"data", Record{{"关系", Record{{"10", "舅舅"}, {"9", "姑姑"}}}}}};
    UserService::loginComplete({}, "hash", Record{{"dic", update}}, true, {});

    EXPECT_EQ(UserService::getDicLabelList("关系").join(" "), "姑姑 舅舅");
    EXPECT_EQ(UserService::getDicValue("关系", 10), "舅舅");
    // A label that is not found gives the id 0, and a value that is not found an empty text. 性别 is
    // not in the update and still has its two entries.
    EXPECT_EQ(UserService::getDicId("关系", "妈妈"), 0);
    EXPECT_EQ(UserService::getDicList("性别").length(), 2);
    EXPECT_EQ(UserService::getDicValue("类型", 1), "");

    // Starting again logs in again, and that call carries the stored dictionary version in its
    // third argument.
    app.start();
    EXPECT_EQ(app.server().lastCall("login").args[2][0], 7) << "the version keeps its kind";
}

TEST_F(Account, TheFirstSavedDetailBringsTheInfoRecord) {
    UserService::currentUser().remove("info_id");
    // The answer has an id of its own: 77 must land in info_id and leave the user's id alone. The
    // caller receives true, not the record.
    app.server().once("saveUserInfoProperty", Fault::data(Record{{"id", 77}, {"name", "小王"}}));
    UserService::saveUserInfoProperty("name", "小王", keep());
    app.settle();

    EXPECT_EQ(reply, true);
    EXPECT_EQ(UserService::currentUser()["info_id"], 77);
    EXPECT_EQ(UserService::currentUserId(), test::demo::userId);
    EXPECT_EQ(UserService::currentUserName(), "小王");
}

TEST_F(Account, AgeStagesAreSortedAndNamed) {
    // The later stage is given first. A stage whose two ages are equal is named by that one age,
    // and 不限 is put in front.
    const Array stages{Record{{"startAge", 12}, {"endAge", 12}}, Record{{"startAge", 0}, {"endAge", 12}}};
    app.server().once("getAgePeriod", Fault::data(ArrayList(stages)));
    UserService::getAgePeriods(keep());
    app.settle();
    EXPECT_EQ(reply.toString(), "不限,0月~1岁,1岁");
    EXPECT_EQ(UserService::ageStages(), nullptr) << "nothing keeps the answer";

    UserService::setAgeStages(ArrayList(Array{"不限", "1岁"}));
    const size_t asked = app.server().calls("getAgePeriod").size();
    // The reply is emptied and no settle follows, so the next check passes only if the handler has
    // run within the call.
    reply = nullptr;
    UserService::getAgePeriods(keep());
    EXPECT_EQ(reply.toString(), "不限,1岁") << "at once";
    EXPECT_EQ(app.server().calls("getAgePeriod").size(), asked);

    // Clears the stages set above, which the static service would otherwise keep.
    UserService::destory();
    EXPECT_EQ(UserService::ageStages(), nullptr);
}

}  // namespace
}  // namespace yumo::user
