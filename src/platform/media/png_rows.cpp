#include "platform/media/png_rows.h"

#include <png.h>

#include <algorithm>
#include <csetjmp>

#include "platform/media/picture_codec.h"

namespace platform {
namespace {

constexpr int kPasses = 7;
/// The blocks that the pixels of an interlaced PNG stand for once its first passes have come, by the number
/// of passes that have: 8 by 8 until the first is whole, 4 by 8 after the second, and so on.
constexpr QSize kBlockAfter[kPasses + 1] = {{8, 8}, {8, 8}, {4, 8}, {4, 4}, {2, 4}, {2, 2}, {1, 2}, {1, 1}};

/// What the reader's callbacks fill in. It lives outside the frames that an error jumps over.
struct Progress {
    QImage rows;
    bool interlaced = false;
    /// Of the pass that is being read, counted from 0.
    int pass = 0;
    /// The rows of that pass that have come, counted in the rows of the picture.
    int rowsCome = 0;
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
    QImage rows(static_cast<int>(width), static_cast<int>(height), QImage::Format_ARGB32);
    if (rows.isNull()) return;
    rows.fill(Qt::transparent);
    progressOf(png).rows = std::move(rows);
}

void readRow(png_structp png, png_bytep row, png_uint_32 number, int pass) {
    Progress& progress = progressOf(png);
    if (!row || progress.rows.isNull() || number >= png_uint_32(progress.rows.height())) return;
    png_progressive_combine_row(png, progress.rows.scanLine(static_cast<int>(number)), row);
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
/// while the first pass is not whole, only as far as its rows came.
QImage spreadPasses(const Progress& progress) {
    const int height = progress.rows.height();
    const int passesCome =
        progress.pass + (progress.rowsCome - 1 == lastRowOf(progress.pass, height) ? 1 : 0);
    const QSize block = kBlockAfter[passesCome];
    const int reach = passesCome > 0 ? height : progress.rowsCome;
    QImage shown(progress.rows.size(), progress.rows.format());
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<QRgb*>(shown.scanLine(y));
        const int top = y - y % block.height();
        if (top >= reach) {
            std::fill(row, row + shown.width(), QRgb(0));
            continue;
        }
        const auto* from = reinterpret_cast<const QRgb*>(progress.rows.constScanLine(top));
        for (int x = 0; x < shown.width(); ++x) row[x] = from[x - x % block.width()];
    }
    return shown;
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

QImage readPngRows(const QByteArray& bytes) {
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, stop, ignoreWarning);
    if (!png) return {};
    png_infop info = png_create_info_struct(png);
    Progress progress;
    if (info) {
        png_set_progressive_read_fn(png, &progress, readHeader, readRow, nullptr);
        readRows(png, info, bytes);
    }
    png_destroy_read_struct(&png, &info, nullptr);
    if (progress.rowsCome == 0 && progress.pass == 0) return {};
    return progress.interlaced ? spreadPasses(progress) : progress.rows;
}

}  // namespace platform
