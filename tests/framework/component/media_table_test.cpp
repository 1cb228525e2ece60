/*
 * Checks how a photo is made ready for upload and how MediaTable picks, uploads, caches and lays
 * out photos. preparePhoto() is tried alone first, by the size, form and direction of its result.
 * The fixture then puts a table into a form, logs a client in and acts through the add button and
 * its sheet, as a user would. An uploaded photo is known by the key that the server returns: the
 * key joins files(), and the bytes sent go into the cache under it.
 */
#include "framework/component/media_table.h"

#include "framework/component/form.h"
#include "framework/component/image.h"
#include "framework/component/photo_preparation.h"
#include "support/framework/framework_test.h"
#include "support/framework/pictures.h"
#include "support/platform/hostile_pictures.h"

namespace kelo {
namespace {

using test::Fault;
using test::TestServer;

constexpr double kOneRow = 156.25;
// What a further row adds, its own height and a gap of 5: two rows come to 156.25 + 161.25 =
// 317.5.
constexpr double kRowStep = kOneRow + 5;

TEST(PhotoPreparation, ReducesButNeverEnlargesNorTurns) {
    struct Case {
        QSize given;
        bool transparent;
        QSize prepared;
    };
    // The longer side is held to 1920, or to 500 for a transparent picture, and the other follows:
    // 1500 by 2000 is scaled by 0.96 to 1440 by 1920. A side never falls to 0: 3000 by 1 would
    // give a height of 0.17 and keeps 1.
    for (const Case& c : {Case{{1500, 2000}, false, {1440, 1920}}, Case{{4000, 3000}, false, {1920, 1440}},
                          Case{{1000, 1000}, false, {1000, 1000}}, Case{{800, 600}, true, {500, 375}},
                          Case{{750, 1334}, true, {281, 500}}, Case{{3000, 1}, true, {500, 1}}}) {
        const QByteArray bytes = preparePhoto(test::plainPng(test::kOpaqueRed, c.given), c.transparent);
        EXPECT_EQ(platform::decodePicture(bytes).size(), c.prepared);
        // Transparency needs PNG; other photos do not come out as PNG.
        EXPECT_EQ(bytes.startsWith("\x89PNG"), c.transparent);
    }
}

TEST(PhotoPreparation, APhoneShotIsStoredUprightForEveryViewer) {
    // Held upright, the camera stores the picture lying on its side and tags which way: 6 with the top to
    // the left, 8 with the top to the right.
    for (const auto& [orientation, topColumn] : {std::pair{char(6), 0}, std::pair{char(8), 48}}) {
        // The red band of 16 columns marks the top of the scene, at the left for 6 and at the
        // right for 8. Once upright, the picture is 32 by 64 with red in rows 0 to 15, so row 4
        // must be red and row 60 blue. The limit of 200 leaves room for JPEG loss.
        QImage stored = test::plainPicture(test::kOpaqueBlue, {64, 32});
        for (int y = 0; y < 32; ++y) {
            for (int x = topColumn; x < topColumn + 16; ++x) stored.setPixel(x, y, test::kOpaqueRed);
        }
        const QByteArray shot = test::withExifOrientation(platform::encodeJpeg(stored, 95), orientation);
        for (const bool transparent : {false, true}) {
            const QByteArray prepared = preparePhoto(shot, transparent);
            ASSERT_FALSE(prepared.contains("Exif")) << "a viewer that ignores the tag sees the same";
            const QImage upright = platform::decodePicture(prepared);
            EXPECT_EQ(upright.size(), QSize(32, 64));
            EXPECT_GT(qRed(upright.pixel(16, 4)), 200) << "the top is at the top, " << int(orientation);
            EXPECT_GT(qBlue(upright.pixel(16, 60)), 200);
        }
    }
}

TEST(PhotoPreparation, TakesAPhonesPhotoButNoFileThatWouldCostTooMuchToDecode) {
    QImage photo(4000, 3000, QImage::Format_RGB32);
    photo.fill(test::kOpaqueBlue);
    const QByteArray progressive = test::jpegOf(photo, true);
    EXPECT_EQ(platform::decodePicture(preparePhoto(progressive, false)).size(), QSize(1920, 1440));
    // A progressive picture's coefficients are held whole however small it is decoded.
    EXPECT_TRUE(preparePhoto(test::withJpegFrame(progressive, {7000, 7000}, 0x11), false).isEmpty());
}

class MediaTableTest : public test::FrameworkTest {
protected:
    MediaTableTest() : grid(form.build<MediaTable>({prop::addComplete = [this] { ++completions; }})) {
        openTitled("写日记", form);
        app.logInClient();
    }

    void pick(const QByteArray& bytes = test::plainPng(test::kOpaqueGreen)) {
        // The photo has to wait in the library before the source is tapped, for that tap fetches
        // it.
        app.host().photoLibrary().willDeliver(bytes);
        app.tap(app.find<MediaButton>());
        app.tap("从手机相册选择");
    }
    // Each picture gets a red part 0x10 above the last, starting at 0x20. Up to 14 pictures fit; a
    // fifteenth would carry over into the alpha.
    QString storedKeys(int count) {
        QStringList keys;
        for (int i = 0; i < count; ++i)
            keys.append(app.server().store(test::plainPng(0xFF2080C0 + i * 0x100000)));
        return keys.join(',');
    }
    int pictureCount() const { return static_cast<int>(grid.childrenOf<Image>().size()); }

    int completions = 0;
    // Has to stand before grid: members are initialised in the order of their declaration, and the
    // constructor builds the grid inside the form.
    Form& form = create<Form>();
    MediaTable& grid;
};

TEST_F(MediaTableTest, TheSheetStaysWhenASourceIsMissing) {
    app.host().photoLibrary().available = false;
    app.tap(app.find<MediaButton>());
    app.screenshot("photo-sheet");
    app.tap("拍照");
    EXPECT_TRUE(app.dismissAlert("无法打开相机！"));
    app.tap("从手机相册选择");
    EXPECT_TRUE(app.dismissAlert("无法浏览相册！"));
    // Neither alert closed the sheet, so the other source could still be tried; it goes only when
    // cancelled.
    app.tap("取消");
    EXPECT_FALSE(app.shows("拍照"));
}

TEST_F(MediaTableTest, UploadsAndCachesEachPhotoAndGrowsByARow) {
    pick(platform::encodeJpeg(test::plainPicture(test::kOpaqueBlue, {4000, 3000}), 50));
    const QByteArray sent = app.server().uploads().at(0).formPart("file");
    EXPECT_TRUE(sent.startsWith("\xFF\xD8"));
    EXPECT_EQ(platform::decodePicture(sent).size(), QSize(1920, 1440));
    // The cache holds the very bytes that were sent, so showing the photo costs no download, as
    // the empty list of file requests confirms further down.
    EXPECT_EQ(app.host().files().read("qiniu/" + grid.files()), sent);

    pick();
    pick();
    // Three photos and the add button fill a row of four. The fourth photo pushes the button into
    // a second row.
    EXPECT_EQ(grid.height(), kOneRow);
    app.host().camera().available = true;
    app.host().camera().willDeliver(test::plainPng(test::kOpaqueRed));
    app.tap(app.find<MediaButton>());
    app.tap("拍照");

    EXPECT_EQ(grid.height(), kOneRow + kRowStep);
    EXPECT_EQ(grid.getValue().toString().split(',', Qt::SkipEmptyParts).size(), 4);
    EXPECT_EQ(completions, 4);
    EXPECT_FALSE(app.isBusy());
    EXPECT_TRUE(app.server().fileRequests().empty());
    app.screenshot("photo-grid");
}

TEST_F(MediaTableTest, ALandscapeAndATaggedShotBothShowUpright) {
    // Red above blue, as the scene is: a landscape as it is, and a shot stored with the top to the right.
    QImage landscape = test::plainPicture(test::kOpaqueBlue, {640, 320});
    // The right half is red because orientation 8 stands for a shot whose top lies to the right.
    QImage sideways = test::plainPicture(test::kOpaqueBlue, {640, 320});
    for (int y = 0; y < 320; ++y) {
        for (int x = 0; x < 640; ++x) {
            if (y < 160) landscape.setPixel(x, y, test::kOpaqueRed);
            if (x >= 320) sideways.setPixel(x, y, test::kOpaqueRed);
        }
    }
    pick(platform::encodeJpeg(landscape, 90));
    pick(test::withExifOrientation(platform::encodeJpeg(sideways, 90), 8));
    app.screenshot("photo-grid-upright");
    for (const Image* picture : grid.childrenOf<Image>()) {
        const QRectF box = test::screenRect(*picture);
        EXPECT_GT(app.colorAt({box.center().x(), box.top() + 10}) >> 16 & 0xFF, 200u);
        EXPECT_GT(app.colorAt({box.center().x(), box.bottom() - 10}) & 0xFF, 200u);
    }
}

TEST_F(MediaTableTest, APickThatComesToNothingLeavesNoTrace) {
    // Nothing waits in the library here, which is like leaving it without a choice: no spinner
    // remains and no alert comes.
    app.tap(app.find<MediaButton>());
    app.tap("从手机相册选择");
    EXPECT_FALSE(app.isBusy());
    pick("no picture");
    EXPECT_TRUE(app.dismissAlert("上传失败！"));
    // A refusal and an answer without a key both count as a failed upload. Bytes that are no
    // picture fail earlier, in the preparation, and bring another message.
    for (const Fault& fault : {Fault::status(503), Fault::body("{}")}) {
        app.server().once(TestServer::kUpload, fault);
        pick();
        EXPECT_TRUE(app.dismissAlert("文件上传失败"));
    }
    EXPECT_FALSE(app.isBusy());
    EXPECT_EQ(grid.files(), "");
    EXPECT_EQ(pictureCount(), 0);
}

TEST_F(MediaTableTest, AKeyCannotWriteOutsideTheCache) {
    // The key comes from the server, and its slash is replaced before it becomes a file name.
    app.server().once(TestServer::kUpload, Fault::body(R"({"key":"../x"})"));
    pick();
    EXPECT_FALSE(app.host().files().exists("x"));
    EXPECT_TRUE(app.host().files().exists("qiniu/.._x"));
}

TEST_F(MediaTableTest, ThePhotoIsPreparedBehindTheSpinnerAndOffTheEventLoop) {
    QString key;
    const auto& item = create<platform::MediaItem>(QByteArray("no picture"));
    MediaTable::uploadMediaPromise(
        item, [&](const QString& stored) { key = stored; }, false);
    // Right after the call the spinner is up but the bytes have not been judged yet; the alert
    // comes only once the app settles.
    EXPECT_TRUE(app.isBusy());
    EXPECT_EQ(app.alertText(), "");
    app.settle();
    EXPECT_EQ(app.alertText(), "上传失败！");
    EXPECT_EQ(key, "");
}

TEST_F(MediaTableTest, AnUploadMayOutliveItsGrid) {
    app.server().once(TestServer::kUpload, Fault::held());
    pick();
    // The table goes while the answer is held back. When it arrives, the spinner must still end,
    // but no handler of the table may run.
    form.clearChildren();
    app.server().release();
    app.settle();
    EXPECT_FALSE(app.isBusy());
    EXPECT_EQ(completions, 0);
}

TEST_F(MediaTableTest, AValueReplacesThePicturesAndSizesTheGrid) {
    const QString five = storedKeys(5);
    grid.setValue(five);
    // An empty value leaves the pictures as they are instead of clearing them.
    grid.setValue("");
    EXPECT_EQ(grid.files(), five);
    EXPECT_EQ(pictureCount(), 5);
    EXPECT_EQ(grid.height(), kOneRow + kRowStep);

    const QString key = five.section(',', 0, 0);
    // Empty parts between commas are skipped, and prefix and query are taken off, so the full
    // picture is shown.
    grid.setValue(",qiniu:" + key + "?imageView2/1/w/9/h/9,");
    EXPECT_EQ(pictureCount(), 1);
    EXPECT_TRUE(app.showsPicture("qiniu:" + key));
    EXPECT_EQ(grid.height(), kOneRow);
    EXPECT_EQ(completions, 0);
}

TEST_F(MediaTableTest, ScrollsFromTheTwelfthPhotoOn) {
    // Eleven photos and the add button fill three rows of four, so the twelfth photo is the first
    // that needs scrolling.
    grid.setValue(storedKeys(10));
    pick();
    EXPECT_FALSE(grid.verticalScrollEnabled());
    pick();
    EXPECT_EQ(completions, 1);

    grid.setValue(storedKeys(13));
    pick();  // The add button is out of sight, and has to be scrolled to.
    EXPECT_EQ(pictureCount(), 14);
    // The height stops at three rows, 156.25 + 2 * 161.25 = 478.75, and the rest is reached by
    // scrolling.
    EXPECT_EQ(grid.height(), kOneRow + 2 * kRowStep);
    EXPECT_GT(grid.verticalScrollPosition(), 0);
}

}  // namespace
}  // namespace kelo
