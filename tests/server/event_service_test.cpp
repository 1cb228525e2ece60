/*
 * Lists the events for a baby and signs the baby up. The list is paged by release time, and each
 * event tells whether this baby has joined, so the tests call events() again after a change to see
 * it. Refused sign-ups answer null and not an error.
 */
#include "server/model/limits.h"
#include "server/replies.h"

namespace test {
namespace {

class EventServiceTest : public ServiceTest {
protected:
    EventServiceTest() : ServiceTest("kelo.yumo.event.EventService") {}

    Value events(const Value& endTime) { return call("queryMyEvent", {demo::userId, demo::babyId, endTime}); }
    Value events() { return events(dateText(now())); }

    Value join(const Value& event) {
        return call("join", {event["event_id"], demo::babyId, demo::userId, "小王", "13800138000", 2, ""});
    }
};

TEST_F(EventServiceTest, ListsNewestFirstBeforeAReleaseTime) {
    const Value all = events();
    EXPECT_EQ(pluck(all, "state"), QStringList({"报名中", "报名中", "报名中", "已结束"}));
    EXPECT_EQ(pluck(all, "isJoin"), QStringList({"false", "true", "false", "false"}));
    EXPECT_EQ(keysOf(all[0], {"releaseTime", "startTime", "joinNum"}),
              R"({"releaseTime":"2026-03-10 09:00:00","startTime":"2026-03-21 10:00","joinNum":0})");
    EXPECT_TRUE(all[0]["content"].isList() && all[0]["joinBabys"].isList() && all[0]["ico"].isNumber());
    // The end time is exclusive: asked with the release time of the second event, the list starts
    // at the third.
    EXPECT_EQ(pluck(events(all[1]["releaseTime"]), "title"), pluck(all, "title").mid(2));
    EXPECT_EQ(pluck(call("getSixEvent", {demo::olderBabyId}), "isJoin"), QStringList(4, "false"));
}

TEST_F(EventServiceTest, ABabyJoinsOnceAndOnlyBeforeTheEnd) {
    const Value joined = join(events()[0]);
    EXPECT_EQ(joined["bname"], "豆豆");
    EXPECT_EQ(joined["signup_date"].toDate(), now());
    EXPECT_TRUE(joined["birthday"].isDate());
    // The first null is due to the baby having joined already, the second to the event at index 3
    // having ended.
    EXPECT_TRUE(join(events()[0]).isNull());
    EXPECT_TRUE(join(events()[3]).isNull());

    EXPECT_EQ(keysOf(events()[0], {"isJoin", "joinNum"}), R"({"isJoin":true,"joinNum":1})");
    // The telephone was given on joining but must not be passed on with the list of babies.
    EXPECT_FALSE(events()[0]["joinBabys"][0].has("telephone"));
}

TEST_F(EventServiceTest, AFullEventTakesNoMoreBabies) {
    const Value event = events()[0];
    // The recursion counts from 1 up to and including the limit and signs up as many invented
    // babies, with ids from 1001 on. The event is then exactly full, so the next one is refused.
    server.sql(R"(
        WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?)
        INSERT INTO signups (event_id, baby_id, signup_date) SELECT ?, 1000 + i, ? FROM n)",
               {standin::kMostSignups, event["event_id"], now()});
    EXPECT_TRUE(join(event).isNull());
}

}  // namespace
}  // namespace test
