// The thumbnail maker, which the stand-in starts for each thumbnail with the picture on its input and limits
// on its memory and its processor time. Whatever a decoder does with a picture that leads it astray, it does
// in this process alone, which the limits end.
//
// Arguments: the format, the part of the picture as x, y, width and height, the thumbnail's width and
// height, and the bytes of the picture. Writes the thumbnail, a JPEG or a PNG, and ends with 0; ends with 1
// when the picture cannot be decoded.

#include <QBuffer>
#include <QColorSpace>
#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QRect>
#include <QThreadPool>
#include <cstdio>
#include <optional>

namespace {

constexpr int kJpegQuality = 85;
/// Of each thread that scaling hands its work to: the default stacks of a few threads would take a good
/// part of the memory that the process may have.
constexpr uint kThreadStack = 256 * 1024;

struct Order {
    QByteArray format;
    QRect part;
    QSize thumbnail;
    int bytes;
};

std::optional<Order> orderOf(const QStringList& arguments) {
    if (arguments.size() != 9) return {};
    std::array<int, 7> numbers{};
    for (std::size_t index = 0; index < numbers.size(); ++index) {
        bool isNumber = false;
        numbers[index] = arguments[static_cast<qsizetype>(index) + 2].toInt(&isNumber);
        if (!isNumber || numbers[index] < 0) return {};
    }
    const Order order{arguments[1].toLatin1(), QRect(numbers[0], numbers[1], numbers[2], numbers[3]),
                      QSize(numbers[4], numbers[5]), numbers[6]};
    if (order.part.isEmpty() || order.thumbnail.isEmpty()) return {};
    return order;
}

/// The picture, read into a buffer of its size, which is never more than the memory that it was given.
QByteArray read(QFile& input, int size) {
    QByteArray bytes(size, Qt::Uninitialized);
    qint64 got = 0;
    for (qint64 count = 0; got < size; got += count) {
        count = input.read(bytes.data() + got, size - got);
        if (count <= 0) return {};
    }
    return bytes;
}

/// Whether the reader decodes only the part, and at a fraction of its size, as the JPEG reader does.
bool decodesPartOnly(const QImageReader& reader) {
    return reader.supportsOption(QImageIOHandler::ClipRect);
}

/// The part of the picture as a picture of its own, over the same pixels.
QImage partOf(const QImage& picture, QRect part) {
    // The rows of a picture of fewer than 8 bits a pixel cannot begin at any pixel.
    if (picture.depth() < 8) return picture.copy(part);
    QImage view(picture.constScanLine(part.y()) + part.x() * (picture.depth() / 8), part.width(),
                part.height(), picture.bytesPerLine(), picture.format());
    view.setColorTable(picture.colorTable());
    return view;
}

QImage decode(QImageReader& reader, QRect part, QSize thumbnail) {
    if (decodesPartOnly(reader)) {
        reader.setClipRect(part);
        reader.setScaledSize(thumbnail);
        return reader.read();
    }
    const QImage picture = reader.read();
    if (picture.isNull() || !picture.rect().contains(part)) return {};
    if (part.size() == thumbnail) return picture.copy(part);
    return partOf(picture, part).scaled(thumbnail, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

/// In the colours of the web, which the thumbnail then goes without a profile in.
void toWebColours(QImage& thumbnail) {
    if (thumbnail.colorSpace().isValid() && thumbnail.colorSpace() != QColorSpace::SRgb &&
        thumbnail.depth() >= 24) {
        thumbnail.convertToColorSpace(QColorSpace::SRgb);
    }
}

/// The pixels alone, without a copy: none of the picture's texts, profile or other data goes on to the
/// thumbnail, however much of it the picture carried.
QImage pixelsOf(const QImage& thumbnail) {
    QImage pixels(thumbnail.constBits(), thumbnail.width(), thumbnail.height(), thumbnail.bytesPerLine(),
                  thumbnail.format());
    pixels.setColorTable(thumbnail.colorTable());
    return pixels;
}

QByteArray encode(const QImage& thumbnail) {
    QBuffer buffer;
    if (thumbnail.hasAlphaChannel()) {
        thumbnail.save(&buffer, "PNG");
    } else {
        thumbnail.save(&buffer, "JPEG", kJpegQuality);
    }
    return buffer.data();
}

}  // namespace

int main(int argc, char** argv) {
    const QCoreApplication application(argc, argv);
    QThreadPool::globalInstance()->setStackSize(kThreadStack);
    const std::optional<Order> order = orderOf(QCoreApplication::arguments());
    QFile input;
    QFile output;
    if (!order || !input.open(stdin, QFile::ReadOnly) || !output.open(stdout, QFile::WriteOnly)) return 1;

    QBuffer picture;
    picture.setData(read(input, order->bytes));
    QImageReader reader(&picture, order->format);
    reader.setDecideFormatFromContent(false);
    QImage thumbnail = decode(reader, order->part, order->thumbnail);
    if (thumbnail.isNull()) return 1;
    toWebColours(thumbnail);
    const QByteArray bytes = encode(pixelsOf(thumbnail));
    return !bytes.isEmpty() && output.write(bytes) == bytes.size() && output.flush() ? 0 : 1;
}
