#include "platform/media/picture_codec.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace platform
