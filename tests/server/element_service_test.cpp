/*
 * Sends health checks with one value per microelement and reads back their grades, the latest
 * check and the history. The fixture builds a form from the service's own list of elements, so the
 * tests vary zinc and the date alone. A grade depends on the ranges around the normal values, and
 * the order of checks depends on the day of the check and not on when it was entered.
 */
#include "server/service_test.h"

namespace test {
namespace {

class ElementServiceTest : public ServiceTest {
protected:
    ElementServiceTest() : ServiceTest("kelo.yumo.health.microelement.ElementService") {}

    /// As the form sends it when only the first field, zinc, was touched.
    Record check(const Value& zinc, const char* date = "2026-03-11 00:00:00") {
        Record form{{"check_date", date}};
        for (const Value& element : call("getAllMicroelements").items())
            form.set(element["englishName"].toString(), 0);
        // Has to follow the loop, which sets zinc to 0 like the others.
        form.set("zinc", zinc);
        return form;
    }

    Value add(const Record& form) { return call("addElement", {form, demo::babyId, demo::userId}); }
    Value latest() { return call("getLastElement", {demo::babyId, demo::userId}); }
    Value history() { return call("getAllRecords", {demo::babyId, demo::userId}); }
};

TEST_F(ElementServiceTest, GradesEveryValue) {
    const Value rows = add(check(76.5));
    ASSERT_EQ(rows.size(), 5);
    EXPECT_EQ(rows[0]["elementName"], "锌");
    EXPECT_EQ(rows[0]["value"], 76.5);
    EXPECT_EQ(rows[1]["normalValue"], "7.5~11.8");
    // The untouched 0 is graded as a real value, far below the normal range that starts at 7.5.
    EXPECT_EQ(rows[1]["result"], "严重异常");

    const std::pair<double, const char*> grades[] = {
        {37.999, "严重异常"}, {38, "中度异常"},  {61.9, "轻度异常"}, {62, "正常"},
        {110, "正常"},        {120, "轻度异常"}, {5000, "严重异常"}};
    for (const auto& [zinc, grade] : grades) EXPECT_EQ(add(check(zinc))[0]["result"], grade) << zinc;
}

TEST_F(ElementServiceTest, TheLatestCheckIsThatOfTheLatestDay) {
    EXPECT_EQ(latest(), nullptr);
    EXPECT_EQ(history().size(), 0);

    add(check(76.5));
    // Entered second but for an earlier day, so latest() stays with the 76.5 and this check comes
    // second in the history.
    add(check(55, "2026-02-01 00:00:00"));

    EXPECT_EQ(latest()[0]["value"], 76.5);
    ASSERT_EQ(history().size(), 2);
    EXPECT_EQ(history()[1]["dateline"].toDate(), QDate(2026, 2, 1).startOfDay());
    EXPECT_EQ(history()[1]["record"][0]["value"], 55);
}

TEST_F(ElementServiceTest, RefusesAnIncompleteCheckAndOtherFamilies) {
    // null and a negative number are refused, whereas the 0 of an untouched field is accepted.
    for (const Record& form : {check(nullptr), check(-1)}) {
        EXPECT_EQ(refusal("addElement", {form, demo::babyId, demo::userId}), "参数错误");
    }
    EXPECT_EQ(refusal("addElement", {check(70), demo::babyId, demo::userId + 1}), "没有权限！");
    EXPECT_EQ(refusal("getAllRecords", {demo::olderBabyId, demo::userId + 1}), "没有权限！");
    // The refused forms must not have left a record behind.
    EXPECT_EQ(history().size(), 0);
}

}  // namespace
}  // namespace test
