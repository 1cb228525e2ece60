/*
 * Tests the server inside the test's own process, from refused calls and bad HTTP bodies to many
 * calls at once, slow clients and data folders of older layouts. The tests on `StandInTest` use
 * the fixture's demo server and mix service calls with plain SQL on the same database.
 * `SlowClients` and the folder test build servers with options of their own. Work that must
 * overlap runs through `std::async` or a thread, while the folder test ends one server before the
 * next opens the same records.
 */
#include <QDir>
#include <QSet>
#include <QTemporaryDir>
#include <chrono>
#include <future>
#include <thread>

#include "platform/amf3/amf3.h"
#include "platform/value/number.h"
#include "server/http/http_server.h"
#include "server/model/passwords.h"
#include "server/model/secrets.h"
#include "server/model/sms_codes.h"
#include "server/service_test.h"
#include "server/store/database.h"

namespace test {
namespace {

constexpr const char* kUserService = "kelo.yumo.user.UserService";

class StandInTest : public ServiceTest {
protected:
    StandInTest() : ServiceTest(kUserService) {}

    // Sends the body as it stands, so it can be one that is no method call at all.
    int statusOfPost(const QByteArray& body, const QByteArrayList& headers = {}) {
        return server.exchange(wire::request("POST", "/amf3", body, headers)).status();
    }
};

TEST_F(StandInTest, BadCallsGetAnErrorReply) {
    EXPECT_EQ(refusal("noSuchMethod"), "找不到方法：kelo.yumo.user.UserService:noSuchMethod");
    EXPECT_TRUE(server.reply("kelo.yumo.Other", "getAgePeriod").has("error"));
    EXPECT_EQ(refusal("setUserDefaultBaby", {1}), "参数个数错误");
    EXPECT_EQ(refusal("setUserDefaultBaby", {1, 2, 3}), "参数个数错误");
    // 4294967297 is 2^32 + 1, which would pass for user 1 if it were cut to 32 bits. Nor may 1.5
    // or true be turned into 1.
    for (const Value& id : Array{nullptr, "", "one", 1.5, 4294967297.0, platform::kNaN, true, Record()}) {
        EXPECT_EQ(refusal("setUserDefaultBaby", {id, 2}), "参数错误") << id.textForm().toStdString();
    }
    EXPECT_EQ(call("setUserDefaultBaby", {"1", 2}), true);
    // Among them are a day that February lacks, an hour past 23, and 1e300 milliseconds, which is
    // beyond any date.
    for (const Value& date : Array{"2026-02-30", "2026-02-01 25:00", "", 5, Value::fromEpochMs(1e300)}) {
        EXPECT_EQ(refusal("addBaby", {1, "果果", date, 1, 1, ""}), "日期格式错误");
    }
}

TEST_F(StandInTest, AFailedCallChangesNothing) {
    // The relation is saved first, and then saving the name fails.
    server.sql("CREATE TRIGGER failing BEFORE UPDATE ON babies BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    // ABORT undoes only the statement that failed, so SQLite alone would keep the relation 5
    // written before it. The old 1 is still there only if the whole call is rolled back.
    const Record changes{{"uid", demo::userId}, {"id", demo::babyId}, {"relation_id", 5}, {"bname", "毛毛"}};
    EXPECT_EQ(refusal("saveBabyInfo", {changes}), "服务器内部错误");
    EXPECT_EQ(server.login()["babys"][0]["relation_id"], 1);
}

TEST_F(StandInTest, KeepsServingAfterBadBodies) {
    EXPECT_EQ(statusOfPost(""), 400);
    EXPECT_EQ(statusOfPost("garbage"), 400);
    EXPECT_EQ(statusOfPost(platform::amf3::encode(5)), 400);
    EXPECT_EQ(statusOfPost("garbage", {"Content-Type: multipart/form-data; boundary=b"}), 400);
    // One byte above the limit, the smallest body that is too large.
    EXPECT_EQ(statusOfPost(QByteArray(standin::HttpServer::kLargestBody + 1, 'x')), 413);

    // An HTTP client may well give a body of unknown type this one.
    const QByteArray longCall = wire::remoteCall(kUserService, "getDic", {QString(20000, 'x')}).body;
    EXPECT_EQ(statusOfPost(longCall, {"Content-Type: application/x-www-form-urlencoded"}), 200);
}

TEST_F(StandInTest, ServesManyCallsAtOnce) {
    const int measured = server.sql("SELECT COUNT(*) AS n FROM measurements")[0]["n"].toInt();
    std::vector<std::future<Value>> replies(30);
    // All thirty send the same arguments, so each must still get a record of its own. Two calls
    // given one id would leave the set smaller than 30, and a lost write would show in the count.
    for (auto& reply : replies) {
        reply = std::async(std::launch::async, [this] {
            return server.call("kelo.yumo.health.HealthService", "addHeightWeightRecord",
                               {demo::userId, demo::babyId, 1, 75, "2026-03-11 00:00:00", "2025-01-05"});
        });
    }
    QSet<int> ids;
    for (auto& reply : replies) ids.insert(reply.get()["id"].toInt());
    EXPECT_EQ(ids.size(), 30);
    EXPECT_EQ(server.sql("SELECT COUNT(*) AS n FROM measurements")[0]["n"].toInt(), measured + 30);
}

TEST_F(StandInTest, ColumnsReadBackAsTheirDeclaredTypes) {
    // SQLite has no storage class for dates, booleans or AMF, so the declared type of the column
    // has to tell which value to make on reading.
    server.sql("CREATE TABLE samples (day DATETIME, flag BOOLEAN, content AMF, phone TEXT, height REAL)");
    server.sql("INSERT INTO samples VALUES (?, ?, ?, ?, ?)",
               {now(), true, List(Array{"a"}), 13800138000LL, 78.5});
    // An expression such as MAX(day) has no declared type, so its alias carries one:
    // "latest:DATETIME" comes back as a date under the key `latest`.
    const Value row = server.sql(R"(SELECT *, MAX(day) AS "latest:DATETIME" FROM samples)")[0];
    EXPECT_EQ(row["day"].toDate(), now());
    EXPECT_EQ(row["latest"].toDate(), now());
    EXPECT_EQ(row["flag"], true);
    EXPECT_TRUE(row["content"].isList());
    EXPECT_EQ(row["phone"], "13800138000");
    EXPECT_EQ(row["height"], 78.5);
}

using std::chrono::milliseconds;

/// Takes the records of the demo world back to what a version that had made `changes` of their layout
/// kept, with a code that is out and a test that has passed, of two other phones.
void makeOlder(const QString& dataDir, int changes, const QByteArray& pass) {
    standin::Database db(QDir(dataDir).filePath("records.sqlite"));
    db.transact([&] {
        // This layout replaces the present table for every version; those below 4 lose it again
        // further down.
        db.runScript(R"(
            DROP TABLE sms_codes;
            CREATE TABLE sms_codes (
                phone TEXT PRIMARY KEY, code TEXT NOT NULL, expires DATETIME NOT NULL,
                wrong_tries INTEGER NOT NULL DEFAULT 0, pass_hash TEXT, passed_at DATETIME))");
        const QDateTime soon = demo::startTime().addSecs(60);
        db.run("INSERT INTO sms_codes (phone, code, expires) VALUES ('13700000001', '123456', ?)", {soon});
        // Only the hash of the pass is stored. The test later sends the pass itself in a cookie.
        db.run("INSERT INTO sms_codes VALUES ('13700000002', '654321', ?, 0, ?, ?)",
               {soon, QString(standin::tokenHash(pass)), demo::startTime()});
        // Made at every start, whatever the version, once they had come.
        if (changes < 4) db.runScript("DROP TABLE sessions; DROP TABLE sms_codes; DROP TABLE sms_sends");
        // The conditions add up: 4 takes none of the steps, 3 only the one above, 2 this one as
        // well, and 1 all three.
        if (changes < 3)
            db.runScript(
                "ALTER TABLE pictures DROP COLUMN uploaded_at; ALTER TABLE pictures DROP COLUMN pass_hash");
        // The first of them had only the accounts.
        if (changes < 2) {
            // The index goes first, as SQLite refuses to drop a column that an index uses.
            db.runScript(R"(
                DROP INDEX pictures_by_user; ALTER TABLE pictures DROP COLUMN user_id;
                DROP TABLE diaries; DROP TABLE comments)");
        }
        db.runScript(QString("PRAGMA user_version = %1").arg(changes).toUtf8().constData());
    });
}

TEST(StandInRecords, AnOlderDataFolderIsBroughtUpToDate) {
    const QByteArray pass = "a-pass-of-the-version-before";
    for (int changes = 1; changes <= 4; ++changes) {
        SCOPED_TRACE(changes);
        const QTemporaryDir folder;
        const auto inFolder = [&](standin::Options& options) { options.dataDir = folder.path(); };
        // This server is a temporary and gone at the end of the statement, before `makeOlder`
        // opens its file. The added baby is the third, which a demo world made afresh would not
        // have.
        TestServer(nullptr, inFolder)
            .call(kUserService, "addBaby", {demo::userId, "果果", "2026-02-01", 1, 1, ""});
        makeOlder(folder.path(), changes, pass);

        TestServer server(nullptr, inFolder);
        EXPECT_EQ(server.sql("PRAGMA user_version")[0]["user_version"], 5);
        EXPECT_EQ(server.login()["babys"].size(), 3) << "the records kept";
        // Storing a picture and listing comments touch tables that `makeOlder` has cut down or
        // dropped.
        EXPECT_FALSE(server.store("picture").isEmpty());
        EXPECT_TRUE(server.call("kelo.yumo.comment.CommentService", "getComments", {1}).isList());
        const auto registerWith = [&](const QString& phone, const QByteArray& cookie) {
            wire::Message request = wire::remoteCall(
                kUserService, "register", {phone, standin::md5("mine"), "果果", "2025-06-01", 1, 2, ""});
            request.head += "\r\nCookie: " + cookie;
            return platform::amf3::decode(server.exchange(request).body).value()["data"];
        };
        const QByteArray passCookie = QByteArray(standin::SmsCodes::kPassCookie) + "=" + pass;
        // Below 4 there was no table left to hold the pass, so the phone must be tested again.
        // From 4 it is carried over.
        EXPECT_EQ(registerWith("13700000002", passCookie), changes < 4 ? "请先验证手机号！" : "")
            << "a test passed before goes on";
        // No client asked for a code that was out before, so none may try it.
        EXPECT_EQ(server.call("kelo.yumo.code.ValidateCode", "testCode", {"13700000001", "123456"}), false);
    }
    const QTemporaryDir newer;
    const auto inNewer = [&](standin::Options& options) { options.dataDir = newer.path(); };
    // One above the 5 that an updated folder gets, so the next start on it must fail.
    TestServer(nullptr, inNewer).sql("PRAGMA user_version = 6");
    EXPECT_ANY_THROW(TestServer(nullptr, inNewer)) << "a folder of a newer version";
}

class SlowClients : public testing::Test {
protected:
    static Value getAgePeriod(TestServer& server) { return server.call(kUserService, "getAgePeriod"); }

    /// Clients that have begun a request and send no more of it.
    static std::vector<std::unique_ptr<wire::Socket>> connect(TestServer& server, int count) {
        std::vector<std::unique_ptr<wire::Socket>> slow;
        for (int client = 0; client < count; ++client) {
            slow.push_back(std::make_unique<wire::Socket>(wire::Socket::connectTo(server.standInPort())));
            // The blank line that ends a head never comes, so the request stays unfinished.
            slow.back()->write("POST /amf3 HTTP/1.1\r\n");
        }
        return slow;
    }
};

TEST_F(SlowClients, KeepNoOneWaiting) {
    // So long that the slow clients are cut off only once the calls have waited for them.
    TestServer server({}, [](standin::Options& options) { options.requestMs = 60'000; });
    const std::vector<std::unique_ptr<wire::Socket>> slow = connect(server, 32);
    std::vector<std::future<Value>> quick(5);
    for (auto& call : quick) call = std::async(std::launch::async, [&] { return getAgePeriod(server); });
    for (auto& call : quick) EXPECT_TRUE(call.get().isList());
    // Slow clients that are still untouched show that the quick calls ran beside them, not after
    // they were cut off. That holds only if they are looked at after the answers.
    for (const auto& client : slow)
        EXPECT_FALSE(client->hasBytes()) << "cut off before the calls were answered";
}

TEST_F(SlowClients, AreCutOffHoweverTheyTrickle) {
    constexpr milliseconds kTrickle{10};
    TestServer server({}, [](standin::Options& options) { options.requestMs = 300; });
    const std::vector<std::unique_ptr<wire::Socket>> slow = connect(server, 32);
    // Half of them send a header line now and then, until they are cut off. Were each line to buy time, their
    // heads would grow until they were refused as too large.
    std::thread trickle([&] {
        for (;;) {
            const wire::Socket* firstOpen = nullptr;
            // Every second client, so 16 of the 32. The others stay silent and must be cut off
            // just the same.
            for (std::size_t client = 0; client < slow.size(); client += 2) {
                if (slow[client]->hasBytes()) continue;
                slow[client]->write("X-Slow: 1\r\n");
                if (!firstOpen) firstOpen = slow[client].get();
            }
            if (!firstOpen) return;
            // Sets the pace at about one line for each client in 10 ms, but wakes sooner when this
            // client is cut off. In the 300 ms allowed that makes some thirty lines of 11 bytes.
            firstOpen->waitForBytes(kTrickle);
        }
    });
    for (const auto& client : slow) {
        // No answer means that the connection was closed without one, which is accepted like a
        // 400. The failure text may read `answer`, since the check fails only when there is one.
        const std::optional<wire::Message> answer = client->read();
        EXPECT_TRUE(!answer || answer->status() == 400) << answer->head.toStdString();
    }
    // The thread uses `slow` until each trickling client is cut off, and destroying it without a
    // join would end the program.
    trickle.join();
}

TEST_F(StandInTest, TheListsOfDiariesWhoseCommentsAreAskedForAreBounded) {
    // How long the longest of them keeps a quick call waiting is measured in the benchmarks.
    constexpr const char* kCommentService = "kelo.yumo.comment.CommentService";
    server.sql(R"(
        WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 5)
        INSERT INTO comments (diary_id, parent_id, user_id, baby_id, content, dateline)
        SELECT 1, 0, 1, 1, '评论', ? FROM n)",
               {demo::startTime()});
    const auto comments = [&](const Array& diaryIds) {
        return server.reply(kCommentService, "getComments", {List(diaryIds), "2026-03-12 00:00:00"});
    };
    // Repeats count towards the bound, as all of these ids are 1. It lies below 20,000 and not
    // below the 100 that are accepted further down.
    EXPECT_EQ(comments(Array(std::vector<Value>(20'000, 1)))["error"], "参数错误");
    const Value once = comments(Array{1})["data"];
    EXPECT_GE(once.size(), 5);
    EXPECT_EQ(comments(Array(std::vector<Value>(100, 1)))["data"].size(), once.size()) << "each diary once";
}

TEST_F(StandInTest, ALoginHashesWithoutHoldingOtherCalls) {
    // An unknown phone's login hashes as well, so that it takes as long as a wrong password.
    for (const char* phone : {demo::phone, "13700000000"}) {
        // Closed anew in each round, because the round before ended with the hold open.
        hashing.close();
        // On a thread of its own, as the login does not return while its hash is held.
        std::future<Value> login =
            std::async(std::launch::async, [&] { return server.login(phone, "wrong"); });
        ASSERT_TRUE(hashing.waitUntilHeld()) << phone;
        for (int call = 0; call < 3; ++call) EXPECT_TRUE(server.call(kUserService, "getAgePeriod").isList());
        EXPECT_TRUE(hashing.isHolding()) << "the calls waited for the login's hash";
        // Has to come before `get()`, which would otherwise wait for a login that cannot finish.
        hashing.open();
        EXPECT_TRUE(login.get().isNull());
    }
}

}  // namespace
}  // namespace test
