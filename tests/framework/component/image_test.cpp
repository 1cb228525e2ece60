/*
 * Runs Image against a test server to check how a picture is fitted, fetched, cached in files,
 * shared in memory, tinted and replaced by a fallback. The fixture puts an Image on a fresh page,
 * hands it its arguments and then its value, and lets the app settle, so that the load is over
 * when a test looks. What is then compared is the screen or bitmapData(), the files in the cache
 * folders and the number of file requests. Faults and cache files have to be in place before the
 * value is set, because they steer the load that the value brings about.
 */
#include "framework/component/image.h"

#include "framework/component/picture_cache.h"
#include "platform/display/bitmap.h"
#include "platform/display/pixel_budget.h"
#include "platform/media/media_item.h"
#include "platform/media/picture_codec.h"
#include "server/files/demo_files.h"
#include "support/framework/framework_test.h"
#include "support/framework/pictures.h"
#include "support/platform/hostile_pictures.h"

namespace kelo {
namespace {

using namespace test;

constexpr const char* kThumb = "qiniu:abc?imageView2/1/w/200/h/200";
// Where kThumb is cached: the prefix turns into the folder, and the '?' and every '/' of the key
// turn into '_'.
constexpr const char* kThumbFile = "qiniu/abc_imageView2_1_w_200_h_200";

/// A picture that compresses little, so that the first half of its file holds about its upper half.
QImage noisyPicture(QSize size) {
    QImage photo(size, QImage::Format_RGB32);
    for (int y = 0; y < photo.height(); ++y) {
        // The blue part, x ^ y, changes from one pixel to the next, which is what keeps the files
        // large. qRgb keeps the low eight bits of each part, so red starts again from 0 at column
        // 256.
        for (int x = 0; x < photo.width(); ++x) photo.setPixel(x, y, qRgb(x, y, x ^ y));
    }
    return photo;
}

// The error count belongs to the fixture and not to an image, so it adds up over all that a test
// shows through show().
class ImageTest : public FrameworkTest {
protected:
    /// On a page of its own, 100 by 100, once it has loaded.
    Image& show(const Value& source, const Args& args = {}) {
        auto& image = blankPage().build<Image>(
            {prop::width = 100, prop::height = 100, prop::IOError = [this] { ++errors; }});
        // The arguments go in before the value, so that fill mode, default image and handlers
        // already hold when the load runs.
        image.setArgs(args);
        image.setValue(source);
        app.settle();
        return image;
    }

    // Answers every file request with the same picture whatever key is asked for, so a colour
    // tells the server's picture from one that came out of a file.
    void serve(QRgb color) { app.server().always(TestServer::kAnyFile, Fault::body(plainPng(color))); }
    int requestCount() { return static_cast<int>(app.server().fileRequests().size()); }
    platform::AppFiles& files() { return app.host().files(); }
    // One corner pixel is enough for the plain pictures, which have a single colour.
    static QRgb colorOf(const Image& image) { return image.bitmapData().pixel(0, 0); }
    static bool isBroken(const Image& image) {
        // Two null QImages compare equal, so without the first check an Image that shows nothing
        // could pass as broken if the packaged picture did not load either.
        return !image.bitmapData().isNull() &&
               image.bitmapData() == PictureLoader::packagedNow("images/broken.png");
    }

    int errors = 0;
};

TEST_F(ImageTest, FitsAndAlignsThePicture) {
    struct Case {
        QSize picture;
        Args args;
        QRectF expected;
    };
    // In a box of 100 by 100, a 200 by 100 picture is halved to 100 by 50 and starts at (100 - 50)
    // / 2 = 25. Clip takes the larger of the scales 0.5 and 1, so it stays 200 wide and starts at
    // (100 - 200) / 2 = -50. A border of 2 leaves 96 by 96, which gives 96 by 48 at (96 - 48) / 2
    // = 24. Right and bottom alignment without scaling gives 100 - 200 = -100 and 100 - 50 = 50.
    for (const Case& each : std::vector<Case>{
             {{200, 100}, {}, {0, 25, 100, 50}},
             {{200, 100}, {prop::fillMode = FillMode::Clip}, {-50, 0, 200, 100}},
             {{200, 100}, {prop::fillMode = FillMode::Scale}, {0, 0, 100, 100}},
             {{200, 100}, {prop::border = true, prop::borderSize = 2}, {0, 24, 96, 48}},
             {{50, 50}, {}, {0, 0, 100, 100}},
             {{50, 50}, {prop::fillMode = FillMode::AdaptNoZoom}, {25, 25, 50, 50}},
             {{200, 50},
              {prop::fillMode = FillMode::NoScale, prop::horizontalAlign = HAlign::Right,
              prop::verticalAlign = VAlign::Bottom},
              {-100, 50, 200, 50}},
         }) {
        EXPECT_EQ(show(plainBitmap(kOpaqueRed, each.picture), each.args).content()->boundsInParent(),
                  each.expected);
    }
    // The last case covers only the lower half of the box, where this point lies.
    EXPECT_EQ(app.colorAt({95, 75}), 0xFF0000u);

    show(plainBitmap(kOpaqueRed, {200, 100}), {prop::fillMode = FillMode::Clip});
    // With Clip the picture reaches from x = -50 to 150, so this point would be red if the part
    // beyond the box edge at 100 were drawn.
    EXPECT_EQ(app.colorAt({105, 50}), 0xFFFFFFu);

    const Ref<Node> turned = create<platform::Bitmap>(plainPicture(kOpaqueRed, {200, 100}));
    // Turned by 90 degrees, the 200 by 100 node takes up 100 by 200. It is fitted by those outer
    // bounds: 50 by 100, starting at (100 - 50) / 2 = 25.
    turned->setRotation(90);
    EXPECT_EQ(show(*turned).content()->boundsInParent(), QRectF(25, 0, 50, 100));
}

/// A picture that is not fitted to its box, or not enlarged, shows at its natural size in units of the
/// 720-wide design, so that it keeps its share of a smaller or a larger phone.
TEST_F(ImageTest, APictureNotFittedToItsBoxKeepsItsShareOfAnyPhone) {
    for (const QSize phone : {QSize(480, 854), QSize(1440, 2560)}) {
        app.start(phone);
        // On the 480-wide phone the unit is 2/3 and a 60 by 60 picture shows as 40 by 40; on the
        // 1440-wide one it is 2 and the same picture shows as 120 by 120. There a 200 by 50
        // picture under NoScale becomes 400 by 100 and is not reduced, though the box is 300 wide.
        const double unit = phone.width() / 720.0;
        const auto shown = [&](QSize picture, FillMode mode) {
            auto& image =
                blankPage().build<Image>({prop::width = 300, prop::height = 300, prop::fillMode = mode});
            image.setValue(plainBitmap(kOpaqueRed, picture));
            app.settle();
            return image.content()->boundsInParent().size();
        };
        EXPECT_EQ(shown({60, 60}, FillMode::AdaptNoZoom), QSizeF(60, 60) * unit) << phone.width();
        EXPECT_EQ(shown({600, 300}, FillMode::AdaptNoZoom), QSizeF(300, 150)) << "still fitted to its box";
        EXPECT_EQ(shown({200, 50}, FillMode::NoScale), QSizeF(200, 50) * unit) << phone.width();
    }
}

TEST_F(ImageTest, DownloadsOnceAndShowsAfterARestartWithoutTheServer) {
    serve(kOpaqueRed);
    show(kThumb);
    // A number is the id of a server file. It is cached under java/, apart from the keys under
    // qiniu/.
    show(57);
    ASSERT_EQ(requestCount(), 2);
    // The prefix is left out of the request, while the query goes along unchanged.
    EXPECT_EQ(app.server().fileRequests()[0].target, "/abc?imageView2/1/w/200/h/200");
    EXPECT_EQ(files().read(kThumbFile), plainPng(kOpaqueRed));
    EXPECT_TRUE(files().exists("java/57"));

    // The server goes down before the restart, so the colours below can only come from the files
    // written earlier.
    app.server().setDown(true);
    app.start();
    for (const Value& source : {Value(kThumb), Value(57)}) {
        show(source);
        EXPECT_EQ(app.colorAt({50, 50}), 0xFF0000u);
    }
    EXPECT_TRUE(isBroken(show("57"))) << "a text is a path, not an id";
}

TEST_F(ImageTest, ADownloadWhoseConnectionClosesUnansweredIsAskedAgain) {
    serve(kOpaqueRed);
    // A fault given to once() is used up by the first request, and the standing answer from
    // always() serves the next one. That makes two requests for one picture.
    app.server().once(TestServer::kAnyFile, Fault::dropped());
    EXPECT_EQ(colorOf(show(57)), kOpaqueRed);
    EXPECT_EQ(requestCount(), 2);
    EXPECT_TRUE(files().exists("java/57"));
}

TEST_F(ImageTest, WebAddressesAreNotCached) {
    serve(kOpaqueRed);
    const QString address = "http://" + app.server().address() + "/a.png";
    // The same address is shown on two pages one after the other, and each of them costs a
    // request.
    show(address);
    EXPECT_EQ(colorOf(show(address)), kOpaqueRed);
    EXPECT_EQ(requestCount(), 2);
}

TEST_F(ImageTest, CacheNamesStayInsideTheirFolder) {
    // A run of slashes gives a single '_', a backslash counts as a slash, and only the first '?'
    // is replaced. "../x" therefore ends up as one odd name within the folder. A key that is
    // empty, "." or ".." names no file and gets an empty path, which callers have to expect.
    for (const auto& [key, path] : std::vector<std::pair<QString, QString>>{{"abc", "qiniu/abc"},
                                                                            {"a//b\\c", "qiniu/a_b_c"},
                                                                            {"a?b?c", "qiniu/a_b?c"},
                                                                            {"../x", "qiniu/.._x"},
                                                                            {"", ""},
                                                                            {".", ""},
                                                                            {"..", ""}}) {
        EXPECT_EQ(PictureCache::pathOfKey(key), path);
    }
}

TEST_F(ImageTest, ShowOriginalPrefersTheCachedFullPicture) {
    serve(kOpaqueRed);
    // Three colours tell the sources apart: blue and green lie in the cache under the names
    // without a query, red comes from the server. With showOriginal the query is dropped before
    // the file is looked up, so "a/b?imageView2" finds "a_b".
    files().write("qiniu/abc", plainPng(kOpaqueBlue));
    files().write("qiniu/a_b", plainPng(kOpaqueGreen));
    EXPECT_EQ(colorOf(show(kThumb, {prop::showOriginal = true})), kOpaqueBlue);
    EXPECT_EQ(colorOf(show("qiniu:a/b?imageView2", {prop::showOriginal = true})), kOpaqueGreen);
    // Without showOriginal the cached full picture is passed over, and the thumbnail itself is
    // fetched.
    EXPECT_EQ(colorOf(show(kThumb)), kOpaqueRed);
}

TEST_F(ImageTest, ADamagedCacheFileIsFetchedAgainAndReplaced) {
    serve(kOpaqueRed);
    // The file exists but does not decode, so its presence alone must not count as a hit.
    files().write("qiniu/abc", "rubbish");
    EXPECT_EQ(colorOf(show("qiniu:abc")), kOpaqueRed);
    EXPECT_EQ(files().read("qiniu/abc"), plainPng(kOpaqueRed));

    Image::_addCache("qiniu/abc", "other");
    // Leaves time for a write that comes later, so that the check below does not pass too early.
    app.settle();
    EXPECT_EQ(files().read("qiniu/abc"), plainPng(kOpaqueRed)) << "a sound file is never rewritten";
}

TEST_F(ImageTest, AFailureShowsAFallbackButKeepsTheValue) {
    const Image& broken = show("qiniu:missing", {prop::width = 300, prop::height = 300});
    EXPECT_TRUE(isBroken(broken));
    // The fallback changes what is seen and not what is stored: a form that reads the value back
    // still gets the key.
    EXPECT_EQ(broken.getValue(), Value("qiniu:missing"));
    app.screenshot("image-broken");

    const Image& standIn = show("qiniu:missing", {prop::defaultImage = "images/tip.png"});
    EXPECT_EQ(standIn.bitmapData(), packagedAsShown("images/tip.png", standIn.bitmapData().size()));
    EXPECT_EQ(standIn.getValue(), Value("qiniu:missing"));
    EXPECT_FALSE(files().exists("qiniu/missing"));
    // A default image that stands in does not hide the failure, so both loads so far have reported
    // an error.
    EXPECT_EQ(errors, 2);

    // When the default image is missing as well, the broken picture is the last resort. The failed
    // load still reports once, not once for each picture that was not found.
    EXPECT_TRUE(isBroken(show("qiniu:missing", {prop::defaultImage = "images/none.png"})));
    EXPECT_EQ(errors, 3);
}

TEST_F(ImageTest, AStrangersPictureThatWouldCostTooMuchToDecodeShowsAsBroken) {
    for (const test::HostilePicture& hostile : test::hostilePictures()) {
        const QString name = hostile.name;
        // Both names have to match those in hostilePictures() to the letter. If one were renamed,
        // its case would be skipped, and the count of two errors below would no longer hold.
        if (name != "gif of a 5000 by 5000 screen" && name != "progressive 7000 by 7000 at 4:4:4") continue;
        SCOPED_TRACE(hostile.name);
        const Image& image =
            show("qiniu:" + app.server().store(hostile.make()), {prop::width = 200, prop::height = 200});
        EXPECT_TRUE(isBroken(image));
    }
    EXPECT_EQ(errors, 2);
    EXPECT_EQ(colorOf(show("qiniu:" + app.server().store(plainPng(kOpaqueRed)))), kOpaqueRed)
        << "nothing else changes";
}

TEST_F(ImageTest, AnEmptyValueShowsTheDefaultOrNothing) {
    // Null is a value without a picture and not a failed load: the default image shows, getValue()
    // stays null and no error is reported.
    Image& image = show(nullptr, {prop::defaultImage = "images/tip.png"});
    EXPECT_GT(image.imageWidth(), 0);
    EXPECT_TRUE(image.getValue().isNull());

    // An empty byte array is treated differently from null: the default image is still set, yet
    // the Image ends up with no content and a width of 0.
    image.setValue(QByteArray());
    app.settle();
    EXPECT_EQ(image.content(), nullptr);
    EXPECT_EQ(image.imageWidth(), 0);
    EXPECT_EQ(errors, 0);
}

TEST_F(ImageTest, ABodyThatBreaksOffIsFetchedAgainAndTheLastTryShowsAsFarAsItCame) {
    const QImage photo = noisyPicture({400, 300});
    for (const QByteArray& bytes : {platform::encodeJpeg(photo, 90), platform::encodePng(photo)}) {
        SCOPED_TRACE(bytes.left(4).toHex().toStdString());
        app.server().forgetRequests();
        const QString key = app.server().store(bytes);
        app.server().always(TestServer::kAnyFile, Fault::truncated());
        const Image& image = show("qiniu:" + key, {prop::width = 400, prop::height = 300});
        // The first request and three repeats, each of them broken off. After the last one the
        // part that came is shown, without an error and without a cache file.
        EXPECT_EQ(requestCount(), 4);
        EXPECT_FALSE(isBroken(image));
        EXPECT_EQ(image.imageWidth(), 400);
        // JPEG changes colours a little, so only the upper four bits of each channel are compared.
        // The photo holds (10, 10, 0) here, so any channel value from 0 to 15 passes.
        EXPECT_EQ(image.bitmapData().pixel(10, 10) & 0xF0F0F0, photo.pixel(10, 10) & 0xF0F0F0);
        EXPECT_FALSE(files().exists("qiniu/" + key));
        EXPECT_EQ(errors, 0);
        app.screenshot(bytes.startsWith("\x89PNG") ? "image-cut-short-png" : "image-cut-short-jpeg");

        // The standing fault has to go first, or the repeat would break off too. The new page then
        // needs one broken and one whole answer, 4 + 2 = 6 requests, and only the whole one
        // reaches the cache.
        app.server().clearFaults();
        app.server().once(TestServer::kAnyFile, Fault::truncated());
        show("qiniu:" + key);
        EXPECT_EQ(requestCount(), 6);
        EXPECT_EQ(files().read("qiniu/" + key), bytes) << "a later try that comes whole is cached";
    }

    const QString key = app.server().store(platform::encodeJpeg(photo, 90));
    // Only the first answer brings any bytes and the repeats bring none. The bytes of the earlier
    // try must be kept, or there would be nothing to show.
    app.server().once(TestServer::kAnyFile, Fault::truncated());
    app.server().always(TestServer::kAnyFile, Fault::dropped());
    EXPECT_FALSE(isBroken(show("qiniu:" + key))) << "what came before the server went away";
    EXPECT_EQ(errors, 0);
}

TEST_F(ImageTest, APictureCutShortShowsButIsNotCached) {
    const QByteArray bytes = platform::encodeJpeg(noisyPicture({400, 300}), 90);
    const QString key = app.server().store(bytes);
    // Unlike a truncated body, one cut short is not asked for again within the same load: one
    // request here and one for the second page make two.
    app.server().once(TestServer::kAnyFile, Fault::cutShort());
    EXPECT_FALSE(isBroken(show("qiniu:" + key)));
    EXPECT_FALSE(files().exists("qiniu/" + key));

    show("qiniu:" + key);
    EXPECT_EQ(requestCount(), 2);
    EXPECT_EQ(files().read("qiniu/" + key), bytes);
}

/// A picture that did not come whole is asked for again by a page opened since, and one that did not come
/// at all also after a minute; not each time that the same page shows it anew.
TEST_F(ImageTest, APictureThatDidNotComeWholeIsNotFetchedAgainForTheSamePage) {
    const QImage photo = noisyPicture({400, 300});
    struct Case {
        const char* name;
        Fault fault;
        // Requests that a single load makes before it gives up: a body that breaks off is repeated
        // three times, the other two faults not at all.
        int tries;
        bool shows;
    };
    for (const Case& each : std::vector<Case>{{"breaks off", Fault::truncated(), 4, true},
                                              {"cut short", Fault::cutShort(), 1, true},
                                              {"refused", Fault::status(503), 1, false}}) {
        SCOPED_TRACE(each.name);
        // Each case needs a key of its own, because the case before leaves its picture in the
        // cache and no request would follow.
        const QString key = "qiniu:" + app.server().store(platform::encodeJpeg(photo, 90));
        app.server().forgetRequests();
        app.server().always(TestServer::kAnyFile, each.fault);
        auto& page = blankPage();
        auto& first = page.build<Image>({prop::width = 100, prop::height = 100});
        for (int again = 0; again < 3; ++again) {
            first.setValue(key);
            app.settle();
            EXPECT_EQ(isBroken(first), !each.shows);
        }
        // Another size would need its own decoding, yet the second image makes do with what the
        // page already got, so the count stays at one load's tries.
        auto& second = page.build<Image>({prop::width = 300, prop::height = 300});
        second.setValue(key);
        app.settle();
        EXPECT_EQ(isBroken(second), !each.shows);
        EXPECT_EQ(requestCount(), each.tries);

        app.wait(60'000);
        first.setValue(key);
        app.settle();
        // Only the refused picture, of which nothing came, is tried again: its count goes from 1
        // to 2. The two that show in part stay at 4 and 1.
        EXPECT_EQ(requestCount(), each.shows ? each.tries : 2 * each.tries) << "after a minute";

        const int before = requestCount();
        app.server().clearFaults();
        EXPECT_FALSE(isBroken(show(key))) << "a page opened anew";
        EXPECT_EQ(requestCount(), before + 1);
        // mid(6) takes off "qiniu:", since pathOfKey() expects the bare key.
        EXPECT_TRUE(files().exists(PictureCache::pathOfKey(key.mid(6)))) << "cached once it comes whole";
    }
}

TEST_F(ImageTest, APictureFollowsOneRedirectOnItsOwnHostOnly) {
    const QString key = app.server().store(plainPng(kOpaqueRed));
    const QString elsewhere = app.server().store(plainPng(kOpaqueBlue));
    app.server().once(TestServer::kAnyFile, Fault::redirect("/" + elsewhere.toLatin1()));
    EXPECT_EQ(colorOf(show("qiniu:" + key)), kOpaqueBlue);

    // A second server on another port counts as another host, although the machine is the same.
    TestServer otherPort;
    const QByteArray there =
        "http://" + otherPort.address().toLatin1() + "/" + otherPort.store(plainPng(kOpaqueBlue)).toLatin1();
    // A fresh key, so that nothing fetched for the first one can answer in place of the redirect.
    const QString third = app.server().store(plainPng(kOpaqueRed));
    app.server().once(TestServer::kAnyFile, Fault::redirect(there));
    EXPECT_TRUE(isBroken(show("qiniu:" + third)));
    EXPECT_EQ(errors, 1);
    // The other server is not even asked; a check of the picture alone would not show that.
    EXPECT_TRUE(otherPort.requests().empty());
}

TEST_F(ImageTest, AServerFileFollowsOnlyARedirectThatKeepsItsForm) {
    for (const auto& [status, name] : std::vector<std::pair<int, QString>>{
             {307, "photo-park"}, {308, "photo-ball"}, {302, "photo-zoo"}, {303, "photo-meal"}}) {
        SCOPED_TRACE(status);
        const int id = standin::demo::fileId(name);
        app.server().forgetRequests();
        app.server().once("/download", Fault::redirect("/download?uid=again", status));
        const Image& image = show(id);
        const std::vector<Request> sent = app.server().fileRequests();
        // By the HTTP standard 307 and 308 keep the method and the body, while after 302 or 303 a
        // client may go on with a GET. The id travels in the body of a POST, so only the first two
        // can still name the file.
        const bool followed = status >= 307;
        EXPECT_EQ(isBroken(image), !followed);
        ASSERT_EQ(sent.size(), followed ? 2U : 1U);
        for (const Request& request : sent) {
            EXPECT_EQ(request.method, "POST");
            EXPECT_TRUE(request.body.contains("kuid=" + QByteArray::number(id)))
                << request.body.toStdString();
        }
        files().remove(PictureCache::pathOfFileId(QString::number(id)));
    }
}

TEST_F(ImageTest, PixelsTakenBackAreMadeAgainFromTheNetworkWhenTheCacheFileCouldNotBeWritten) {
    app.server().always(TestServer::kAnyFile, Fault::body(plainPng(kOpaqueRed, {400, 200})));
    // A file where the folder belongs: every write into it fails, as on a full disk.
    ASSERT_TRUE(files().write("qiniu", "in the way"));
    const Image& image = show("qiniu:abc");
    EXPECT_EQ(app.colorAt({50, 50}), 0xFF0000u);
    EXPECT_EQ(requestCount(), 1);

    // The tiny budget makes the pixels go, and the second call restores the room that new ones
    // need. With no cache file to read, they have to come from the server again.
    platform::PixelBudget::fitTo({1, 1});
    platform::PixelBudget::fitTo({720, 1280});
    // Drawing this frame is what brings the request for new pixels, so the point is white until
    // the app has settled.
    EXPECT_EQ(app.colorAt({50, 50}), 0xFFFFFFu) << "nothing while they are made again";
    app.settle();
    EXPECT_EQ(app.colorAt({50, 50}), 0xFF0000u);
    EXPECT_EQ(requestCount(), 2);

    app.server().clearFaults();
    app.server().always(TestServer::kAnyFile, Fault::status(503));
    platform::PixelBudget::fitTo({1, 1});
    platform::PixelBudget::fitTo({720, 1280});
    for (int frame = 0; frame < 5; ++frame) {
        app.colorAt({50, 50});
        app.settle();
    }
    EXPECT_EQ(requestCount(), 3) << "a failed try is not repeated at every frame";
    // After 10 s one more try is let through, which brings the count from 3 to 4.
    app.wait(10'000);
    app.colorAt({50, 50});
    app.settle();
    EXPECT_EQ(requestCount(), 4);
    app.server().clearFaults();
    app.server().always(TestServer::kAnyFile, Fault::body(plainPng(kOpaqueRed, {400, 200})));
    app.wait(10'000);
    app.colorAt({50, 50});
    app.settle();
    EXPECT_EQ(app.colorAt({50, 50}), 0xFF0000u);

    // Shown also on a page that covers the first.
    const Image& covering = show("qiniu:abc");
    // Copies of a QImage share memory until one is written to, and constBits() does not detach
    // them, so equal pointers prove that both pages use the same pixels.
    EXPECT_EQ(covering.bitmapData().constBits(), image.bitmapData().constBits());
    const int before = requestCount();
    app.server().clearFaults();
    // The answer now has another colour and another shape, so the sizes worked out from the old
    // 400 by 200 picture no longer fit.
    app.server().always(TestServer::kAnyFile, Fault::body(plainPng(kOpaqueBlue, {300, 300})));
    platform::PixelBudget::fitTo({1, 1});
    platform::PixelBudget::fitTo({720, 1280});
    for (int frame = 0; frame < 5; ++frame) {
        app.colorAt({50, 50});
        app.settle();
    }
    EXPECT_EQ(requestCount(), before + 1)
        << "a picture that the server has changed is not asked for each frame";
    // The old picture filled only y = 25 to 75 of the box. The square one fills all of it, so this
    // point is blue only if the layout was worked out again.
    EXPECT_EQ(app.colorAt({50, 10}), 0x0000FFu) << "and shows at its new size";
    // Both images have to learn the new size, the covered one too, although a single request
    // served them.
    for (const Image* shown : {&covering, &image}) {
        EXPECT_EQ(shown->imageWidth(), 300);
        EXPECT_EQ(shown->content()->boundsInParent(), QRectF(0, 0, 100, 100));
    }
    app.wait(10'000);
    app.colorAt({50, 50});
    app.settle();
    EXPECT_EQ(requestCount(), before + 1) << "the new pixels are kept, not made again every 10 s";
    const Image& joining = show("qiniu:abc");
    EXPECT_EQ(joining.bitmapData().constBits(), image.bitmapData().constBits());
    EXPECT_EQ(joining.content()->boundsInParent(), QRectF(0, 0, 100, 100));
}

/// A picture that joins the pixels of another after the budget took them back has them made again at once, as
/// a load would, rather than first showing a gap.
TEST_F(ImageTest, ASharedPictureWhosePixelsAreAwayIsMadeAgainWhenShownAnew) {
    serve(kOpaqueRed);
    show("qiniu:abc");
    platform::PixelBudget::fitTo({1, 1});
    platform::PixelBudget::fitTo({720, 1280});

    // This second page joins the entry whose pixels were taken back. The colour is read straight
    // after the load, with no settling in between that could hide a gap.
    show("qiniu:abc");
    EXPECT_EQ(app.colorAt({50, 50}), 0xFF0000u);
    EXPECT_EQ(requestCount(), 1) << "from the cache file";
}

TEST_F(ImageTest, ANewValueOrTheTeardownCancelsTheRunningLoad) {
    serve(kOpaqueRed);
    Image& image = show(nullptr);
    for (const Value& newer : {plainBitmap(kOpaqueBlue), Value(plainPng(kOpaqueBlue)), Value("")}) {
        // The app does not settle between the two values, so the load of the first is still under
        // way when the second replaces it. The server's picture is red, so red on screen would
        // come from the load called off.
        image.setValue("qiniu:abc");
        image.setValue(newer);
        app.settle();
        EXPECT_EQ(app.colorAt({50, 50}), newer.isBlank() ? 0xFFFFFFu : 0x0000FFu);
    }
    image.setValue(plainPng(kOpaqueRed));
    image.destory();
    app.settle();
    EXPECT_EQ(image.content(), nullptr);
    // Also covers the loop above: a load that was called off leaves no cache file behind.
    EXPECT_FALSE(files().exists("qiniu/abc"));
}

TEST_F(ImageTest, PackagedPicturesSharePixelsAndStillArriveLater) {
    Image& first = show("images/tip.png");
    const QImage pixels = first.bitmapData();
    // The tint must go into a copy. Were it written into the shared pixels, each later image of
    // this file would show it.
    EXPECT_NE(show("images/tip.png", {prop::targetColor = 0x123456}).bitmapData(), pixels);

    Image& second = show(nullptr);
    second.setValue("images/tip.png");
    // Even when the pixels are already in memory they do not arrive within setValue(), so callers
    // can rely on one order of events.
    EXPECT_EQ(second.content(), nullptr);
    app.settle();
    EXPECT_EQ(second.bitmapData().constBits(), pixels.constBits());
}

// A load that waits for another of the same picture and is called off in the turn that the one it waits for
// is called off too neither takes the lead nor reaches its image: the others that waited still show.
TEST_F(ImageTest, LoadsCalledOffTogetherLeaveTheOthersOfTheSamePictureToShow) {
    auto& page = blankPage();
    std::vector<Image*> images;
    for (int count = 0; count < 3; ++count) {
        images.push_back(&page.build<Image>({prop::width = 100, prop::height = 100}));
        images.back()->setValue("images/tip.png");
    }
    // The second image waits for the load that the first one began. It is called off before the
    // first, so the lead has to pass over it to the third.
    images[1]->setValue(plainBitmap(kOpaqueBlue));
    images[0]->setValue(nullptr);
    app.settle();
    EXPECT_NE(images[2]->content(), nullptr);
    EXPECT_EQ(colorOf(*images[1]), kOpaqueBlue) << "no picture of an earlier value";
    EXPECT_NE(show("images/tip.png").content(), nullptr) << "a later load of the same";
}

TEST_F(ImageTest, DecodesOnceAtTheSizeShownForAllWhoShowTheSame) {
    app.server().always(TestServer::kAnyFile, Fault::body(plainPng(kOpaqueRed, {400, 200})));
    auto& page = blankPage();
    std::vector<Image*> images;
    for (int count = 0; count < 3; ++count) {
        images.push_back(&page.build<Image>({prop::width = 100, prop::height = 100}));
        images.back()->setValue("qiniu:big");
    }
    app.settle();
    EXPECT_EQ(requestCount(), 1);
    for (const Image* image : images) {
        // A 400 by 200 picture in a box of 100 is decoded at 100 by 50, while imageWidth() goes on
        // telling the 400 of the file. Code that needs the real size must not take it from
        // bitmapData().
        EXPECT_EQ(image->bitmapData().size(), QSize(100, 50));
        EXPECT_EQ(image->bitmapData().constBits(), images[0]->bitmapData().constBits());
        EXPECT_EQ(image->imageWidth(), 400);
        EXPECT_EQ(image->content()->boundsInParent(), QRectF(0, 25, 100, 50));
    }
    // Clip has to cover the box, so the scale is 100 / 200 = 0.5 and 200 by 100 pixels are needed.
    // Pixels are thus shared only between images that need the same size.
    EXPECT_EQ(show("qiniu:big", {prop::fillMode = FillMode::Clip}).bitmapData().size(), QSize(200, 100));

    images[1]->sizeChange(300, 300);
    app.settle();
    EXPECT_EQ(images[1]->bitmapData().size(), QSize(300, 150)) << "a larger box brings more pixels";
    EXPECT_EQ(images[0]->bitmapData().size(), QSize(100, 50));
    EXPECT_EQ(requestCount(), 1) << "from the cache file";
}

TEST_F(ImageTest, TintsAndCutsAfterComplete) {
    constexpr QRgb kFaintRed = 0x40FF0000;
    for (const Value& source : {plainBitmap(kFaintRed, {100, 60}), Value(plainPng(kFaintRed, {100, 60}))}) {
        QRgb seen = 0;
        // The handler for complete runs before tint and cut, so it still sees the colours of the
        // source.
        const QImage pixels = show(source, {prop::targetColor = 0x123456, prop::circularCuttingRadius = 0,
                                            prop::complete = [&](Image& image) { seen = colorOf(image); }})
                                  .bitmapData();
        EXPECT_EQ(seen, kFaintRed);
        // The tint replaces red, green and blue and keeps the alpha of 0x40. A radius of 0 cuts
        // the largest circle: 60 across in a picture of 100 by 60, from x = (100 - 60) / 2 = 20.
        // At half height column 20 is therefore inside, and 19 is transparent.
        EXPECT_EQ(pixels.pixel(20, 30), 0x40123456u);
        EXPECT_EQ(pixels.pixel(19, 30), 0x00FFFFFFu);
    }
    const QByteArray photo = platform::encodeJpeg(plainPicture(kOpaqueRed), 90);
    // A JPEG has no alpha, so the corner that is cut away turns opaque white instead of
    // transparent.
    EXPECT_EQ(colorOf(show(photo, {prop::circularCuttingRadius = 0})), 0xFFFFFFFFu);

    // A colour set within the handler still counts, because the tint is applied after it returns.
    const Handler tintLate = [](Image& image) { image.setTargetColor(0x0000FF); };
    EXPECT_EQ(colorOf(show(photo, {prop::complete = tintLate})), kOpaqueBlue);
}

TEST_F(ImageTest, HandsOutBytesAndPixels) {
    // Starts as a text, so that a null afterwards proves that the callback ran.
    Value received = "nothing yet";
    const auto bytesOf = [&](const Value& source) {
        show(source).loadPng([&](const Value& bytes) { received = bytes; });
        app.settle();
        return received;
    };
    const QByteArray photo = platform::encodeJpeg(plainPicture(kOpaqueRed), 90);
    EXPECT_TRUE(bytesOf(nullptr).isNull());
    // Bytes that were given come back as they are, without another lossy encoding. A bitmap has
    // none and is encoded first, so it is compared by its decoded pixels.
    EXPECT_EQ(bytesOf(Value::owning(create<platform::MediaItem>(photo))).toBytes(), photo);
    EXPECT_EQ(platform::decodePicture(bytesOf(plainBitmap(kOpaqueBlue)).toBytes()),
              plainPicture(kOpaqueBlue));

    const Image& image = show(plainBitmap(kOpaqueBlue));
    // The cut keeps its offset: what lies before (10, 10) is a white margin. The background of
    // such a cut is reported as 0, while a cut from (0, 0) has no margin and gives the picture's
    // own colour.
    const QImage shifted = image.cutImage({10, 10, 20, 20});
    EXPECT_EQ(shifted.pixel(9, 9), 0xFFFFFFFFu);
    EXPECT_EQ(shifted.pixel(10, 10), kOpaqueBlue);
    EXPECT_EQ(Image::getBitmapDataBackGround(shifted), 0u);
    EXPECT_EQ(Image::getBitmapDataBackGround(image.cutImage({0, 0, 20, 20})), kOpaqueBlue);
}

}  // namespace
}  // namespace kelo
