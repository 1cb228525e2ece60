#pragma once

#include <QByteArray>
#include <QImage>
#include <optional>

#include "framework/component/picture_loader.h"
#include "framework/component/ui_component.h"

namespace kelo {

/// Shows a picture, scaled and aligned inside its box, and tinted or cut to a circle if asked.
///
/// The value is the picture's source. A node or `platform::BitmapData` shows at once. Everything else arrives
/// in a later turn: encoded bytes, a `platform::MediaItem`, a server file id (a whole number), a "qiniu:"
/// key, a web address or a packaged path. There is no background, so only the picture itself takes taps.
class Image : public UIComponent {
    KELO_CLASS

public:
    Image();

    using UIComponent::getValue;
    using UIComponent::setValue;
    /// Cancels a running load. No change is reported.
    void setValue(const Value& source) override;
    /// The source as it was given, also while a fallback shows in its place.
    Value getValue() const override { return value_; }

    void refresh() override;
    bool sizeChange(double width, double height) override;
    void destory() override;
    /// Shared pixels that came back at another size, as of a picture that the server has changed: laid out
    /// for them as a first load would.
    void contentResized() override;

    /// Shown for an empty value and after a failed load.
    const Value& defaultImage() const { return defaultImage_; }
    void setDefaultImage(const Value& source);
    /// Whether a thumbnail key shows the full-size picture when that is cached.
    bool showOriginal() const { return showOriginal_; }
    void setShowOriginal(bool on) { showOriginal_ = on; }
    /// In the picture's pixels: no cut below 0, half the smaller side at 0.
    double circularCuttingRadius() const { return circularCuttingRadius_; }
    void setCircularCuttingRadius(double radius) { circularCuttingRadius_ = radius; }
    /// The tint of the next picture shown.
    std::optional<Color> targetColor() const { return targetColor_; }
    void setTargetColor(std::optional<Color> color) { targetColor_ = color; }
    FillMode fillMode() const { return fillMode_.value_or(FillMode::Adapt); }
    void setFillMode(FillMode mode) { fillMode_ = mode; }
    VAlign verticalAlign() const { return verticalAlign_.value_or(VAlign::Center); }
    void setVerticalAlign(VAlign align) { verticalAlign_ = align; }
    HAlign horizontalAlign() const { return horizontalAlign_.value_or(HAlign::Center); }
    void setHorizontalAlign(HAlign align) { horizontalAlign_ = align; }
    /// Run with (image, event) when a picture is shown, before its tint and cut. One shown at once has no
    /// event.
    const Handler& complete() const { return handlers_.get().complete; }
    void setComplete(const Handler& handler) { handlers_.edit().complete = handler; }
    /// Run with (image, event) once for a source that fails; the event's "text" says why.
    const Handler& IOError() const { return handlers_.get().ioError; }
    void setIOError(const Handler& handler) { handlers_.edit().ioError = handler; }

    /// The shown picture, or null.
    Node* content() const { return content_.get(); }
    /// The shown picture's pixels; a null image unless it is a bitmap.
    QImage bitmapData() const;
    /// Whether the default or the broken picture stands in for the value.
    bool showsFallback() const { return showsFallback_; }
    /// The natural size of the shown picture; 0 without one.
    double imageWidth() const { return content_ ? naturalSize_.width() : 0; }
    double imageHeight() const { return content_ ? naturalSize_.height() : 0; }
    /// What the last load read.
    const QByteArray& bytes() const { return bytes_; }
    void clearContent();

    /// Tint and cut the shown bitmap now.
    void setTargetColor();
    void toCircle();
    /// Hands `complete` a camera or library item's own bytes, else the shown bitmap as a PNG, else null.
    /// The encoding ends in a later turn, even if this image is gone by then, so guard `complete`.
    void loadPng(const Function& complete) const;
    /// A white picture of the rectangle's size, with the shown pixels inside the rectangle at their own
    /// coordinates: a crop when it starts at the origin. A null image unless a bitmap is shown.
    QImage cutImage(const QRect& rect) const;
    /// The ARGB colour that all four corners share, or 0.
    static QRgb getBitmapDataBackGround(const QImage& bitmapData);

    /// The request for a file id or a "qiniu:" key. When it is not cached, notes where `addCache` will put
    /// it.
    std::optional<PictureRequest> getUrl(const Value& source);
    void addCache() const;
    /// See `PictureCache`, which also forms the paths.
    static void _addCache(const QString& path, const QByteArray& bytes);

protected:
    virtual void layout();

    /// Makes the loader for the next load.
    PictureLoader& initLoader();
    void loadComplete(const LoadedPicture& picture);
    void ioError(const QString& failure);

private:
    void show(const Value& source);
    void showAtOnce(Node& picture);
    void load(const Value& source);
    void cancelLoad();
    void setContent(Node& picture);
    /// The box inside the border.
    QSizeF innerBox() const;
    bool needsMorePixels(double shownWidth) const;
    void setTargetColorValue(const Value& color);
    PictureEffects effects() const { return {targetColor_, circularCuttingRadius_}; }
    void apply(const PictureEffects& effects);

    /// The handlers, which few pictures have.
    struct Handlers {
        Handler complete, ioError;

        static const Handlers& of(const Image& image) { return image.handlers_.get(); }
        static Handlers* find(Image& image) { return image.handlers_.find(); }
    };

    Ref<platform::Layer> contentLayer_;
    Ref<Node> content_;
    QSizeF naturalSize_;
    Ref<PictureLoader> loader_;
    QByteArray bytes_;
    QString pendingCachePath_;
    Value value_ = nullptr;
    Value defaultImage_ = nullptr;
    /// Keeps a node that is the default picture, which has no parent until it shows.
    Ref<Node> defaultNode_;
    double circularCuttingRadius_ = -1;
    std::optional<Color> targetColor_;
    std::optional<FillMode> fillMode_;
    std::optional<VAlign> verticalAlign_;
    std::optional<HAlign> horizontalAlign_;
    bool showOriginal_ = false;
    bool showsFallback_ = false;
    bool failureReported_ = false;
    bool loading_ = false;
    SideBlock<Handlers> handlers_;
};

}  // namespace kelo
