#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <algorithm>
#include <atomic>
#include <future>
#include <memory>
#include <stdexcept>
#include <thread>

#include "measures.h"
#include "platform/amf3/amf3.h"
#include "server/model/passwords.h"
#include "support/platform/hostile_pictures.h"
#include "support/server/test_server.h"

namespace bench {
namespace {

namespace wire = test::wire;

constexpr int kPatienceMs = 60'000;
constexpr double kBytesPerMiB = 1024.0 * 1024.0;
/// A picture of few bytes and many pixels, as a stranger may upload, and thumbnails asked of it at once.
constexpr int kPictureSide = 5500;
constexpr int kClients = 4;
/// Thumbnail requests at once of one picture, as many as connections are served at once with room to spare.
constexpr int kCrowd = 900;
/// Connections that one local program opens and keeps without a word, many times the threads that serve
/// connections.
constexpr int kIdleConnections = 8000;
/// The app gives a reply up after so long.
constexpr double kAppTimeoutSeconds = 30;

/// `yumodo-server` as a process of its own, in a fresh data folder, logged in as the demo user.
class StandInProcess {
public:
    explicit StandInProcess(const QString& programFolder) {
        process_.start(programFolder + "/yumodo-server",
                       {"--data-dir", folder_.filePath("data"), "--port", "0"});
        while (!process_.canReadLine() && process_.waitForReadyRead(kPatienceMs)) continue;
        if (!process_.canReadLine()) throw std::runtime_error("the stand-in did not start");
        const QSettings settings(folder_.filePath("data/client.ini"), QSettings::IniFormat);
        port_ = settings.value("server/address").toString().section(':', 1).toInt();
        uploadToken_ = settings.value("cloud/uploadToken").toByteArray();
        logIn(settings.value("server/passwordSalt").toString());
    }
    ~StandInProcess() {
        process_.kill();
        process_.waitForFinished(kPatienceMs);
    }
    StandInProcess(const StandInProcess&) = delete;
    StandInProcess& operator=(const StandInProcess&) = delete;

    int port() const { return port_; }

    void upload(const QByteArray& key, const QByteArray& file) const {
        const QByteArray form =
            "--edge\r\nContent-Disposition: form-data; name=\"token\"\r\n\r\n" + uploadToken_ +
            "\r\n--edge\r\nContent-Disposition: form-data; name=\"key\"\r\n\r\n" + key +
            "\r\n--edge\r\nContent-Disposition: form-data; name=\"file\"; filename=\"p\"\r\n\r\n" + file +
            "\r\n--edge--\r\n";
        const wire::Message request = wire::request(
            "POST", "/", form, {"Content-Type: multipart/form-data; boundary=edge", "Cookie: " + session_});
        if (wire::exchange(port_, request).status() != 200)
            throw std::runtime_error("the upload of " + key.toStdString() + " failed");
    }

    /// A line of its status, such as "VmRSS" (resident memory) or "VmHWM" (its peak), in bytes.
    double statusBytes(const QByteArray& key) const {
        QFile status(QString("/proc/%1/status").arg(process_.processId()));
        if (!status.open(QFile::ReadOnly)) throw std::runtime_error("cannot read the stand-in's status");
        for (const QByteArray& line : status.readAll().split('\n')) {
            if (line.startsWith(key + ':'))
                return line.mid(key.size() + 1).trimmed().split(' ').value(0).toDouble() * 1024;
        }
        throw std::runtime_error("no " + key.toStdString() + " in the stand-in's status");
    }

    /// Lets the peak start again from the memory that the process holds now.
    void forgetPeak() const {
        QFile clear(QString("/proc/%1/clear_refs").arg(process_.processId()));
        if (!clear.open(QFile::WriteOnly) || clear.write("5") != 1)
            throw std::runtime_error("cannot reset the peak");
    }

private:
    void logIn(const QString& salt) {
        const QString digest =
            standin::loginDigest(test::demo::phone, salt, standin::md5(test::demo::password));
        const wire::Message response =
            wire::exchange(port_, wire::remoteCall("kelo.yumo.user.UserService", "login",
                                                   {test::demo::phone, digest, nullptr, false}));
        session_ = response.header("Set-Cookie").split(';').first();
        if (session_.isEmpty()) throw std::runtime_error("the demo login failed");
    }

    QTemporaryDir folder_;
    QProcess process_;
    int port_ = 0;
    QByteArray uploadToken_;
    QByteArray session_;
};

/// Of fine detail where `isNoisy`, which takes many bytes as a JPEG, or else of smooth colours as a photo's.
QImage picture(QSize size, bool isNoisy) {
    QImage picture(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            picture.setPixel(x, y,
                             isNoisy ? qRgb(x * 7 % 256, y * 3 % 256, ((x * 131) ^ (y * 71)) & 0xFF)
                                     : qRgb(x * 255 / size.width(), y * 255 / size.height(), 128));
        }
    }
    return picture;
}

/// Sends thumbnail requests of the picture at once, each on a thread of its own, and answers their
/// statuses once all have come back.
class Requests {
public:
    Requests(const StandInProcess& standIn, const QByteArray& key, int count) {
        const wire::Message request = wire::request("GET", "/" + key + "?imageView2/1/w/200/h/200");
        for (int client = 0; client < count; ++client) {
            answers_.push_back(std::async(std::launch::async, [request, port = standIn.port()] {
                return wire::exchange(port, request).status();
            }));
        }
    }

    void await() {
        for (auto& answer : answers_) answer.get();
    }

private:
    std::vector<std::future<int>> answers_;
};

/// A progressive JPEG of 7,000 by 7,000 pixels at 4:4:4 in a file of a few hundred KiB, whose coefficients
/// take 280 MiB whatever size it is shown at.
/// With a scan of 12 bytes repeated before its end: the first component's DC once more, which makes a
/// decoder walk the whole picture again each time.
QByteArray withTinyScans(const QByteArray& jpeg, int times) {
    const QByteArray scan = QByteArray::fromHex("FFDA00080101000000000000");
    return jpeg.chopped(2) + scan.repeated(times) + jpeg.right(2);
}

QByteArray vastProgressiveJpeg() {
    return test::withJpegFrame(test::jpegOf(picture({700, 600}, true), true), {7000, 7000}, 0x11);
}

/// How far many thumbnail requests at once of a picture of a few hundred KiB raise the stand-in.
Line crowdMemory(const StandInProcess& standIn) {
    const QByteArray picture = vastProgressiveJpeg();
    standIn.upload("crowded", picture);
    const double before = standIn.statusBytes("VmRSS");
    standIn.forgetPeak();
    Requests(standIn, "crowded", kCrowd).await();
    return {"thumbnail_crowd_memory", (standIn.statusBytes("VmHWM") - before) / kBytesPerMiB, 128};
}

/// How long a photo's thumbnail takes beside pictures that strangers made to be costly, each asked for by
/// many clients at once.
Line thumbnailBesideAttacks(const StandInProcess& standIn) {
    standIn.upload(
        "texts", test::pngWith(picture({40, 30}, false), QList<QByteArray>(100, test::zTxtChunk(7'900'000))));
    standIn.upload("screen", test::gifWithScreen({5000, 5000}));
    standIn.upload("coefficients", vastProgressiveJpeg());
    standIn.upload("scans", withTinyScans(vastProgressiveJpeg(), 6000));
    standIn.upload("normal", test::jpegOf(picture({4000, 3000}, false), false));
    const wire::Message normal = wire::request("GET", "/normal?imageView2/1/w/200/h/200");

    std::vector<Requests> attacks;
    attacks.emplace_back(standIn, "texts", 3);
    attacks.emplace_back(standIn, "screen", 16);
    attacks.emplace_back(standIn, "coefficients", 8);
    attacks.emplace_back(standIn, "coefficients", kCrowd);
    // Their clients give up on them after a second.
    std::vector<std::unique_ptr<wire::Socket>> givenUp;
    for (int client = 0; client < 4; ++client) {
        givenUp.push_back(std::make_unique<wire::Socket>(wire::Socket::connectTo(standIn.port())));
        givenUp.back()->write(wire::request("GET", "/scans?imageView2/1/w/200/h/200").bytes());
    }
    int status = 0;
    const double ms = milliseconds([&] { status = wire::exchange(standIn.port(), normal).status(); });
    if (status != 200) throw std::runtime_error("a photo's thumbnail was refused beside the attacks");
    std::this_thread::sleep_for(std::chrono::seconds(1));
    givenUp.clear();
    for (Requests& attack : attacks) attack.await();
    return {"thumbnail_beside_attacks_ms", ms, 2000};
}

QByteArray pngOfSide(int side) {
    QImage picture(side, side, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    QBuffer png;
    picture.save(&png, "PNG");
    return png.data();
}

/// The slowest of a few quick calls while the longest lists of comments that a client may ask for are read
/// over and over beside them, in milliseconds.
double quickCallBesideLongestLists() {
    constexpr const char* kCommentService = "kelo.yumo.comment.CommentService";
    test::TestServer server;
    // A hundred public diaries, each with thirty comments of a thousand characters and five replies to each
    // of them.
    server.sql(R"(
        WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 100)
        INSERT INTO diaries (id, baby_id, type, dateline, isPublic) SELECT 1000 + i, 1, 0, ?, 1 FROM n)",
               {test::demo::startTime()});
    server.sql(R"(
        WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 3000 - 1)
        INSERT INTO comments (diary_id, parent_id, user_id, baby_id, content, dateline)
        SELECT 1001 + i % 100, 0, 1, 1, ?, ? FROM n)",
               {QString(1000, u'长'), test::demo::startTime()});
    server.sql(R"(
        WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 5)
        INSERT INTO comments (diary_id, parent_id, user_id, baby_id, content, dateline)
        SELECT diary_id, id, 1, 1, content, dateline FROM comments, n WHERE parent_id = 0)");
    platform::Array ids;
    for (int id = 1001; id <= 1100; ++id) ids.append(id);

    std::atomic<bool> isDone = false;
    std::thread heavy([&] {
        while (!isDone) {
            server.call(kCommentService, "getComments", {platform::List(ids), "2026-03-12 00:00:00"});
            server.call("kelo.yumo.diary.DiaryService", "loadPublicDiary", {10});
        }
    });
    std::vector<double> waits;
    for (int call = 0; call < 10; ++call) {
        waits.push_back(milliseconds([&] { server.call("kelo.yumo.user.UserService", "getAgePeriod"); }));
    }
    isDone = true;
    heavy.join();
    return *std::max_element(waits.begin(), waits.end());
}

/// How long, in seconds, a quick call waits while so many connections have been opened and send nothing.
Line quickCallBesideIdleConnections(const StandInProcess& standIn) {
    std::vector<std::unique_ptr<wire::Socket>> idle;
    idle.reserve(kIdleConnections);
    for (int connection = 0; connection < kIdleConnections; ++connection) {
        idle.push_back(std::make_unique<wire::Socket>(wire::Socket::connectTo(standIn.port())));
    }
    const wire::Message call = wire::remoteCall("kelo.yumo.user.UserService", "getAgePeriod", {});
    const double seconds = milliseconds([&] {
                               if (wire::exchange(standIn.port(), call).status() != 200)
                                   throw std::runtime_error("the call failed");
                           }) /
                           1000;
    return {"quick_call_beside_idle_connections_s", seconds, kAppTimeoutSeconds / 3};
}

}  // namespace

std::vector<Line> measureServer(const QString& programFolder) {
    platform::amf3::registerListAlias("flex.messaging.io.ArrayCollection");
    const StandInProcess standIn(programFolder);
    standIn.upload("vast", pngOfSide(kPictureSide));
    const wire::Message thumbnail = wire::request("GET", "/vast?imageView2/1/w/4096/h/4096");

    const double before = standIn.statusBytes("VmRSS");
    standIn.forgetPeak();
    std::vector<std::future<int>> answers;
    answers.reserve(kClients);
    for (int client = 0; client < kClients; ++client) {
        answers.push_back(std::async(std::launch::async,
                                     [&] { return wire::exchange(standIn.port(), thumbnail).status(); }));
    }
    // They are made one at a time, and the last may find no room within its wait on a busy machine.
    int made = 0;
    for (auto& answer : answers) {
        const int status = answer.get();
        if (status != 200 && status != 503) throw std::runtime_error("a thumbnail was refused");
        made += status == 200 ? 1 : 0;
    }
    if (made < kClients - 1) throw std::runtime_error("thumbnails were refused");
    const Line memory{"thumbnail_memory", (standIn.statusBytes("VmHWM") - before) / kBytesPerMiB, 256};
    return {memory,
            crowdMemory(standIn),
            thumbnailBesideAttacks(standIn),
            quickCallBesideIdleConnections(standIn),
            {"quick_call_beside_longest_lists_ms", quickCallBesideLongestLists(), 2000}};
}

}  // namespace bench
