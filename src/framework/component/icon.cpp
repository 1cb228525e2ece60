/*
 * Loads an icon's picture, arranges it with the caption and manages the badge. setIcon drops the
 * old picture and resolves the new source to a class instance, cached pixels or the source itself,
 * which loadImage hands to a fresh Image. When that completes, loaderImageComplete lays the icon
 * out, caches eligible pixels and may take over the picture's background. The cache is shared by
 * all icons through the app state, and its keys are paths normalised by formatAsPath. The badge is
 * drawn first and positioned second, since its position can depend on its size.
 */
#include "framework/component/icon.h"

#include <algorithm>
#include <array>
#include <map>

#include "framework/app_state.h"
#include "framework/component/icon_label2.h"
#include "framework/component/image.h"
#include "framework/icon/base_icon.h"
#include "framework/reflect/describe.h"
#include "framework/reflect/reflect.h"
#include "framework/system/alert.h"
#include "framework/system/kelo_system.h"
#include "framework/tools/string_util.h"
#include "platform/display/bitmap_data.h"

// The picture, the layout and the badge.
namespace kelo {
namespace {

constexpr double kLinePerFontSize = 1.5;
constexpr int kCaptionLines = 2;
constexpr double kGapAboveCaption = 2;
constexpr double kGapBesideCaption = 4;
constexpr double kBadgePadding = 4;

/// Untinted and uncut pixels, by the path form of their source.
std::map<QString, QImage>& iconCache() {
    struct State {
        std::map<QString, QImage> pictures;
    };
    return appState<State>().pictures;
}

// A text such as "a.b.C" counts as a class, while "a/b.png" or anything with a colon goes to the
// image loader.
bool isClassPath(const QString& text) {
    return !text.contains('/') && !text.contains(':');
}

/// The cached pixels of a path, or else the source itself.
Value cachedOr(const Value& source) {
    if (!source.isText()) return source;
    // The lookup must format the path just as cachePicture does when storing, or entries would
    // never be found.
    const auto entry = iconCache().find(StringUtil::formatAsPath(source.toString()));
    if (entry == iconCache().end()) return source;
    if (entry->second.isNull()) throw Error("缓存加载失败：" + entry->first);
    return platform::BitmapData::wrap(entry->second);
}

}  // namespace

std::span<const platform::EnumName<IconDirection>> enumNames(IconDirection) {
    static constexpr std::array<platform::EnumName<IconDirection>, 3> kNames{
        {{IconDirection::None, "none"}, {IconDirection::Bottom, "bottom"}, {IconDirection::Right, "right"}}};
    return kNames;
}

const ClassInfo& Icon::staticClass() {
    using C = Icon;
    static const ClassInfo info =
        Describe<C, Text>("kelo.framework.component.Icon")
            .property(prop::icon, &C::icon, &C::setIcon, &C::icon_)
            .property(prop::defaultIcon, &C::defaultIcon, &C::setDefaultIcon, &C::defaultIcon_)
            .property(prop::targetColor, &C::targetColor, &C::setTargetColorValue, &C::targetColor_)
            .property(prop::circularCuttingRadius, &C::circularCuttingRadius, &C::setCircularCuttingRadius)
            .property(prop::label2, &C::label2, &C::storeLabel2, &C::label2_)
            .property(prop::iconPadding, &C::iconPadding, &C::setIconPadding, &C::iconPadding_)
            .property(prop::iconFillMode, &C::iconFillMode, &C::setIconFillMode, &C::iconFillMode_)
            .property(prop::iconVerticalAlign, &C::iconVerticalAlign, &C::setIconVerticalAlign,
                      &C::iconVerticalAlign_)
            .property(prop::iconHorizontalAlign, &C::iconHorizontalAlign, &C::setIconHorizontalAlign,
                      &C::iconHorizontalAlign_)
            .property(prop::direction, &C::direction, &C::setDirection, &C::direction_)
            .property(prop::useImageBackGround, &C::useImageBackGround, &C::setUseImageBackGround,
                      &C::useImageBackGround_)
            .property(prop::selected, &C::selected, &C::setSelected, &C::selected_)
            .property(prop::selectedColor, &C::selectedColor, &C::setSelectedColor, &C::selectedColor_)
            .property(prop::selectedAlpha, &C::selectedAlpha, &C::setSelectedAlpha, &C::selectedAlpha_)
            .property(prop::selectedBorderColor, &C::selectedBorderColor, &C::setSelectedBorderColor,
                      &C::selectedBorderColor_)
            .property(prop::selectedBorderAlpha, &C::selectedBorderAlpha, &C::setSelectedBorderAlpha,
                      &C::selectedBorderAlpha_)
            .property(prop::selectedFontColor, &C::selectedFontColor, &C::setSelectedFontColor,
                      &C::selectedFontColor_)
            .property(prop::needCheck, &C::needCheck, &C::setNeedCheck, &C::needCheck_)
            .property(prop::checkColor, &C::checkColor, &C::setCheckColor, &C::checkColor_)
            .property(prop::beginSelectedChange, &C::beginSelectedChange, &C::setBeginSelectedChange,
                      &C::beginSelectedChange_)
            .property(prop::selectedChange, &C::selectedChange, &C::setSelectedChange, &C::selectedChange_)
            .property(prop::autoSelectMode, &C::autoSelectMode, &C::setAutoSelectMode, &C::autoSelectMode_)
            .property("touchSelect", &C::touchSelect, &C::setTouchSelect, &C::touchSelect_)
            .property("image", &C::image)
            .method("dragComplete", &C::dragComplete)
            .staticFunction("clearCache", [] { clearCache(); })
            .staticFunction("clearCacheByPath", [](const QString& path) { clearCacheByPath(path); });
    return info;
}

Icon::Icon() {
    setMouseOverrideEffect(true);
}

void Icon::clearCache() {
    iconCache().clear();
    KeloSystem::gc();
    Alert::show("图标缓存清理完毕!");
}

void Icon::clearCacheByPath(const QString& path) {
    // Formatted like the stored keys, so a different spelling of the same path still matches. A
    // path that is not cached changes nothing.
    iconCache().erase(StringUtil::formatAsPath(path));
}

void Icon::setArgs(const Args& args) {
    for (const auto& [name, value] : args) {
        // The icon is held back until the loop ends, because loadImage copies direction,
        // alignment, fill mode and tint into the picture.
        if (name != prop::icon.name) setProperty(name, value);
    }
    if (args.has(prop::icon.name)) setIcon(args[prop::icon.name]);
}

void Icon::refresh() {
    Text::refresh();
    beginMouseOut();
    drawCheck();
    drawLabel2();
    layoutLabel2();
}

bool Icon::sizeChange(double width, double height) {
    if (!Text::sizeChange(width, height)) return false;
    // The parameter hides the method of the same name, hence the explicit this.
    if (check_) check_->setX(this->width() - kCheckSide);
    beginMouseOut();
    layoutLabel2();
    return true;
}

// ---- The picture

Image* Icon::image() const {
    return image_.get();
}

void Icon::setIcon(const Value& source) {
    icon_ = source;
    if (image_ && contains(*image_)) {
        removeChild(*image_);
        image_->destory();
    }
    // Cleared before the blank check, so an empty source leaves the icon without a picture, and
    // the layout code then skips it.
    image_ = nullptr;
    if (icon_.isBlank()) return;
    if (icon_.isText() && isClassPath(icon_.toString())) {
        Reflect::newInstance(icon_, [this](platform::Object* made) { loadImage(platform::toValue(made)); });
    } else {
        loadImage(cachedOr(icon_));
    }
}

void Icon::setDefaultIcon(const Value& source) {
    defaultIcon_ = source;
    defaultNode_ = source.as<Node>();
}

void Icon::setTargetColor(std::optional<Color> color) {
    targetColor_ = color;
    if (image_) image_->setTargetColor(color);
}

void Icon::setTargetColorValue(const Value& color) {
    setTargetColor(tintOf(color));
}

void Icon::loadImage(const Value& source) {
    auto& picture = create<Image>();
    // A provisional size until layout runs on completion. With the caption below, an icon of 120
    // by 120, a text field 30 high and a border of 2, 34 is taken and the picture starts at 86 by
    // 86. Direction None gets no size here.
    const double borders = 2 * borderSize();
    if (direction() == IconDirection::Bottom) {
        const double taken = textField().height() + borders;
        picture.setSize(width() - taken, height() - taken);
    } else if (direction() == IconDirection::Right) {
        picture.setSize(height() - borders, height() - borders);
    }
    picture.setDefaultImage(defaultIcon_);
    picture.setBubble(false);
    picture.setTargetColor(targetColor_);
    picture.setCircularCuttingRadius(circularCuttingRadius_);
    picture.setVerticalAlign(iconVerticalAlign());
    picture.setHorizontalAlign(iconHorizontalAlign());
    picture.setFillMode(iconFillMode());
    picture.setComplete(guard(this, [this] { loaderImageComplete(); }));
    picture.refresh();
    // The completion handler, image_ and the parent are all in place before setValue starts the
    // load. A load that completes at once would otherwise reach loaderImageComplete, which
    // dereferences image_, too early.
    image_ = picture;
    addChildAt(picture, 0);
    picture.setValue(source);
}

void Icon::loaderImageComplete() {
    // The background is adopted before beginMouseOut, so that step already sees the new colours.
    layout();
    cachePicture();
    if (useImageBackGround()) adoptPictureBackground();
    beginMouseOut();
}

void Icon::cachePicture() const {
    const Value source = image_->getValue();
    // A fallback is not cached, since the default picture would then be stored under the path that
    // failed to load.
    if (!source.isText() || !source.toString().startsWith("图标") || image_->showsFallback()) return;
    const QString key = StringUtil::formatAsPath(source.toString());
    if (!key.startsWith("图标/")) return;
    if (!image_->content()) throw Error("缓存添加失败：" + key);
    // Keeps an existing entry: a second icon finishing the same path does not replace the first
    // one's pixels.
    iconCache().try_emplace(key, image_->bitmapData());
}

// A drawn icon with a background of its own supplies the colour directly; otherwise the bitmap's
// shared corner colour is used, with its alpha scaled to 0..1, so 128 becomes about 0.5. A fully
// transparent corner changes nothing. An icon with no border colour set follows along, because
// borderColor falls back to the background.
void Icon::adoptPictureBackground() {
    const auto* drawn = dynamic_cast<const BaseIcon*>(image_->content());
    if (drawn && drawn->background()) {
        setBackgroundColor(drawn->backgroundColor());
        setBackgroundAlpha(drawn->backgroundAlpha());
    } else if (const QRgb corner = Image::getBitmapDataBackGround(image_->bitmapData()); qAlpha(corner) > 0) {
        setBackgroundColor(corner & RGB_MASK);
        setBackgroundAlpha(qAlpha(corner) / 255.0);
    }
}

// ---- Layout

void Icon::layout() {
    if (direction() == IconDirection::Bottom) {
        layoutCaptionBelow();
    } else if (direction() == IconDirection::Right) {
        layoutCaptionBeside();
    } else if (image_) {
        const double inset = getBorderSize();
        // The border is taken off both sides, then the picture is centred by the size it actually
        // took.
        image_->sizeChange(width() - 2 * inset, height() - 2 * inset);
        image_->moveTo((width() - image_->width()) / 2, (height() - image_->height()) / 2);
    }
}

// Splits the height into a picture area and a caption strip of 1.5 times the font size. At 120 by
// 120 with font size 20 and a border of 2, the strip is 30 and the area above it 90; the picture
// is given 86 by 86 and, at that size, lands at (17, 2).
void Icon::layoutCaptionBelow() {
    const double line = fontSize() * kLinePerFontSize;
    const double edge = borderSize();
    const double above = height() - line;
    TextField& field = textField();
    field.setWidth(width());
    // The width comes first and the shortening second, because both affect the text height
    // measured next.
    subTextfield(field, kCaptionLines);
    field.setHeight(std::min(textHeight(), line));
    switch (verticalAlign()) {
        // Centres the field in the strip widened upwards by one border: with the numbers above, a
        // field 24 high goes to 92, midway between 88 and 120.
        case VAlign::Center: field.moveTo(0, above - edge + (line + edge - field.height()) / 2); break;
        case VAlign::Bottom: field.moveTo(0, height() - field.height() - edge); break;
        default: field.moveTo(0, above); break;
    }
    if (!image_) return;
    image_->sizeChange(width() - line - 2 * edge, above - kGapAboveCaption - edge);
    image_->moveTo((width() - image_->width()) / 2, (above - image_->height()) / 2);
}

// The picture gets a square at the left, reduced by the padding only if there is a caption. At
// height 60 with padding 5 it is 50 wide at x 5; with a left margin of 3 the caption starts at 50
// + 3 + 4 = 57. Without a picture the caption has the full width.
void Icon::layoutCaptionBeside() {
    TextField& field = textField();
    if (image_) {
        const double side = field.text().isEmpty() ? height() : height() - 2 * iconPadding();
        image_->sizeChange(side, side);
        image_->moveTo((height() - image_->width()) / 2, (height() - image_->height()) / 2);
    }
    const double pictureWidth = image_ ? image_->width() : 0;
    const double x = image_ ? pictureWidth + leftMargin() + kGapBesideCaption : 0;
    // A caption that starts after the gap ends at the edge, so that a long one wraps instead of running out
    // of the icon. A centred one is moved back over the gap below.
    const bool centred = image_ && horizontalAlign() == HAlign::Center;
    field.setWidth(centred ? width() - pictureWidth : width() - x);
    field.setX(x);
    subTextfield(field, kCaptionLines);
    field.setHeight(std::min(textHeight(), height()));
    switch (verticalAlign()) {
        case VAlign::Center: field.setY((height() - field.height()) / 2); break;
        case VAlign::Bottom: field.setY(height() - field.height() - borderSize()); break;
        default: field.setY(borderSize()); break;
    }
    if (!image_ || horizontalAlign() != HAlign::Center) return;
    // Centres picture and text as one group. In a width of 200 with a picture of 50, text of 80
    // and margins of 3, the picture goes to 32. The field, 150 wide, goes to 50, so text centred
    // in it runs from 85 to 165, just right of the picture's end at 82.
    image_->setX((width() - pictureWidth - field.textWidth() - leftMargin() - rightMargin()) / 2);
    field.setX((width() - field.width() + pictureWidth) / 2);
}

// ---- The badge

void Icon::setLabel2(const QString& text) {
    label2_ = text;
    drawLabel2();
    layoutLabel2();
}

void Icon::setLabel2ByNum(int count) {
    setLabel2(count > 0 ? QString::number(count) : QString());
}

void Icon::drawLabel2() {
    if (label2_.isEmpty()) {
        if (badge_ && contains(*badge_)) {
            badge_->destory();
            removeChild(*badge_);
        }
        // Cleared so that layoutLabel2 returns early and a later text creates a new badge.
        badge_ = nullptr;
        return;
    }
    if (!badge_) badge_ = create<IconLabel2>();
    badge_->setValue(label2_);
    badge_->refresh();
    // Measured after the value is set and refreshed, as the size follows the text: text 18 high
    // gives a badge 22 high.
    badge_->sizeChange(badge_->textWidth(), badge_->textHeight() + kBadgePadding);
    if (!contains(*badge_)) addChild(*badge_);
}

void Icon::layoutLabel2() {
    if (!badge_) return;
    if (direction() == IconDirection::Right) {
        // Bottom-right, clear of the picture at the left: a badge of 20 by 22 on an icon of 200 by
        // 60 goes to (180, 38).
        badge_->moveTo(width() - badge_->width(), height() - badge_->height());
    } else {
        badge_->moveTo(0, 0);
    }
}

}  // namespace kelo
