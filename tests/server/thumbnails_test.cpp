#include <gtest/gtest.h>
#include <sys/resource.h>

#include <QImage>
#include <future>
#include <map>
#include <set>
#include <vector>

#include "platform/media/picture_codec.h"
#include "server/files/thumbnailer.h"
#include "support/platform/hostile_pictures.h"
#include "support/printers.h"
#include "support/server/test_server.h"

namespace test {
namespace {

constexpr qint64 kMiB = 1024 * 1024;

QImage photo(QSize size, QImage::Format format = QImage::Format_RGB32) {
    QImage picture(size, format);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            picture.setPixel(x, y, qRgba(x * 7, y * 3, (x ^ y) & 0xFF, 200));
    return picture;
}

/// A PNG of a few hundred KiB whose texts and colour profile unpack to far more than its pixels take.
QByteArray pngOfTexts(int texts) {
    QList<QByteArray> chunks(texts, zTxtChunk(8 * kMiB));
    chunks.append(pngChunk("tEXt", "Title\0" + QByteArray(4000, 't')));
    chunks.append(
        pngChunk("iCCP", QByteArray("icc\0\0", 5) + qCompress(QByteArray(8 * kMiB, 'i'), 9).mid(4)));
    return pngWith(photo({40, 30}, QImage::Format_ARGB32), chunks);
}

/// A JPEG with a long comment, which the reader hands on as a text of the picture.
QByteArray jpegWithComment() {
    QImage picture = photo({40, 30});
    picture.setText("Description", QString(60'000, 'c'));
    return jpegOf(picture, false);
}

/// A progressive JPEG whose frame claims 7,000 by 7,000 pixels at 4:4:4: its coefficients alone take
/// 280 MiB, whatever size it is shown at.
QByteArray vastProgressiveJpeg() {
    return withJpegFrame(jpegOf(photo({64, 64}), true), {7000, 7000}, 0x11);
}

/// The progressive JPEG with a scan of 12 bytes repeated before its end: the first component's DC once more,
/// which makes the decoder walk the whole picture again each time.
QByteArray withTinyScans(const QByteArray& jpeg, int times) {
    const QByteArray scan = QByteArray::fromHex(
        "FFDA0008010100000000"
        "0000");
    return jpeg.chopped(2) + scan.repeated(times) + jpeg.right(2);
}

class Thumbnails : public testing::Test {
protected:
    wire::Message thumbnail(const QString& key, int width = 200, int height = 200) {
        return wire::exchange(
            server.standInPort(),
            wire::request("GET",
                          QString("/%1?imageView2/1/w/%2/h/%3").arg(key).arg(width).arg(height).toUtf8()));
    }

    TestServer server;
};

TEST_F(Thumbnails, CarryNoneOfThePicturesTextsOrProfile) {
    const struct {
        const char* what;
        QByteArray picture;
    } cases[] = {{"png", pngOfTexts(3)}, {"jpeg", jpegWithComment()}};
    for (const auto& [what, picture] : cases) {
        SCOPED_TRACE(what);
        const wire::Message answer = thumbnail(server.store(picture));
        ASSERT_EQ(answer.status(), 200);
        EXPECT_EQ(QImage::fromData(answer.body).size(), QSize(30, 30));
        EXPECT_LT(answer.body.size(), 8 * 1024) << "none of the texts, none of the profile";
        for (const char* chunk : {"zTXt", "tEXt", "iCCP", "ccccccccc"})
            EXPECT_FALSE(answer.body.contains(chunk));
    }
}

TEST_F(Thumbnails, AreSizedAndCountedByWhatThePictureTakesToDecode) {
    const struct {
        const char* what;
        QByteArray picture;
        int status;
        QSize size;
    } cases[] = {
        // A GIF's frames are drawn on its logical screen, whatever the size of the first frame.
        {"gif screen", gifWithScreen({600, 400}), 200, {200, 200}},
        {"gif screen past the pixels of a photo", gifWithScreen({7100, 7100}), 413, {}},
        {"progressive jpeg of a vast coefficient buffer", vastProgressiveJpeg(), 413, {}},
        {"jpeg of endless scans", withScanRepeated(jpegOf(photo({100, 100}), true), 6000), 400, {}},
        {"progressive jpeg of a phone photo", jpegOf(photo({1200, 900}), true), 200, {200, 200}},
    };
    for (const auto& [what, picture, status, size] : cases) {
        SCOPED_TRACE(what);
        const wire::Message answer = thumbnail(server.store(picture));
        EXPECT_EQ(answer.status(), status);
        if (status == 200) {
            EXPECT_EQ(QImage::fromData(answer.body).size(), size);
        }
    }
}

TEST_F(Thumbnails, ANormalOneIsMadeBesideTheAttacksOfStrangers) {
    const QString texts = server.store(pngOfTexts(100));
    const QString screen = server.store(gifWithScreen({5000, 5000}));
    const QString vast = server.store(vastProgressiveJpeg());
    const QString scans = server.store(withScanRepeated(vastProgressiveJpeg(), 6000));
    const QString normal = server.store(jpegOf(photo({1600, 1200}), false));

    std::map<QString, std::vector<std::future<int>>> attacks;
    const auto attack = [&](const QString& key, int times) {
        for (int time = 0; time < times; ++time) {
            attacks[key].push_back(
                std::async(std::launch::async, [&, key] { return thumbnail(key).status(); }));
        }
    };
    attack(texts, 3);
    attack(screen, 16);
    attack(vast, 8 + 900);
    // Their clients give up on them at once.
    for (int client = 0; client < 4; ++client) {
        const wire::Socket socket(wire::Socket::connectTo(server.standInPort()));
        socket.write(wire::request("GET", "/" + scans.toUtf8() + "?imageView2/1/w/200/h/200").bytes());
    }

    // It would be refused had it waited for its turns longer than a thumbnail may.
    const wire::Message answer = thumbnail(normal);
    EXPECT_EQ(answer.status(), 200);
    EXPECT_EQ(QImage::fromData(answer.body).size(), QSize(200, 200));
    std::map<QString, std::multiset<int>> statuses;
    for (auto& [key, answers] : attacks) {
        for (auto& status : answers) statuses[key].insert(status.get());
    }
    EXPECT_EQ(statuses[texts], std::multiset<int>({200, 200, 200})) << "made without the texts";
    EXPECT_EQ(statuses[screen].count(413), 16) << "its screen takes more than thumbnails may";
    EXPECT_GE(statuses[vast].count(413), 8);
    EXPECT_EQ(statuses[vast].count(413) + statuses[vast].count(503), 908) << "none is decoded";
    EXPECT_EQ(thumbnail(normal).status(), 200) << "nothing is left behind";
}

/// Of the processes that this one has started and seen end.
rusage ofChildren() {
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    return usage;
}

double processorSeconds(const rusage& usage) {
    const auto seconds = [](timeval time) { return double(time.tv_sec) + double(time.tv_usec) / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

TEST_F(Thumbnails, LeaveUnreadWhatFollowsTheRowsOfAPng) {
    // Its reader would unpack the gigabyte of zeros that follow the row, for all the time that a thumbnail
    // may take, while the picture holds a turn.
    const QString key = server.store(pngWithExtraData({1, 1}, 1'000'000'000));
    const double before = processorSeconds(ofChildren());
    EXPECT_EQ(thumbnail(key).status(), 400);
    EXPECT_LT(processorSeconds(ofChildren()) - before, 0.5);
}

TEST(Thumbnailer, EndsAProcessThatGoesPastItsLimitsOrWhoseClientHasGone) {
    const standin::Thumbnailer thumbnailer;
    const auto order = [](const QByteArray& format, const QByteArray& picture, QSize size,
                          standin::Thumbnailer::Limits limits) {
        return standin::Thumbnailer::Order{format, picture, QRect(QPoint(), size), {50, 50}, limits};
    };
    // As a decoder would be given them by a look that did not foresee them.
    const QByteArray texts = pngOfTexts(10);
    const QByteArray scans = withTinyScans(jpegOf(photo({1000, 1000}), true), 160'000);

    // Decoded, the PNG takes 36 MB.
    QImage flat(3000, 3000, QImage::Format_RGB32);
    flat.fill(Qt::darkCyan);
    const struct {
        const char* what;
        standin::Thumbnailer::Order order;
        bool isMade;
    } cases[] = {
        {"jpeg", order("jpeg", jpegOf(photo({200, 100}), false), {100, 100}, {16 * kMiB, 2}), true},
        {"png in its memory", order("png", platform::encodePng(flat), {3000, 3000}, {64 * kMiB, 2}), true},
        {"png past its memory", order("png", platform::encodePng(flat), {3000, 3000}, {16 * kMiB, 2}), false},
        // Its reader skips the texts that it finds no memory for.
        {"png of texts", order("png", texts, {40, 30}, {64 * kMiB, 2}), true},
    };
    for (const auto& [what, order, isMade] : cases) {
        SCOPED_TRACE(what);
        const QImage made = QImage::fromData(thumbnailer.make(order, {}));
        EXPECT_EQ(made.isNull() ? QSize() : made.size(), isMade ? QSize(50, 50) : QSize());
        EXPECT_TRUE(made.textKeys().isEmpty());
    }

    const double before = processorSeconds(ofChildren());
    EXPECT_TRUE(thumbnailer.make(order("jpeg", scans, {1000, 1000}, {512 * kMiB, 1}), {}).isEmpty());
    const double afterLimit = processorSeconds(ofChildren());
    EXPECT_GT(afterLimit - before, 0.5) << "it had its time";
    EXPECT_LT(afterLimit - before, 3) << "its scans take many seconds";

    int asked = 0;
    EXPECT_TRUE(
        thumbnailer.make(order("jpeg", scans, {1000, 1000}, {512 * kMiB, 60}), [&] { return ++asked > 3; })
            .isEmpty());
    EXPECT_GT(asked, 3);
    EXPECT_LT(processorSeconds(ofChildren()) - afterLimit, 3) << "it ends with its client";
}

}  // namespace
}  // namespace test
