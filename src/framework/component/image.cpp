#include "framework/component/image.h"

#include <QDebug>
#include <algorithm>

#include "framework/component/picture_cache.h"
#include "framework/reflect/describe.h"
#include "framework/system/theme.h"
#include "framework/tools/qiniu.h"
#include "framework/tools/url_request_util.h"
#include "platform/device/host.h"
#include "platform/device/tasks.h"
#include "platform/display/bitmap.h"
#include "platform/display/bitmap_data.h"
#include "platform/display/stage.h"
#include "platform/media/media_item.h"
#include "platform/media/picture_codec.h"

namespace kelo {
namespace {

using platform::Bitmap;
using platform::MediaItem;

constexpr const char* kBrokenPicture = "images/broken.png";
constexpr double kQuarterTurn = 90;

bool isWebAddress(const QString& text) {
    return text.startsWith("http://", Qt::CaseInsensitive) ||
           text.startsWith("https://", Qt::CaseInsensitive);
}

QRgb onWhite(const QColor& color) {
    const QRgb pixel = qPremultiply(color.rgba());
    const int white = 255 - qAlpha(pixel);
    return qRgb(qRed(pixel) + white, qGreen(pixel) + white, qBlue(pixel) + white);
}

/// The horizontal and the vertical factor. A picture's natural size counts in units of the 720-wide design,
/// `unit` screen units each, so that one that is not fitted to its box, or not enlarged past that size, keeps
/// its share of any screen.
QSizeF scaleFor(FillMode mode, QSizeF picture, QSizeF box, double unit) {
    if (picture.isEmpty()) return {1, 1};
    if (mode == FillMode::NoScale) return {unit, unit};
    const double across = box.width() / picture.width();
    const double down = box.height() / picture.height();
    if (mode == FillMode::Scale) return {across, down};
    if (box.isEmpty()) return {1, 1};
    double scale = mode == FillMode::Clip ? std::max(across, down) : std::min(across, down);
    if (mode == FillMode::AdaptNoZoom) scale = std::min(scale, unit);
    return {scale, scale};
}

double pixelsPerUnit() {
    return platform::Stage::exists() ? platform::Stage::current().pixelsPerUnit() : 1;
}

}  // namespace

const ClassInfo& Image::staticClass() {
    using C = Image;
    static const ClassInfo info =
        Describe<C, UIComponent>("kelo.framework.component.Image")
            .property(prop::defaultImage, &C::defaultImage, &C::setDefaultImage)
            .property(prop::showOriginal, &C::showOriginal, &C::setShowOriginal)
            .property(prop::circularCuttingRadius, &C::circularCuttingRadius, &C::setCircularCuttingRadius)
            .property(prop::targetColor, &C::targetColor, &C::setTargetColorValue, &C::targetColor_)
            .property(prop::fillMode, &C::fillMode, &C::setFillMode, &C::fillMode_)
            .property(prop::verticalAlign, &C::verticalAlign, &C::setVerticalAlign, &C::verticalAlign_)
            .property(prop::horizontalAlign, &C::horizontalAlign, &C::setHorizontalAlign,
                      &C::horizontalAlign_)
            .property(prop::complete, &C::complete, &C::setComplete, &C::Handlers::complete)
            .property(prop::IOError, &C::IOError, &C::setIOError)
            .property("imageWidth", &C::imageWidth)
            .property("imageHeight", &C::imageHeight)
            .method("clearContent", &C::clearContent)
            .method("toCircle", &C::toCircle);
    return info;
}

Image::Image() : contentLayer_(add<platform::Layer>()) {
    setBackground(false);
}

void Image::refresh() {
    UIComponent::refresh();
    layout();
}

bool Image::sizeChange(double width, double height) {
    if (!UIComponent::sizeChange(width, height)) return false;
    layout();
    return true;
}

void Image::contentResized() {
    if (!content_) return;
    naturalSize_ = content_->contentBounds().size();
    layout();
}

void Image::destory() {
    cancelLoad();
    if (Handlers* own = handlers_.find()) own->complete = nullptr;
    UIComponent::destory();
}

void Image::setDefaultImage(const Value& source) {
    defaultImage_ = source;
    defaultNode_ = source.as<Node>();
}

void Image::setTargetColorValue(const Value& color) {
    targetColor_ = tintOf(color);
}

// ---- Showing and loading

void Image::setValue(const Value& source) {
    const Value given = source;
    failureReported_ = false;
    showsFallback_ = given.isBlank() && !defaultImage_.isBlank();
    show(showsFallback_ ? defaultImage_ : given);
    value_ = given;
}

void Image::show(const Value& source) {
    cancelLoad();
    if (auto* node = source.as<Node>()) {
        showAtOnce(*node);
    } else if (const auto* data = source.as<platform::BitmapData>()) {
        showAtOnce(create<Bitmap>(data->image()));
    } else if (const auto* item = source.as<MediaItem>()) {
        initLoader().loadBytes(item->bytes());
    } else if (source.isWholeNumber() || (source.isText() && !source.isBlank())) {
        load(source);
    } else {
        clearContent();
        if (source.isBytes() && !source.toBytes().isEmpty()) initLoader().loadBytes(source.toBytes());
    }
}

void Image::showAtOnce(Node& picture) {
    setContent(picture);
    executeEvent(complete());
    if (content() == &picture) apply(effects());
}

void Image::load(const Value& source) {
    const QString text = source.toString();
    if (std::optional<PictureRequest> request = getUrl(source)) {
        request->asker = this;
        initLoader().loadRemote(*request);
    } else if (isWebAddress(text)) {
        initLoader().loadRemote({.download = platform::HttpRequest::get(text), .asker = this});
    } else {
        initLoader().loadPackaged(text);
    }
}

PictureLoader& Image::initLoader() {
    loading_ = true;
    const auto done = guard(this, [this](const LoadedPicture& picture) {
        loading_ = false;
        bytes_ = picture.bytes;
        const PictureLoader* const finished = loader_.get();
        if (picture.failed()) {
            ioError(picture.failure);
        } else {
            loadComplete(picture);
        }
        // The load is over, and its loader need not be kept; unless showing it has begun another load.
        if (loader_.get() == finished) loader_ = nullptr;
    });
    // Decoded at most at the size that the box shows it, on this screen's pixels; all is decoded while the
    // box has no size yet.
    const QSizeF box = innerBox();
    const FillMode mode = fillMode();
    const double density = pixelsPerUnit();
    const auto fit = [box, mode, density, unit = Theme::ratio](QSize natural) {
        if (box.isEmpty()) return natural;
        const QSizeF scale = scaleFor(mode, QSizeF(natural), box, unit);
        // Rounded as the drawing rounds it, so that the pixels are drawn as they are.
        return QSize(qRound(natural.width() * scale.width() * density),
                     qRound(natural.height() * scale.height() * density));
    };
    loader_ = create<PictureLoader>(effects(), done, fit);
    loader_->setFitName(
        QString("%1x%2/%3/%4").arg(box.width()).arg(box.height()).arg(static_cast<int>(mode)).arg(density));
    return *loader_;
}

void Image::cancelLoad() {
    if (loader_) loader_->cancel();
    loader_ = nullptr;
    loading_ = false;
    pendingCachePath_.clear();
}

void Image::loadComplete(const LoadedPicture& picture) {
    const PictureEffects prepared = loader_->effects();
    const QSizeF natural(picture.naturalSize);
    // `complete` sees the pixels before the effects, unless only the finished ones are at hand.
    auto& bitmap = picture.original.isNull() ? create<Bitmap>(picture.shared, natural)
                                             : create<Bitmap>(picture.original, natural);
    if (picture.isWhole) addCache();
    setContent(bitmap);
    executeEvent(complete(), Record{{"type", "complete"}});
    if (content() != &bitmap) return;
    // What was prepared in the background holds only if neither the settings nor the pixels have changed.
    const bool unchanged = picture.original.isNull()
                               ? bitmap.sharedPicture() == picture.shared
                               : bitmap.image().cacheKey() == picture.original.cacheKey();
    if (effects() == prepared && unchanged) {
        if (picture.shared) {
            bitmap.setSharedPicture(picture.shared);
            // Asked for as a load's pixels are: they count as used now, so that the pictures that this screen
            // loads next do not take them back before it is drawn, and pixels that the budget took back while
            // others showed them are made again now rather than when this picture is first drawn.
            picture.shared->pixelsFor(bitmap);
        } else {
            bitmap.setImage(picture.finished);
        }
    } else {
        apply(effects());
    }
}

void Image::ioError(const QString& failure) {
    qDebug().noquote() << "图片加载失败：" << failure;
    const bool defaultHasFailed = std::exchange(showsFallback_, true);
    const bool alreadyReported = std::exchange(failureReported_, true);
    if (defaultHasFailed || defaultImage_.isBlank()) {
        show(platform::BitmapData::wrap(PictureLoader::packagedNow(kBrokenPicture)));
    } else {
        show(defaultImage_);
    }
    if (!alreadyReported) executeEvent(IOError(), Record{{"type", "ioError"}, {"text", failure}});
}

void Image::setContent(Node& picture) {
    if (content() != &picture) {
        clearContent();
        content_ = picture;
        naturalSize_ = {picture.width(), picture.height()};
    }
    contentLayer_->addChild(picture);
    layout();
}

void Image::clearContent() {
    if (content_ && content_->parent() == contentLayer_.get()) {
        contentLayer_->removeChild(*content_);
        // A node that is shown again must measure its natural size.
        content_->setScale(1, 1);
    }
    content_ = nullptr;
}

QSizeF Image::innerBox() const {
    const double inset = getBorderSize();
    return {width() - 2 * inset, height() - 2 * inset};
}

void Image::layout() {
    if (!content_) return;
    const double inset = getBorderSize();
    const QSizeF box = innerBox();
    contentLayer_->moveTo(inset, inset);
    contentLayer_->setViewport(QRectF({}, box.expandedTo({0, 0})));

    const QSizeF scale = scaleFor(fillMode(), naturalSize_, box, Theme::ratio);
    const double shownWidth = naturalSize_.width() * scale.width();
    const double shownHeight = naturalSize_.height() * scale.height();
    const double x = alignedOffset(horizontalAlign(), box.width() - shownWidth);
    const double y = alignedOffset(verticalAlign(), box.height() - shownHeight);
    // A picture that is turned by a quarter hangs to the left of its position, and its axes are exchanged.
    const bool turned = content_->rotation() == kQuarterTurn;
    const QSizeF ownScale = turned ? scale.transposed() : scale;
    content_->setScale(ownScale.width(), ownScale.height());
    content_->moveTo(turned ? x + shownWidth : x, y);
    if (needsMorePixels(shownWidth)) show(showsFallback_ ? defaultImage_ : value_);
}

/// Pixels decoded for a smaller box, while no load runs that would bring others.
bool Image::needsMorePixels(double shownWidth) const {
    const auto* bitmap = dynamic_cast<const Bitmap*>(content());
    if (!bitmap || loading_) return false;
    const int pixels =
        bitmap->sharedPicture() ? bitmap->sharedPicture()->pixelSize().width() : bitmap->image().width();
    return pixels < naturalSize_.width() && shownWidth * pixelsPerUnit() > pixels + 1;
}

// ---- The file cache

std::optional<PictureRequest> Image::getUrl(const Value& source) {
    PictureRequest request;
    const QString text = source.toString();
    if (source.isWholeNumber()) {
        request.download = UrlRequestUtil::getFileDownLoad(source);
        request.cachePath = PictureCache::pathOfFileId(text);
    } else if (source.isText() && text.startsWith(Qiniu::kKeyPrefix)) {
        request.download = Qiniu::getUrlRequest(text);
        request.cachePath = PictureCache::pathOfKey(text.mid(QLatin1String(Qiniu::kKeyPrefix).size()));
        if (showOriginal_ && text.contains('?')) {
            const QString original = PictureCache::pathOfKey(Qiniu::getKey(source).toString());
            if (PictureCache::has(original)) request.cachedFiles.append(original);
        }
    } else {
        return std::nullopt;
    }
    if (PictureCache::has(request.cachePath)) request.cachedFiles.append(request.cachePath);
    if (request.cachedFiles.isEmpty()) pendingCachePath_ = request.cachePath;
    return request;
}

void Image::addCache() const {
    // A picture that another load brought comes without bytes, and that load caches them.
    if (!bytes_.isEmpty()) _addCache(pendingCachePath_, bytes_);
}

void Image::_addCache(const QString& path, const QByteArray& bytes) {
    PictureCache::add(path, bytes);
}

// ---- Pixels

QImage Image::bitmapData() const {
    const auto* bitmap = dynamic_cast<const Bitmap*>(content());
    return bitmap ? bitmap->image() : QImage();
}

void Image::apply(const PictureEffects& effects) {
    auto* bitmap = dynamic_cast<Bitmap*>(content());
    if (!bitmap || effects.isEmpty() || bitmap->image().isNull()) return;
    const QImage& pixels = bitmap->image();
    bitmap->setImage(effects.forPixels(naturalSize_.toSize(), pixels.size()).appliedTo(pixels));
}

void Image::setTargetColor() {
    apply({.tint = targetColor_});
}

void Image::toCircle() {
    apply({.cutRadius = circularCuttingRadius_});
}

void Image::loadPng(const Function& complete) const {
    const QImage pixels = bitmapData();
    const auto* item = value_.as<MediaItem>();
    if (pixels.isNull()) {
        complete.call({nullptr});
    } else if (item && !showsFallback_) {
        complete.call({item->bytes()});
    } else {
        platform::Host::current().tasks().runInBackground(
            [pixels] { return platform::encodePng(pixels); },
            [complete](const QByteArray& png) { complete.call({png}); });
    }
}

QImage Image::cutImage(const QRect& rect) const {
    QImage pixels = bitmapData();
    if (pixels.isNull() || rect.isEmpty()) return {};
    // Pixels decoded for a smaller box stand for the whole picture.
    if (const QSize natural = naturalSize_.toSize(); !natural.isEmpty() && pixels.size() != natural)
        pixels = pixels.scaled(natural, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QImage cut(rect.size(), QImage::Format_ARGB32);
    cut.fill(Qt::white);
    const QRect area = rect & cut.rect() & pixels.rect();
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            cut.setPixel(x, y, onWhite(pixels.pixelColor(x, y)));
    }
    return cut;
}

QRgb Image::getBitmapDataBackGround(const QImage& bitmapData) {
    if (bitmapData.isNull()) return 0;
    const QRect all = bitmapData.rect();
    const auto at = [&bitmapData](QPoint point) { return bitmapData.pixelColor(point).rgba(); };
    const QRgb color = at(all.topLeft());
    const bool shared =
        at(all.topRight()) == color && at(all.bottomLeft()) == color && at(all.bottomRight()) == color;
    return shared ? color : 0;
}

}  // namespace kelo
