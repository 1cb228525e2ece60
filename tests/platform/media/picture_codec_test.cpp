/*
 * Checks the encoding and decoding of pictures, mostly by making one in memory, encoding it,
 * damaging or shrinking it and comparing pixels. The decoder takes an optional function that is
 * told the natural size and returns the size wanted, and much here depends on that fit. A picture
 * cut short is still shown as far as it came, while isWholePicture tells it from a complete one.
 * Oversized and hostile input must be refused or kept within the box asked for.
 */
#include "platform/media/picture_codec.h"

#include <gtest/gtest.h>
#include <png.h>

#include <QBuffer>
#include <random>
#include <vector>

#include "platform/media/png_rows.h"
#include "platform/picture/picture_look.h"
#include "support/framework/pictures.h"
#include "support/platform/hostile_pictures.h"

namespace platform {
namespace {

// A new QImage holds undefined pixels, so it is filled before use.
QImage clearPicture(int width, int height) {
    QImage picture(width, height, QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    return picture;
}

TEST(PictureCodec, PngKeepsTransparencyAndJpegShowsItAsWhite) {
    QImage picture = clearPicture(32, 16);
    picture.setPixel(0, 0, 0x8017B3ED);
    EXPECT_EQ(decodePicture(encodePng(picture, PngCompression::Best)), picture);
    // The far corner is clear and lies well away from the one coloured pixel, whose block JPEG
    // would blur.
    EXPECT_EQ(decodePicture(encodeJpeg(picture, 80)).pixel(31, 15), 0xFFFFFFFF);
}

TEST(PictureCodec, APngWithClearPartsKeepsTheColourOfItsEdgesAtASmallerFit) {
    // Clear pixels are black with no opacity, as most drawing programs store them; the square's sides fall
    // within the pixels of the smaller picture.
    QImage picture(160, 160, QImage::Format_ARGB32);
    picture.fill(0x00000000);
    // The square runs from 42 to 117. At a quarter of the size its edge falls at 10.5, so the
    // outermost small pixels are half covered and get a partial alpha.
    for (int y = 42; y < 118; ++y) {
        for (int x = 42; x < 118; ++x) picture.setPixel(x, y, 0xFF17B3ED);
    }
    for (const bool isIndexed : {false, true}) {
        SCOPED_TRACE(isIndexed);
        // The indexed form keeps its transparency in a palette, which has to give the same edges.
        const QImage stored = isIndexed ? picture.convertToFormat(QImage::Format_Indexed8) : picture;
        const QImage shown = decodePicture(encodePng(stored), [](QSize) { return QSize(40, 40); }).pixels;
        ASSERT_EQ(shown.size(), QSize(40, 40));
        int edges = 0;
        for (int y = 0; y < shown.height(); ++y) {
            for (int x = 0; x < shown.width(); ++x) {
                const QColor colour = shown.pixelColor(x, y);
                // Clear and opaque pixels are no blend, so they prove nothing.
                if (colour.alpha() == 0 || colour.alpha() == 255) continue;
                ++edges;
                // The full colour has a blue of 0xED. Mixed evenly with the black of clear pixels
                // it would drop to about 0x76, far below this bound.
                EXPECT_GE(colour.blue(), 0xD0) << x << "," << y << " darkened at alpha " << colour.alpha();
            }
        }
        // Without a single edge pixel the loops above would pass untested.
        EXPECT_GT(edges, 0) << "the disc's edge is blended";
    }
}

TEST(PictureCodec, SetsAPictureUprightByItsExifOrientation) {
    // Orientation 6 asks for a quarter turn, which swaps width and height; 1 is upright already.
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
    // The function is given the natural size and answers with a quarter of it.
    const DecodedPicture small = decodePicture(png, [&](QSize natural) {
        asked = natural;
        return natural / 4;
    });
    EXPECT_EQ(asked, QSize(400, 200));
    EXPECT_EQ(small.pixels.size(), QSize(100, 50));
    EXPECT_EQ(small.pixels.pixel(50, 25), 0xFF17B3EDu);
    EXPECT_EQ(small.naturalSize, QSize(400, 200));
    // Asked for twice the size, the decoder gives the picture as it is.
    EXPECT_EQ(decodePicture(png, [](QSize natural) { return natural * 2; }).pixels, picture);
    // Forty bytes hold the signature and the header, 33 in all, but no pixels, so there is nothing
    // to show even though the size could be read.
    EXPECT_TRUE(decodePicture(png.left(40), [](QSize) { return QSize(1, 1); }).naturalSize.isEmpty());
}

TEST(PictureCodec, RefusesWhatIsNoPictureOrTooLarge) {
    // One column more than 8192 by 8192. At one bit a pixel the test itself needs little memory.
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
        // The channels wrap at 256, which gives steep changes and so a file of some length to cut.
        for (int x = 0; x < photo.width(); ++x) photo.setPixel(x, y, qRgb(x * 4, y * 5, (x ^ y) * 3));
    }
    // Writes through Qt the formats that the codec has no encoder for.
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
        // One byte short is the hardest case: a JPEG then still has the first half of its end
        // marker.
        for (const qsizetype kept : {whole.size() / 2, whole.size() - 1}) {
            EXPECT_FALSE(isWholePicture(whole.left(kept))) << kept;
        }
    }
    EXPECT_TRUE(isWholePicture(encodeJpeg(photo, 90) + QByteArray(3, '\0'))) << "padded by a camera";
    EXPECT_FALSE(decodePicture(encodeJpeg(photo, 90).left(1200)).isNull())
        << "what a cut makes unsafe to keep";
    // The two bytes are JPEG's end marker with no picture before it, so looking at the end alone
    // would not do.
    for (const QByteArray& other : {QByteArray(), QByteArray("\xFF\xD9"), QByteArray("P1 1 1 0\n")}) {
        EXPECT_FALSE(isWholePicture(other));
    }
}

/// An interlaced PNG of the picture's pixels, which Qt does not write.
QByteArray interlacedPng(const QImage& picture) {
    // This format stores red, green, blue and alpha in that order in memory on any machine, as PNG
    // wants them.
    const QImage rgba = picture.convertToFormat(QImage::Format_RGBA8888);
    QByteArray png;
    png_structp writer = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(writer);
    // libpng hands over the file piece by piece, and the byte array gets through to the callback
    // as its io pointer.
    png_set_write_fn(
        writer, &png,
        [](png_structp self, png_bytep data, size_t size) {
            static_cast<QByteArray*>(png_get_io_ptr(self))->append(reinterpret_cast<const char*>(data), size);
        },
        nullptr);
    png_set_IHDR(writer, info, rgba.width(), rgba.height(), 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_ADAM7,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    std::vector<png_bytep> rows;
    // libpng takes pointers to mutable rows though it just reads them here. They point into rgba,
    // which must stay alive until the file is written.
    for (int y = 0; y < rgba.height(); ++y) rows.push_back(const_cast<png_bytep>(rgba.constScanLine(y)));
    png_set_rows(writer, info, rows.data());
    png_write_png(writer, info, PNG_TRANSFORM_IDENTITY, nullptr);
    png_destroy_write_struct(&writer, &info);
    return png;
}

TEST(PictureCodec, APngCutShortShowsTheRowsThatCameAndNothingBelow) {
    QImage photo(300, 200, QImage::Format_ARGB32);
    for (int y = 0; y < photo.height(); ++y) {
        // Alpha runs from 128 in the first row to 227 in the last. It is never 0, so a clear pixel
        // in the result means a row that did not come.
        for (int x = 0; x < photo.width(); ++x)
            photo.setPixel(x, y, qRgba(x, y, (x ^ y) & 0xFF, 0x80 + y / 2));
    }
    for (const QImage::Format format : {QImage::Format_ARGB32, QImage::Format_RGB32, QImage::Format_Indexed8,
                                        QImage::Format_Grayscale8, QImage::Format_Grayscale16}) {
        SCOPED_TRACE(format);
        // Converted there and back like the file's content, so that colours lost to a palette or
        // to grey are lost on both sides.
        const QImage picture = photo.convertToFormat(format).convertToFormat(QImage::Format_ARGB32);
        const QByteArray png = encodePng(photo.convertToFormat(format));
        const QImage shown = decodePicture(png.left(png.size() / 2));
        ASSERT_EQ(shown.size(), photo.size());
        int rows = 0;
        while (rows < shown.height() && qAlpha(shown.pixel(0, rows)) != 0) ++rows;
        // Rows do not compress equally, so half the bytes is not half the rows; anything between
        // 40 and 160 of the 200 will do.
        EXPECT_GT(rows, shown.height() / 5);
        EXPECT_LT(rows, shown.height() * 4 / 5);
        for (int y = 0; y < shown.height(); ++y) {
            // Every seventh column is enough to find a row that came in part, and keeps the test
            // short.
            for (int x = 0; x < shown.width(); x += 7) {
                ASSERT_EQ(shown.pixel(x, y), y < rows ? picture.pixel(x, y) : 0u) << x << ',' << y;
            }
        }
    }
    const QByteArray png = encodePng(photo);
    // The fit applies to a cut file as well, and the size is the one asked for, however few rows
    // came.
    EXPECT_EQ(
        decodePicture(png.left(png.size() / 2), [](QSize natural) { return natural / 2; }).pixels.size(),
        QSize(150, 100));
}

TEST(PictureCodec, AnInterlacedPngCutShortShowsItsPassesThatCameInBlocks) {
    // Noise, which compresses so little that each pass takes its share of the file.
    QImage photo(64, 48, QImage::Format_ARGB32);
    // A fixed seed gives the same noise, and so the same cuts, on every run.
    std::mt19937 noise(1);
    for (int y = 0; y < photo.height(); ++y) {
        // Made opaque, so that a lower alpha in the result can only mean a gap.
        for (int x = 0; x < photo.width(); ++x) photo.setPixel(x, y, noise() | 0xFF000000);
    }
    const QByteArray png = interlacedPng(photo);
    // Makes sure that the interlaced file itself is sound before it is cut.
    ASSERT_EQ(decodePicture(png), photo);
    struct Case {
        qsizetype kept;
        int coarsestBlock;
    };
    // The passes of Adam7 hold 1, 1, 2, 4, 8, 16 and 32 of each 64 pixels, so the first eighth of the
    // file holds at least the first three passes, and the first half four.
    for (const Case& each : {Case{png.size() / 8, 8}, Case{png.size() / 2, 4}}) {
        SCOPED_TRACE(each.kept);
        const QImage shown = decodePicture(png.left(each.kept));
        ASSERT_EQ(shown.size(), photo.size());
        for (int y = 0; y < photo.height(); ++y) {
            for (int x = 0; x < photo.width(); ++x) {
                // The top left pixel of the block, the one that the early passes carry: with
                // blocks of 8, the pixel (13, 6) belongs to the corner (8, 0).
                const QPoint corner(x - x % each.coarsestBlock, y - y % each.coarsestBlock);
                if (QPoint(x, y) == corner) {
                    ASSERT_EQ(shown.pixel(x, y), photo.pixel(x, y)) << x << ',' << y;
                }
                // Pixels of later passes have no exact value yet, but they must be filled from
                // those that came, with no holes.
                ASSERT_EQ(qAlpha(shown.pixel(x, y)), 255) << x << ',' << y;
            }
        }
    }
    // The header, and about half of the six rows of the first pass.
    const QImage firstRows = decodePicture(png.left(150));
    ASSERT_FALSE(firstRows.isNull());
    // The first pass has one pixel for each 8 by 8, so (9, 3) takes the colour of (8, 0).
    EXPECT_EQ(firstRows.pixel(9, 3), photo.pixel(8, 0)) << "spread over its block";
    // The last row of pixels belongs to the sixth row of the pass, which is not in the 150 bytes.
    EXPECT_EQ(firstRows.pixel(0, 47), 0u) << "below the rows of the first pass that came";
}

/// As the feed shows a picture: within a box of 200 by 200.
DecodedPicture inFeedBox(const QByteArray& bytes) {
    // Keeps the proportions: 4000 by 3000 becomes 200 by 150.
    return decodePicture(bytes, [](QSize natural) { return natural.scaled(200, 200, Qt::KeepAspectRatio); });
}

TEST(PictureCodec, RefusesEveryHostilePictureOrShowsItWithinItsBox) {
    // The others ask for far more than a feed's box, or for more scans than any encoder writes.
    const QStringList shown = {
        "texts unpacking to 790 MB", "gif of 100000 frames", "png cut short of 8192 by 8192 rows",
        "png of 1 by 1 whose data unpacks to 1 GB", "png of 8192 by 8192 whose data unpacks to 200 MB more"};
    for (const test::HostilePicture& hostile : test::hostilePictures()) {
        SCOPED_TRACE(hostile.name);
        // The bytes are made here, one case at a time, and freed before the next.
        const DecodedPicture decoded = inFeedBox(hostile.make());
        if (!shown.contains(hostile.name)) {
            EXPECT_TRUE(decoded.pixels.isNull()) << decoded.pixels.width() << 'x' << decoded.pixels.height();
            continue;
        }
        ASSERT_FALSE(decoded.pixels.isNull());
        EXPECT_LE(decoded.pixels.width(), 200);
        EXPECT_LE(decoded.pixels.height(), 200);
        // Texts in a file could unpack to any size, so none may end up in the image.
        EXPECT_EQ(decoded.pixels.textKeys(), QStringList()) << "texts unpacked";
    }
}

/// A photo's worth of detail, written row by row: a pixel at a time takes long under the sanitizers.
QImage detailedPhoto(QSize size) {
    QImage photo(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        // RGB32 has 32 bits to a pixel, so a scan line can be written as an array of QRgb.
        auto* row = reinterpret_cast<QRgb*>(photo.scanLine(y));
        for (int x = 0; x < size.width(); ++x) row[x] = qRgb(x & 0xFF, y & 0xFF, (x * y) & 0xFF);
    }
    return photo;
}

TEST(PictureCodec, ShowsAPhotoOfTwelveMegapixelsBaselineOrProgressive) {
    const QImage photo = detailedPhoto({4000, 3000});
    for (const bool progressive : {false, true}) {
        SCOPED_TRACE(progressive);
        const QByteArray jpeg = test::jpegOf(photo, progressive);
        // Makes sure of the input: brightness at full size and both colour planes at half of it in
        // each direction.
        ASSERT_EQ(lookAtPicture(jpeg).sampling, (QList<QPoint>{{2, 2}, {1, 1}, {1, 1}}));
        // Not a whole fraction of the photo, about 3.7 to 1, and yet the size has to be exact.
        EXPECT_EQ(decodePicture(jpeg, [](QSize) { return QSize(1080, 810); }).pixels.size(),
                  QSize(1080, 810));
        EXPECT_EQ(inFeedBox(jpeg).pixels.size(), QSize(200, 150));
        EXPECT_EQ(decodePicture(jpeg).size(), QSize(4000, 3000));
    }
}

TEST(PictureCodec, ReadsAPngCutShortStraightAtTheSizeShown) {
    // Blocks of two by two, each a colour, and one half transparent.
    QImage picture(8, 6, QImage::Format_ARGB32);
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 8; ++x) picture.setPixel(x, y, (x / 2 + y / 2) % 2 ? 0xFF17B3ED : 0x80FF0000);
    // One clear pixel within the first block, for the blend checked below.
    picture.setPixel(0, 0, 0x00000000);
    const QByteArray png = encodePng(picture, PngCompression::Best);
    // The closing chunk of a PNG is 12 bytes long, so every row is there though the file is cut
    // short.
    const QImage reduced = readPngRows(png.chopped(12), {4, 3});
    ASSERT_EQ(reduced.size(), QSize(4, 3));
    EXPECT_EQ(reduced.pixel(1, 1), 0x80FF0000u);
    EXPECT_EQ(reduced.pixel(2, 1), 0xFF17B3EDu);
    // Three of the four pixels have alpha 0x80 and one has none, which averages to 0x60. Red stays
    // 0xFF because the clear pixel's black has no weight.
    EXPECT_EQ(reduced.pixel(0, 0), qRgba(0xFF, 0, 0, 0x60)) << "the colour of what shows, at a quarter less";
    // At its own size the picture comes back unchanged.
    EXPECT_EQ(readPngRows(png, {8, 6}), picture);

    // Of an interlaced one, whose passes add to every row, the whole is held; within the bound, or refused.
    const QByteArray small = test::blackPng({2048, 2048}, true);
    EXPECT_EQ(readPngRows(small.left(small.size() / 2), {200, 200}).size(), QSize(200, 200));
    const QByteArray vast = test::blackPng({8192, 8192}, true);
    EXPECT_TRUE(readPngRows(vast.left(vast.size() / 2), {200, 200}).isNull());
}

}  // namespace
}  // namespace platform
