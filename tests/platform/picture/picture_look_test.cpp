/*
 * Checks how a picture is judged from its encoded bytes before a decoder gets it. `lookAtPicture`
 * gathers the facts, `decodingCost` turns them and the shown size into bytes of memory, and two
 * functions strip a PNG of what a reader would needlessly unpack. Many inputs claim far more in
 * their headers than their data holds, which keeps even the vast cases cheap to run.
 */
#include "platform/picture/picture_look.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>

#include "platform/media/picture_codec.h"
#include "support/platform/hostile_pictures.h"

namespace platform {
namespace {

constexpr qint64 kMiB = 1024 * 1024;

// Gives the same varied pixels for the same size. `qRgb` keeps the low eight bits of each value,
// so red wraps: x = 40 gives 280, stored as 24.
QImage photo(QSize size) {
    QImage picture(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x) picture.setPixel(x, y, qRgb(x * 7, y * 3, (x ^ y) & 0xFF));
    return picture;
}

QByteArray bmpOf(const QImage& picture) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "bmp");
    return buffer.data();
}

TEST(PictureLook, TellsTheFormatAndTrueSizeOfEachKind) {
    const QImage picture = photo({48, 20});
    struct Case {
        const char* what;
        QByteArray bytes;
        QByteArray format;
        QSize size;
        bool progressive;
    };
    // The text that begins with P1 is a well-formed plain bitmap, yet its format has to come out
    // empty. The PNG cut to 20 bytes ends after its width: 8 bytes of signature, 8 of chunk length
    // and name, 4 of width. Its format is known, its size is not.
    const Case cases[] = {
        {"png", encodePng(picture), "png", {48, 20}, false},
        {"interlaced png", test::pngClaiming({300, 200}, true), "png", {300, 200}, true},
        {"baseline jpeg", test::jpegOf(picture, false), "jpeg", {48, 20}, false},
        {"progressive jpeg", test::jpegOf(picture, true), "jpeg", {48, 20}, true},
        {"bmp", bmpOf(picture), "bmp", {48, 20}, false},
        {"gif by its screen, not its frame", test::gifWithScreen({5000, 5000}), "gif", {5000, 5000}, false},
        {"no picture", "P1 1 1 0\n", "", {}, false},
        {"a header cut off", encodePng(picture).left(20), "png", {}, false},
        {"jpeg cut off before its frame", test::jpegOf(picture, false).left(30), "jpeg", {}, false},
    };
    for (const Case& each : cases) {
        const PictureFacts facts = lookAtPicture(each.bytes);
        EXPECT_EQ(facts.format, each.format) << each.what;
        EXPECT_EQ(facts.size, each.size) << each.what;
        EXPECT_EQ(facts.progressive, each.progressive) << each.what;
        EXPECT_EQ(facts.decodable(), !each.size.isEmpty()) << each.what;
    }
}

TEST(PictureLook, TellsAnAnimatedPictureFromAStillOne) {
    QByteArray gif = test::gifWithScreen({20, 20});
    EXPECT_FALSE(lookAtPicture(gif).animated);
    // The byte 0x2C opens a frame and the last byte of the file ends the GIF, so the frame is
    // copied from there and put in before that last byte. The search takes the first match, so a
    // screen 44 pixels wide, which is 0x2C, would mislead it.
    const qsizetype frame = gif.indexOf(char(0x2C));
    gif.insert(gif.size() - 1, gif.mid(frame, gif.size() - 1 - frame));
    EXPECT_TRUE(lookAtPicture(gif).animated);
    // The chunk announces two frames and, with 0 plays, an endless loop.
    const QByteArray control = test::pngChunk("acTL", QByteArray::fromHex("0000000200000000"));
    EXPECT_TRUE(lookAtPicture(test::pngWith(photo({4, 4}), {control})).animated);
    EXPECT_FALSE(lookAtPicture(encodePng(photo({4, 4}))).animated);
}

TEST(PictureLook, ReadsTheComponentsSamplingAndScansOfAJpeg) {
    const PictureFacts progressive = lookAtPicture(test::jpegOf(photo({64, 32}), true));
    EXPECT_EQ(progressive.components, 3);
    // Brightness is sampled twice each way for every single sample of the two colour components,
    // which therefore have half its width and height.
    EXPECT_EQ(progressive.sampling, (QList<QPoint>{{2, 2}, {1, 1}, {1, 1}}));
    EXPECT_GT(progressive.scans, 5);
    EXPECT_FALSE(progressive.refused);
    EXPECT_EQ(lookAtPicture(test::jpegOf(photo({64, 32}), false)).scans, 1);
    EXPECT_EQ(lookAtPicture(test::jpegOf(photo({64, 32}).convertToFormat(QImage::Format_Grayscale8), false))
                  .components,
              1);
}

TEST(PictureLook, RefusesAJpegWithMoreScansThanAnyEncoderWrites) {
    const QByteArray jpeg = test::jpegOf(photo({64, 64}), true);
    const int scans = lookAtPicture(jpeg).scans;
    // Repeats add to the scans already there: the first count lands exactly on the limit, which is
    // still allowed, and the second goes one past it.
    for (const auto& [repeats, refused] :
         {std::pair{kMostJpegScans - scans, false}, {kMostJpegScans - scans + 1, true}, {160'000, true}}) {
        const PictureFacts facts = lookAtPicture(test::withScanRepeated(jpeg, repeats));
        EXPECT_EQ(facts.refused, refused) << repeats;
        EXPECT_EQ(facts.decodable(), !refused) << repeats;
    }
}

TEST(PictureLook, RefusesHeadersThatNoDecoderShouldBeGiven) {
    const QByteArray jpeg = test::jpegOf(photo({16, 16}), false);
    // The marker of a baseline frame header.
    const qsizetype frame = jpeg.indexOf("\xFF\xC0");
    QByteArray bmp = bmpOf(photo({4, 4}));
    // Offset 14 is just past the file header, where the next header states its own length, lowest
    // byte first. The four bytes read as 0x7FFFFFF0, sixteen short of 2 GiB.
    bmp.replace(14, 4, QByteArray("\xF0\xFF\xFF\x7F", 4));  // a header of 2 GiB
    // The sampling byte holds the count across in its upper four bits and the count down in its
    // lower four, each of which JPEG limits to 1 to 4. So 0x51 reads as 5 across and 1 down.
    const QByteArray cases[] = {
        jpeg.left(frame) + jpeg.mid(frame, jpeg.indexOf("\xFF\xC4") - frame) + jpeg.mid(frame),  // two frames
        test::withJpegFrame(jpeg, {16, 16}, 0x51),  // sampled five times across
        test::withJpegFrame(jpeg, {16, 16}, 0x10),  // sampled not at all down
        bmp,
    };
    for (const QByteArray& bytes : cases)
        EXPECT_TRUE(lookAtPicture(bytes).refused) << bytes.toHex().left(80).data();
}

TEST(PictureLook, CountsTheWholeCoefficientBufferOfAProgressiveJpegWhateverItIsShownAt) {
    const QByteArray small = test::jpegOf(photo({64, 64}), true);
    // With 0x11 all three components are kept at full size, which makes the block count the same
    // for each.
    const PictureFacts vast = lookAtPicture(test::withJpegFrame(small, {7000, 7000}, 0x11));
    const PictureFacts baseline =
        lookAtPicture(test::withJpegFrame(test::jpegOf(photo({64, 64}), false), {7000, 7000}, 0x11));
    ASSERT_EQ(vast.size, QSize(7000, 7000));
    // 875 by 875 blocks of 128 bytes, for each of three components.
    const qint64 coefficients = qint64{875} * 875 * 128 * 3;
    // A block has 64 coefficients of two bytes, and 7000 / 8 is 875, so the buffer takes
    // 294,000,000 bytes. Taking off the baseline cost removes what both kinds share and leaves
    // this buffer.
    EXPECT_GE(decodingCost(vast, {200, 200}) - decodingCost(baseline, {200, 200}), coefficients);
    EXPECT_LT(decodingCost(vast, {200, 200}), coefficients + 8 * kMiB);
    EXPECT_LT(decodingCost(baseline, {200, 200}), 8 * kMiB);
}

TEST(PictureLook, PricesWhatEachReaderDecodesAt) {
    PictureFacts photo12;
    photo12.format = "jpeg";
    photo12.size = {4000, 3000};
    photo12.components = 3;
    photo12.sampling = {{2, 2}, {1, 1}, {1, 1}};
    // A JPEG is decoded at the nearest half, quarter or eighth that is not smaller than what is shown.
    EXPECT_LT(decodingCost(photo12, {500, 375}) - shownBytes({500, 375}), 3 * kMiB);
    // 500 by 375 is exactly an eighth of the photo. One pixel more in width makes the eighth too
    // small, so the quarter is decoded: 1000 by 750 at four bytes a pixel.
    EXPECT_GT(decodingCost(photo12, {501, 375}), qint64{1000} * 750 * 4);
    photo12.progressive = true;
    // With two by two sampling, blocks come in units of 16 pixels: 3000 / 16 rounds up to 188
    // units, so brightness has 376 rows of blocks and not 375. Each colour component has 250 by
    // 188. Together that is 36,096,000 bytes.
    const qint64 coefficients = (qint64{500} * 376 + 2 * 250 * 188) * 128;
    EXPECT_GE(decodingCost(photo12, {500, 375}), coefficients);
    EXPECT_LT(decodingCost(photo12, {1080, 810}) - shownBytes({1080, 810}), 64 * kMiB);

    // The other readers decode a picture whole, whatever it is shown at.
    const PictureFacts gif = lookAtPicture(test::gifWithScreen({5000, 5000}));
    EXPECT_GE(decodingCost(gif, {200, 200}), qint64{5000} * 5000 * 4);
    const PictureFacts png = lookAtPicture(test::pngClaiming({8000, 8000}));
    EXPECT_GE(decodingCost(png, {200, 200}), qint64{8000} * 8000 * 4);
}

TEST(PictureLook, CleansAPngOfWhatAReaderWouldUnpack) {
    QImage picture(6, 4, QImage::Format_ARGB32);
    picture.fill(0x8017B3ED);
    const QByteArray density = test::pngChunk("pHYs", QByteArray::fromHex("00000EC400000EC401"));
    // `qCompress` puts a four-byte length before its zlib stream; `mid(4)` drops it, as the
    // profile chunk wants the bare stream after its name, a zero byte and the method.
    const QByteArray png = test::pngWith(
        picture,
        {test::pngChunk("tEXt", QByteArray("Title\0a", 7)), test::zTxtChunk(1'000'000), density,
         test::pngChunk("iTXt", QByteArray("Title\0\0\0\0\0a", 11)),
         test::pngChunk("iCCP", QByteArray("icc\0\0", 5) + qCompress(QByteArray(100'000, 'x')).mid(4)),
         test::pngChunk("prVt", "private")});
    // Makes sure that a reader does find texts in the input, or their absence later would prove
    // nothing.
    ASSERT_FALSE(QImage::fromData(png).textKeys().isEmpty());

    const QByteArray clean = withoutPngExtras(png);
    for (const char* gone : {"tEXt", "zTXt", "iTXt", "iCCP", "prVt"})
        EXPECT_FALSE(clean.contains(gone)) << gone;
    EXPECT_TRUE(clean.contains(density));
    // The exact size shows that nothing but the density chunk remains beside the plain picture.
    EXPECT_EQ(clean.size(), encodePng(picture).size() + density.size());
    EXPECT_EQ(decodePicture(clean), picture);

    // Cut short inside its pixels, it keeps what came of them.
    const QByteArray cut = png.left(png.indexOf("IDAT") + 10);
    // The cut leaves six bytes of pixel data. With the chunk's four-byte length and four-byte name
    // that makes the 14 bytes which must survive.
    EXPECT_TRUE(withoutPngExtras(cut).endsWith(cut.right(14)));
    EXPECT_EQ(withoutPngExtras("GIF89a"), "GIF89a");
}

TEST(PictureLook, CutsThePixelDataOfAPngWhereItsRowsEnd) {
    QImage grey(300, 200, QImage::Format_Grayscale16);
    grey.fill(0x1234);
    const QImage picture = photo({300, 200});
    // These differ in bytes per pixel or in interlacing, both of which decide where the rows end.
    // None has data beyond its rows, so each must come back byte for byte, even when cut short.
    for (const QByteArray& whole :
         {encodePng(picture), encodePng(picture.convertToFormat(QImage::Format_Indexed8)), encodePng(grey),
          test::blackPng({300, 200}, true)}) {
        EXPECT_EQ(withoutPngTrailingData(whole), whole);
        const QByteArray cutShort = whole.left(whole.size() * 2 / 3);
        EXPECT_EQ(withoutPngTrailingData(cutShort), cutShort);
    }

    const QByteArray bomb = test::pngWithExtraData({1, 1}, 100'000'000);
    const QByteArray cut = withoutPngTrailingData(bomb);
    EXPECT_LT(cut.size(), 2048) << bomb.size();
    // The closing chunk has to survive the cut, so that the result is still a complete file.
    EXPECT_TRUE(cut.endsWith(test::pngChunk("IEND", {})));
    EXPECT_EQ(decodePicture(cut).size(), QSize(1, 1));
    EXPECT_EQ(withoutPngTrailingData("GIF89a"), "GIF89a");
}

}  // namespace
}  // namespace platform
