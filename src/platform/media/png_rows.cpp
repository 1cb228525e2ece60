#include "platform/media/png_rows.h"

#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <cstring>
#include <vector>

#include "platform/media/picture_codec.h"

namespace platform {
namespace {

constexpr int kPasses = 7;
/// The blocks that the pixels of an interlaced PNG stand for once its first passes have come, by the number
/// of passes that have: 8 by 8 until the first is whole, 4 by 8 after the second, and so on.
constexpr QSize kBlockAfter[kPasses + 1] = {{8, 8}, {8, 8}, {4, 8}, {4, 4}, {2, 4}, {2, 2}, {1, 2}, {1, 1}};

/// What the reader's callbacks fill in. It lives outside the frames that an error jumps over.
struct Progress {
    /// The size asked for; an empty one asks for the whole picture.
    QSize shown;
    /// The rows at the size they are handed back at; of an interlaced picture, at its whole size.
    QImage rows;
    bool interlaced = false;
    /// Of the pass that is being read, counted from 0.
    int pass = 0;
    /// The rows of that pass that have come, counted in the rows of the picture.
    int rowsCome = 0;

    // For a picture read straight at a smaller size: the column of `rows` of each column of the picture,
    // and for each column of the row of `rows` that is being gathered, the sums of its alpha and of its
    // colours weighed by their alpha, and of its pixels.
    std::vector<int> columnOf;
    std::vector<quint64> sums;
    std::vector<quint32> counts;
    int storedHeight = 0;
    int gathered = -1;

    bool reduced() const { return !columnOf.empty(); }
};

Progress& progressOf(png_structp png) {
    return *static_cast<Progress*>(png_get_progressive_ptr(png));
}

/// Every kind of PNG is turned into the bytes of `QImage::Format_ARGB32`.
void readHeader(png_structp png, png_infop info) {
    png_uint_32 width = 0;
    png_uint_32 height = 0;
    int depth = 0;
    int colorType = 0;
    int interlace = 0;
    png_get_IHDR(png, info, &width, &height, &depth, &colorType, &interlace, nullptr, nullptr);
    if (qint64{width} * height > kMaxPicturePixels) png_error(png, "too large");
    if (interlace != PNG_INTERLACE_NONE) {
        png_set_interlace_handling(png);
        progressOf(png).interlaced = true;
    }
    png_set_expand(png);
    png_set_scale_16(png);
    png_set_gray_to_rgb(png);
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
    png_set_bgr(png);
    png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
#else
    png_set_swap_alpha(png);
    png_set_filler(png, 0xFF, PNG_FILLER_BEFORE);
#endif
    png_read_update_info(png, info);
    Progress& progress = progressOf(png);
    const QSize stored(static_cast<int>(width), static_cast<int>(height));
    // Each pass of an interlaced picture adds to rows all over it, so all of them are held until the last.
    if (progress.interlaced && qint64{width} * height * 4 > kMostDecodingBytes) png_error(png, "too large");
    const bool reduce = !progress.interlaced && !progress.shown.isEmpty() &&
                        progress.shown.width() <= stored.width() &&
                        progress.shown.height() <= stored.height() && progress.shown != stored;
    QImage rows(reduce ? progress.shown : stored, QImage::Format_ARGB32);
    if (rows.isNull()) return;
    rows.fill(Qt::transparent);
    if (reduce) {
        progress.columnOf.resize(width);
        for (png_uint_32 x = 0; x < width; ++x)
            progress.columnOf[x] = static_cast<int>(qint64{x} * rows.width() / width);
        progress.sums.assign(std::size_t(rows.width()) * 4, 0);
        progress.counts.assign(std::size_t(rows.width()), 0);
        progress.storedHeight = stored.height();
    }
    progress.rows = std::move(rows);
}

/// Writes the means of the row that has been gathered, and starts the next.
void writeGathered(Progress& progress) {
    if (progress.gathered < 0) return;
    auto* row = reinterpret_cast<QRgb*>(progress.rows.scanLine(progress.gathered));
    for (int x = 0; x < progress.rows.width(); ++x) {
        const quint64* sum = &progress.sums[std::size_t(x) * 4];
        const quint64 count = progress.counts[std::size_t(x)];
        if (count == 0 || sum[0] == 0) continue;
        row[x] = qRgba(int(sum[1] / sum[0]), int(sum[2] / sum[0]), int(sum[3] / sum[0]), int(sum[0] / count));
    }
    std::fill(progress.sums.begin(), progress.sums.end(), 0);
    std::fill(progress.counts.begin(), progress.counts.end(), 0);
}

/// Adds a row of the picture to the row of `rows` that it falls in.
void gather(Progress& progress, const png_bytep row, png_uint_32 number) {
    const int into = static_cast<int>(qint64{number} * progress.rows.height() / progress.storedHeight);
    if (into != progress.gathered) {
        writeGathered(progress);
        progress.gathered = into;
    }
    for (std::size_t x = 0; x < progress.columnOf.size(); ++x) {
        QRgb pixel = 0;
        std::memcpy(&pixel, row + x * sizeof pixel, sizeof pixel);
        const quint64 alpha = qAlpha(pixel);
        quint64* sum = &progress.sums[std::size_t(progress.columnOf[x]) * 4];
        sum[0] += alpha;
        sum[1] += qRed(pixel) * alpha;
        sum[2] += qGreen(pixel) * alpha;
        sum[3] += qBlue(pixel) * alpha;
        ++progress.counts[std::size_t(progress.columnOf[x])];
    }
}

void readRow(png_structp png, png_bytep row, png_uint_32 number, int pass) {
    Progress& progress = progressOf(png);
    if (!row || progress.rows.isNull()) return;
    if (progress.reduced()) {
        if (number >= png_uint_32(progress.storedHeight)) return;
        gather(progress, row, number);
    } else {
        if (number >= png_uint_32(progress.rows.height())) return;
        png_progressive_combine_row(png, progress.rows.scanLine(static_cast<int>(number)), row);
    }
    if (pass != progress.pass) progress.rowsCome = 0;
    progress.pass = pass;
    progress.rowsCome = static_cast<int>(number) + 1;
}

/// The last row of the picture that a pass of Adam7 fills in; -1 when it fills in none.
int lastRowOf(int pass, int height) {
    constexpr int kFirstRow[kPasses] = {0, 0, 4, 0, 2, 0, 1};
    constexpr int kRowStep[kPasses] = {8, 8, 8, 4, 4, 2, 2};
    const int first = kFirstRow[pass];
    return first >= height ? -1 : first + (height - 1 - first) / kRowStep[pass] * kRowStep[pass];
}

/// Spreads the pixels of the passes of an interlaced PNG that have come over the blocks that they stand for;
/// while the first pass is not whole, only as far as its rows came. In place: each block takes its top left
/// pixel, which the walk from the bottom right reaches last.
void spreadPasses(Progress& progress) {
    QImage& rows = progress.rows;
    const int height = rows.height();
    const int passesCome =
        progress.pass + (progress.rowsCome - 1 == lastRowOf(progress.pass, height) ? 1 : 0);
    const QSize block = kBlockAfter[passesCome];
    const int reach = passesCome > 0 ? height : progress.rowsCome;
    for (int y = height - 1; y >= 0; --y) {
        auto* row = reinterpret_cast<QRgb*>(rows.scanLine(y));
        const int top = y - y % block.height();
        if (top >= reach) {
            std::fill(row, row + rows.width(), QRgb(0));
            continue;
        }
        const auto* from = reinterpret_cast<const QRgb*>(rows.constScanLine(top));
        for (int x = rows.width() - 1; x >= 0; --x) row[x] = from[x - x % block.width()];
    }
}

/// Ends the reading with the rows that came so far.
[[noreturn]] void stop(png_structp png, png_const_charp /*message*/) {
    png_longjmp(png, 1);
}

/// Warnings, such as of a damaged chunk that is not needed, say nothing that the rows do not show.
void ignoreWarning(png_structp /*png*/, png_const_charp /*message*/) {}

void readRows(png_structp png, png_infop info, const QByteArray& bytes) {
    // An error leaves the rows that came before it. Nothing on this frame needs to be cleaned up after a
    // jump.
    if (setjmp(png_jmpbuf(png)) != 0) return;
    png_process_data(png, info, reinterpret_cast<png_bytep>(const_cast<char*>(bytes.constData())),
                     static_cast<size_t>(bytes.size()));
}

}  // namespace

QImage readPngRows(const QByteArray& bytes, QSize shown) {
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, stop, ignoreWarning);
    if (!png) return {};
    png_infop info = png_create_info_struct(png);
    Progress progress;
    progress.shown = shown;
    if (info) {
        png_set_progressive_read_fn(png, &progress, readHeader, readRow, nullptr);
        readRows(png, info, bytes);
    }
    png_destroy_read_struct(&png, &info, nullptr);
    if (progress.rowsCome == 0 && progress.pass == 0) return {};
    if (progress.reduced()) writeGathered(progress);
    if (!progress.interlaced) return progress.rows;
    spreadPasses(progress);
    if (shown.isEmpty() || shown == progress.rows.size() || shown.width() > progress.rows.width() ||
        shown.height() > progress.rows.height())
        return progress.rows;
    return progress.rows.scaled(shown, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

}  // namespace platform
