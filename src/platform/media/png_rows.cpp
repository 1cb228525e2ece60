#include "platform/media/png_rows.h"

#include <png.h>

#include <csetjmp>

#include "platform/media/picture_codec.h"

namespace platform {
namespace {

/// What the reader's callbacks fill in. It lives outside the frames that an error jumps over.
struct Progress {
    QImage rows;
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
    if (interlace != PNG_INTERLACE_NONE || qint64{width} * height > kMaxPicturePixels)
        png_error(png, "not shown in part");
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

void readRow(png_structp png, png_bytep row, png_uint_32 number, int /*pass*/) {
    Progress& progress = progressOf(png);
    if (!row || progress.rows.isNull() || number >= png_uint_32(progress.rows.height())) return;
    png_progressive_combine_row(png, progress.rows.scanLine(static_cast<int>(number)), row);
    progress.rowsCome = static_cast<int>(number) + 1;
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
    return progress.rowsCome > 0 ? progress.rows : QImage();
}

}  // namespace platform
