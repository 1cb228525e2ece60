/*
 * Exercises the HTTP side of the server: uploads with a token, quotas, thumbnails, downloads by id
 * or path, and byte ranges. The fixture builds raw requests and checks status and body. An upload
 * is accepted from a logged-in user or from a client that has passed the test of its phone, which
 * the session cookie tells apart. Time and quota are set by the fixture, so that a day can pass
 * and a quota be filled at once. Two tests run requests in parallel to see what happens when
 * memory or places run short.
 */
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <atomic>
#include <chrono>
#include <future>
#include <optional>
#include <set>
#include <thread>
#include <vector>

#include "platform/value/json.h"
#include "server/files/demo_files.h"
#include "server/model/passwords.h"
#include "support/printers.h"
#include "support/server/hold.h"
#include "support/server/test_server.h"

namespace test {
namespace {

using standin::demo::fileId;
using standin::demo::readFile;

class ServerFiles : public testing::Test {
protected:
    wire::Message get(const QByteArray& target, const QByteArrayList& headers = {}) {
        return server.exchange(wire::request("GET", target, {}, headers));
    }

    wire::Message postDownload(const QByteArray& form) {
        // The form is sent as it is given, so callers encode their values themselves.
        return server.exchange(wire::request("POST", "/download?uid=0.5", form + "&loginuid=null",
                                             {"Content-Type: application/x-www-form-urlencoded"}));
    }

    /// Through the front, which records it, with the cookies of the server's calls unless others are given.
    wire::Message upload(const QByteArray& bytes, const QString& token, const QByteArray& key = {},
                         const std::optional<QByteArray>& cookie = {}) {
        // Writes one section of the multipart body. The disposition is passed with its quotes,
        // which lets the file's section add a filename.
        const auto part = [](const QByteArray& disposition, const QByteArray& content) {
            return "--edge\r\nContent-Disposition: form-data; name=" + disposition + "\r\n\r\n" + content +
                   "\r\n";
        };
        const QByteArray form = part("\"token\"", token.toUtf8()) +
                                (key.isEmpty() ? "" : part("\"key\"", key)) +
                                part(R"("file"; filename="test")", bytes) + "--edge--\r\n";
        QByteArrayList headers{"Content-Type: multipart/form-data; boundary=edge"};
        // An empty cookie, given or from the session, sends no Cookie header at all.
        if (const QByteArray cookies = cookie.value_or(server.sessionCookie()); !cookies.isEmpty()) {
            headers.append("Cookie: " + cookies);
        }
        return wire::exchange(server.port(), wire::request("POST", "/", form, headers));
    }

    QByteArray uploadedPath(const QByteArray& bytes) {
        // Uploads without a key and turns the key from the JSON answer into the path under which
        // the file is served.
        return '/' + platform::json::parse(upload(bytes, server.uploadToken()).body)
                         .value()["key"]
                         .toString()
                         .toUtf8();
    }

    /// Logs out and passes the test of the phone's code, as a registration begins. Answers the cookies that
    /// the client then holds.
    QByteArray passTestOf(const QString& phone) {
        server.logOut();
        server.call(kValidateCode, "sendCode", {phone, true});
        // The code is the one that the server just sent, so sendCode has to come first. The cookie
        // returned afterwards is what lets an upload through before there is a user.
        EXPECT_EQ(server.call(kValidateCode, "testCode", {phone, server.lastSmsCode()}), true);
        return server.sessionCookie();
    }

    QString registration(const QString& phone, const QString& portrait) {
        // Answers empty text on success. It runs in the current session, so passTestOf for the
        // same phone has to come before it.
        return server
            .call("kelo.yumo.user.UserService", "register",
                  {phone, standin::md5("secret"), "果果", "2025-06-01", 1, 2, portrait})
            .toString();
    }

    static constexpr const char* kValidateCode = "kelo.yumo.code.ValidateCode";
    // Small enough for the tests to fill it with a few uploads.
    static constexpr qsizetype kQuota = 64 * 1024;

    // Declared before the server, whose clock reads it: members are built in this order and
    // destroyed in reverse. Being atomic, it can be moved by a test while another thread reads it.
    std::atomic<double> nowMs = platform::Value(demo::startTime()).toNumber();
    TestServer server{[this] { return nowMs.load(); },
                      [](standin::Options& options) { options.pictureQuota = kQuota; }};
};

TEST_F(ServerFiles, AnUploadIsServedUnderANewKey) {
    // Contains a zero byte, a line break and two dashes, which a careless multipart parser would
    // take for an end. The length is given because the text would otherwise stop at the leading
    // zero.
    const QByteArray bytes("\0\r\n--bytes", 10);
    const QByteArray path = uploadedPath(bytes);
    EXPECT_EQ(server.uploads().at(0).formPart("file"), bytes);
    EXPECT_NE(uploadedPath("other"), path);
    EXPECT_EQ(get(path).body, bytes);
    EXPECT_EQ(get("/unknown").status(), 404);
}

TEST_F(ServerFiles, UploadsNeedTheTokenAndCannotReplaceAPicture) {
    // No token, a wrong one, and the right one with its last character replaced: a near match is
    // refused like the others.
    for (const QString& token : {QString(), QString("wrong"), server.uploadToken().chopped(1) + '!'}) {
        EXPECT_EQ(upload("bytes", token, "name").status(), 401);
    }
    EXPECT_EQ(get("/name").status(), 404);
    EXPECT_EQ(upload("", server.uploadToken()).status(), 400);

    EXPECT_EQ(upload("first", server.uploadToken(), "name").body, R"({"key":"name"})");
    EXPECT_EQ(upload("second", server.uploadToken(), "name").status(), 409);
    // The keys of the demo pictures are taken too, although the table of pictures has no row for
    // them.
    EXPECT_EQ(upload("second", server.uploadToken(), "demo-baby-1").status(), 409);
    EXPECT_EQ(get("/name").body, "first");
    EXPECT_EQ(server.sql("SELECT key FROM pictures").size(), 1) << "nothing is left of a refusal";
}

TEST_F(ServerFiles, EachUserKeepsPicturesUpToAQuota) {
    const QString token = server.uploadToken();
    // Kept for the calls below, so that they count towards the same user.
    const QByteArray user = server.sessionCookie();
    // Keys count with the files: "full" and "over" are four bytes each.
    EXPECT_EQ(upload(QByteArray(kQuota - 10, 'a'), token, "full", user).status(), 200);
    // The first upload took kQuota - 10 + 4 bytes and left 6. This one needs 3 + 4 = 7 and is
    // refused; the next needs 1 + 1 = 2 and fits.
    EXPECT_EQ(upload("bcd", token, "over", user).status(), 413);
    EXPECT_EQ(get("/over").status(), 404);
    EXPECT_EQ(upload("b", token, "k", user).status(), 200);
    EXPECT_EQ(upload("b", token, QByteArray(kQuota, 'k'), user).status(), 413) << "a key as a file";

    server.login(demo::otherPhone);
    EXPECT_EQ(upload("d", token).status(), 200) << "each user has a quota of his own";
    // The rows are full, k and the picture of the other user.
    EXPECT_EQ(server.sql("SELECT key FROM pictures").size(), 3);
}

TEST_F(ServerFiles, BeforeALoginEachRegistrationHasAPartOfTheAllowance) {
    // The token outlives the logout. The refusals below are therefore 403, for the missing pass,
    // and not the 401 of a wrong token.
    const QString token = server.uploadToken();
    server.logOut();
    EXPECT_EQ(upload("bytes", token, "stranger").status(), 403) << "with nothing but the token";
    EXPECT_EQ(upload("bytes", token, "forged", "yumodo_registration=made-up").status(), 403);

    // A sixteenth of 64 KiB is 4096 bytes. The first picture takes 4088 and its key 8, which fills
    // the part exactly, so one more byte is refused.
    constexpr qsizetype kPart = kQuota / 16;
    QByteArray pass = passTestOf("13700000000");
    // Keys count with the files: "portrait" has eight bytes.
    EXPECT_EQ(upload(QByteArray(kPart - 8, 'p'), token, "portrait", pass).status(), 200);
    EXPECT_EQ(upload("x", token, "next", pass).status(), 413) << "one client fills its part alone";
    // The registration names the picture as its portrait, which moves it to the new user and ends
    // the pass.
    EXPECT_EQ(registration("13700000000", "portrait"), "");
    EXPECT_EQ(upload("x", token, "next", pass).status(), 403) << "the pass served its registration";

    // Each picture takes 4090 + 6 = 4096 bytes, so sixteen fill the 64 KiB and the seventeenth is
    // refused. If the portrait from above still counted, the sixteenth would already fail.
    for (int phone = 1; phone <= 17; ++phone) {
        pass = passTestOf(QString("137000000%1").arg(phone, 2, 10, QChar('0')));
        EXPECT_EQ(upload(QByteArray(kPart - 6, 'p'), token,
                         QString("part%1").arg(phone, 2, 10, QChar('0')).toUtf8(), pass)
                      .status(),
                  phone <= 16 ? 200 : 413)
            << phone << ": the portrait of a registration is the user's";
    }
}

TEST_F(ServerFiles, APictureThatNoRegistrationTakesOverGoesAfterADay) {
    const QString token = server.uploadToken();
    // Put into the store directly and without a time, so the age limit below cannot apply to it.
    const QString fromBefore = server.store("stored before pictures had times");
    const QByteArray pass = passTestOf("13700000000");
    EXPECT_EQ(upload("kept", token, "kept", pass).status(), 200);
    EXPECT_EQ(upload("left", token, "left", pass).status(), 200);
    // Takes over "kept" alone; "left" stays without a user although it came from the same client.
    EXPECT_EQ(registration("13700000000", "kept"), "");

    // After 23 hours "left" is still there. Two hours later it is 25 hours old and gone, while
    // "next", then 2 hours old, remains.
    nowMs = nowMs + 23 * 3600 * 1000.0;
    EXPECT_EQ(upload("next", token, "next", passTestOf("13700000001")).status(), 200);
    EXPECT_EQ(get("/left").status(), 200);
    nowMs = nowMs + 2 * 3600 * 1000.0;
    EXPECT_EQ(upload("last", token, "last", passTestOf("13700000002")).status(), 200);
    EXPECT_EQ(get("/left").status(), 404);
    EXPECT_EQ(get("/next").status(), 200);
    EXPECT_EQ(get("/kept").status(), 200);
    EXPECT_EQ(get("/" + fromBefore.toUtf8()).status(), 200) << "a record may show it";
}

QByteArray encoded(const QImage& picture, const char* format) {
    QBuffer file;
    // save opens the buffer itself, since it is not open yet.
    picture.save(&file, format);
    return file.data();
}

TEST_F(ServerFiles, AThumbnailIsCutFromTheMiddle) {
    QImage picture(300, 100, QImage::Format_ARGB32);
    picture.fill(Qt::red);
    // Runs through a square of 100 by 100 pixels row by row and paints it blue, from column 100 to
    // 199, in the middle of the red.
    for (int pixel = 0; pixel < 100 * 100; ++pixel)
        picture.setPixelColor(100 + pixel % 100, pixel / 100, Qt::blue);
    // Leaves room for the small changes of colour that JPEG makes.
    const auto isBlue = [](QColor colour) { return colour.blue() > 200 && colour.red() < 60; };
    // The one is decoded whole, the other only in the part and at a fraction of the size.
    for (const char* format : {"PNG", "JPEG"}) {
        SCOPED_TRACE(format);
        const QByteArray path = uploadedPath(encoded(picture, format));
        // At 40 to 50, the largest part of a picture 300 by 100 is 80 by 100, columns 110 to 189.
        // That lies within the blue, so both opposite corners must be blue.
        const QImage thumbnail = QImage::fromData(get(path + "?imageView2/1/w/40/h/50").body);
        ASSERT_EQ(thumbnail.size(), QSize(40, 50));
        EXPECT_TRUE(isBlue(thumbnail.pixelColor(0, 0)));
        EXPECT_TRUE(isBlue(thumbnail.pixelColor(39, 49)));

        // Never larger than the picture, in the proportions asked for.
        EXPECT_EQ(QImage::fromData(get(path + "?imageView2/1/w/4096/h/4096").body).size(), QSize(100, 100));
        // The proportion 6 to 1 on a width of 300 allows a height of 50, so the answer is 300 by
        // 50 and is not enlarged to 600 by 100.
        EXPECT_EQ(QImage::fromData(get(path + "?imageView2/1/w/600/h/100").body).size(), QSize(300, 50));

        // A zero, a size beyond the limit and a size that is no number are answered as bad
        // requests.
        for (const char* size : {"w/0/h/50", "w/99999/h/99999", "w/x/h/50"}) {
            EXPECT_EQ(get(path + "?imageView2/1/" + size).status(), 400) << size;
        }
    }
    EXPECT_EQ(QImage::fromData(get("/demo-photo-park?imageView2/1/w/200/h/200").body).size(),
              QSize(200, 200));
    EXPECT_EQ(get(uploadedPath("no picture") + "?imageView2/1/w/40/h/50").status(), 400);
}

TEST_F(ServerFiles, APictureOfMorePixelsThanAPhoneTakesIsNotDecoded) {
    // Its file is small, and decoded it would be vast.
    QImage picture(8000, 7000, QImage::Format_Mono);
    // One bit per pixel and a single colour compress well, yet the picture has 56 million pixels.
    picture.fill(1);
    const QByteArray path = uploadedPath(encoded(picture, "PNG"));
    EXPECT_EQ(get(path + "?imageView2/1/w/200/h/200").status(), 413);
    EXPECT_EQ(get(path).status(), 200) << "the file itself is served";
}

TEST_F(ServerFiles, AThumbnailThatWaitsTooLongForRoomIsRefused) {
    // Decoded and scaled, it takes more than half of the memory of the thumbnails, so they are made one at a
    // time.
    QImage picture(5000, 5000, QImage::Format_RGB32);
    picture.fill(Qt::darkGray);
    const QByteArray vast =
        "/" + server.store(encoded(picture, "PNG")).toUtf8() + "?imageView2/1/w/100/h/100";
    std::vector<std::future<int>> answers;
    for (int client = 0; client < 48; ++client) {
        // The tasks refer to vast and to the server. Both outlive them, because the futures are
        // read below and those of std::async also wait when they are destroyed.
        answers.push_back(std::async(std::launch::async, [&] { return get(vast).status(); }));
    }
    // Beside them, a small picture finds room.
    EXPECT_EQ(get("/demo-photo-park?imageView2/1/w/200/h/200").status(), 200);
    // How many are served depends on the speed of the machine, so the test asks for at least one
    // of each status and not for exact counts.
    std::multiset<int> statuses;
    for (auto& answer : answers) statuses.insert(answer.get());
    EXPECT_GE(statuses.count(200), 1);
    EXPECT_GE(statuses.count(503), 1) << "together they take far longer than a thumbnail may wait";
}

TEST(LargePictures, AreFetchedAFewAtATimeSoThatCallsNeedNotWait) {
    // Declared before the server, which uses its hook, and so destroyed after it.
    Hold reads;
    TestServer server({}, [&](standin::Options& options) { options.hooks.largeRead = reads.hook(); });
    const QByteArray picture(15 * 1024 * 1024, 'p');
    const wire::Message fetch = wire::request("GET", '/' + server.store(picture).toUtf8());
    // The gate has to be closed before the fetches start, or they could finish without being held.
    reads.close(2);
    std::vector<std::future<wire::Message>> held;
    for (int client = 0; client < 2; ++client) {
        held.push_back(std::async(std::launch::async, [&] { return server.exchange(fetch); }));
    }
    // Both reads must be under way before the third fetch, which might otherwise take one of their
    // places.
    ASSERT_TRUE(reads.waitUntilHeld(2));

    // While two are being read, a call is answered, and a third picture waits at the gate until it gives up.
    EXPECT_EQ(server.call("kelo.yumo.user.UserService", "getAgePeriod", {}).size(), 10);
    EXPECT_EQ(server.exchange(fetch).status(), 503);
    EXPECT_TRUE(reads.isHolding()) << "the call or the third picture waited for the reads";
    // The answers below cannot arrive until the gate is open, so this has to come first.
    reads.open();
    for (auto& answer : held) EXPECT_EQ(answer.get().body, picture);
    EXPECT_EQ(server.exchange(fetch).body, picture) << "the reads leave nothing behind them";
}

TEST_F(ServerFiles, EveryDemoFileDownloadsByIdAndByPath) {
    // The ids run from 1 without a gap, with clip.mp4 as the last one tested. The file by id,
    // through POST, must equal the file by its name, through GET.
    for (int id = 1; id <= fileId("clip.mp4"); ++id) {
        const QByteArray name = standin::demo::nameOfId(id).toUtf8();
        const wire::Message byId = postDownload("kuid=" + QByteArray::number(id));
        EXPECT_EQ(byId.status(), 200) << name.data();
        EXPECT_EQ(get("/download?uid=1&loginuid=null&path=" + name).body, byId.body);
    }
    // The path is encoded twice: decoding the form turns %252E into %2E, and a second decoding
    // gives the dot.
    EXPECT_EQ(postDownload("path=clip%252Emp4").header("Content-Type"), "video/mp4");
    EXPECT_EQ(postDownload("kuid=0").status(), 404);
    EXPECT_EQ(get("/yumo_member/2.png").body, readFile("teacher-2"));
    EXPECT_EQ(get("/yumo_member/99.png").status(), 404);
}

TEST_F(ServerFiles, DownloadsComeInRanges) {
    const QByteArray video = readFile("clip.mp4");
    const qsizetype size = video.size();
    const auto ranged = [&](const QByteArray& range) {
        return get("/download?path=clip.mp4", {"Range: bytes=" + range});
    };
    // Each case has the range and its first and last byte. "-5" means the last five bytes, and an
    // end beyond the file is cut to size - 1.
    const std::tuple<const char*, qsizetype, qsizetype> cases[] = {
        {"4-7", 4, 7}, {"10-", 10, size - 1}, {"-5", size - 5, size - 1}, {"10-999999999", 10, size - 1}};
    for (const auto& [range, first, last] : cases) {
        const wire::Message response = ranged(range);
        EXPECT_EQ(response.status(), 206) << range;
        EXPECT_EQ(response.header("Content-Range"),
                  QString("bytes %1-%2/%3").arg(first).arg(last).arg(size).toUtf8());
        EXPECT_EQ(response.body, video.mid(first, last - first + 1));
    }
    // The last byte has the index size - 1, so a range that starts at size holds nothing and is
    // answered with 416.
    EXPECT_EQ(ranged(QByteArray::number(size) + '-').status(), 416);
}

TEST_F(ServerFiles, NoKeyOrPathReachesAnotherFile) {
    // The targets name files outside the served ones directly, through parent folders,
    // percent-encoded and with a zero byte; the answer is the same 404 as for an unknown key.
    for (const char* target : {"/client.ini", "/records.sqlite", "/../../../../etc/passwd", "//etc/passwd",
                               "/%2e%2e%2fCMakeCache.txt", "/demo-../CMakeCache.txt",
                               "/download?path=../CMakeCache.txt", "/download?path=/etc/passwd",
                               "/download?path=client.ini", "/yumo_member/../../CMakeCache.txt%00.png"}) {
        EXPECT_EQ(get(target).status(), 404) << target;
    }
    EXPECT_EQ(postDownload("path=..%252FCMakeCache.txt").status(), 404);

    // A key is a name in the table of pictures and is stored just as it was sent, dots and slash
    // included.
    EXPECT_EQ(upload("bytes", server.uploadToken(), "../escaped").status(), 200);
    EXPECT_EQ(server.sql("SELECT key FROM pictures")[0]["key"], "../escaped");
}

}  // namespace
}  // namespace test
