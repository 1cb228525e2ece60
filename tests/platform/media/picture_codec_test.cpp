#include "platform/media/picture_codec.h"

#include <gtest/gtest.h>

#include <QBuffer>

#include "support/framework/pictures.h"

namespace platform {
namespace {

QImage clearPicture(int width, int height) {
    QImage picture(width, height, QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    return picture;
}

TEST(PictureCodec, PngKeepsTransparencyAndJpegShowsItAsWhite) {
    QImage picture = clearPicture(32, 16);
    picture.setPixel(0, 0, 0x8017B3ED);
    EXPECT_EQ(decodePicture(encodePng(picture, PngCompression::Best)), picture);
    EXPECT_EQ(decodePicture(encodeJpeg(picture, 80)).pixel(31, 15), 0xFFFFFFFF);
}

TEST(PictureCodec, SetsAPictureUprightByItsExifOrientation) {
    EXPECT_EQ(decodePicture(test::withExifOrientation(encodeJpeg(clearPicture(32, 16), 80), 6)).size(),
              QSize(16, 32));
    EXPECT_EQ(decodePicture(test::withExifOrientation(encodeJpeg(clearPicture(32, 16), 80), 1)).size(),
              QSize(32, 16));
}

TEST(PictureCodec, DecodesStraightAtASmallerFitButNeverLarger) {
    QImage picture(400, 200, QImage::Format_RGB32);
    picture.fill(0xFF17B3ED);
    const QByteArray png = encodePng(picture);
    QSize asked;
    const DecodedPicture small = decodePicture(png, [&](QSize natural) {
        asked = natural;
        return natural / 4;
    });
    EXPECT_EQ(asked, QSize(400, 200));
    EXPECT_EQ(small.pixels.size(), QSize(100, 50));
    EXPECT_EQ(small.pixels.pixel(50, 25), 0xFF17B3EDu);
    EXPECT_EQ(small.naturalSize, QSize(400, 200));
    EXPECT_EQ(decodePicture(png, [](QSize natural) { return natural * 2; }).pixels, picture);
    EXPECT_TRUE(decodePicture(png.left(40), [](QSize) { return QSize(1, 1); }).naturalSize.isEmpty());
}

TEST(PictureCodec, RefusesWhatIsNoPictureOrTooLarge) {
    QImage huge(8193, 8192, QImage::Format_Mono);
    huge.fill(0);
    for (const QByteArray& bytes :
         {QByteArray(), QByteArray("P1 1 1 0\n"), encodePng(clearPicture(8, 8)).left(40), encodePng(huge)}) {
        EXPECT_TRUE(decodePicture(bytes).isNull()) << bytes.size();
    }
}

TEST(PictureCodec, TellsAWholePictureFromOneCutShort) {
    QImage photo(400, 300, QImage::Format_RGB32);
    for (int y = 0; y < photo.height(); ++y) {
        for (int x = 0; x < photo.width(); ++x) photo.setPixel(x, y, qRgb(x * 4, y * 5, (x ^ y) * 3));
    }
    const auto encoded = [&](const char* format) {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        photo.save(&buffer, format);
        return buffer.data();
    };
    const QByteArray dot = QByteArray::fromHex(
        "474946383961010001008000000000ffffff21f90401000000002c00000000010001000002024401003b");
    for (const QByteArray& whole : {encodePng(photo), encodeJpeg(photo, 90), dot, encoded("bmp")}) {
        SCOPED_TRACE(whole.left(4).toHex().toStdString());
        EXPECT_TRUE(isWholePicture(whole));
        for (const qsizetype kept : {whole.size() / 2, whole.size() - 1}) {
            EXPECT_FALSE(isWholePicture(whole.left(kept))) << kept;
        }
    }
    EXPECT_TRUE(isWholePicture(encodeJpeg(photo, 90) + QByteArray(3, '\0'))) << "padded by a camera";
    EXPECT_FALSE(decodePicture(encodeJpeg(photo, 90).left(1200)).isNull())
        << "what a cut makes unsafe to keep";
    for (const QByteArray& other : {QByteArray(), QByteArray("\xFF\xD9"), QByteArray("P1 1 1 0\n")}) {
        EXPECT_FALSE(isWholePicture(other));
    }
}

TEST(PictureCodec, APngCutShortShowsTheRowsThatCameAndNothingBelow) {
    QImage photo(300, 200, QImage::Format_ARGB32);
    for (int y = 0; y < photo.height(); ++y) {
        for (int x = 0; x < photo.width(); ++x)
            photo.setPixel(x, y, qRgba(x, y, (x ^ y) & 0xFF, 0x80 + y / 2));
    }
    for (const QImage::Format format : {QImage::Format_ARGB32, QImage::Format_RGB32, QImage::Format_Indexed8,
                                        QImage::Format_Grayscale8, QImage::Format_Grayscale16}) {
        SCOPED_TRACE(format);
        const QImage picture = photo.convertToFormat(format).convertToFormat(QImage::Format_ARGB32);
        const QByteArray png = encodePng(photo.convertToFormat(format));
        const QImage shown = decodePicture(png.left(png.size() / 2));
        ASSERT_EQ(shown.size(), photo.size());
        int rows = 0;
        while (rows < shown.height() && qAlpha(shown.pixel(0, rows)) != 0) ++rows;
        EXPECT_GT(rows, shown.height() / 5);
        EXPECT_LT(rows, shown.height() * 4 / 5);
        for (int y = 0; y < shown.height(); ++y) {
            for (int x = 0; x < shown.width(); x += 7) {
                ASSERT_EQ(shown.pixel(x, y), y < rows ? picture.pixel(x, y) : 0u) << x << ',' << y;
            }
        }
    }
    const QByteArray png = encodePng(photo);
    EXPECT_EQ(
        decodePicture(png.left(png.size() / 2), [](QSize natural) { return natural / 2; }).pixels.size(),
        QSize(150, 100));
}

}  // namespace
}  // namespace platform
