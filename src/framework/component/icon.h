#pragma once

#include <optional>

#include "framework/component/text.h"

namespace kelo {

class IconLabel2;
class Image;

/// Where an icon's caption lies, seen from its picture. `None` centres the picture and leaves the caption.
enum class IconDirection { Bottom, Right, None };
/// The axis along which a short swipe toggles an icon.
enum class AutoSelectMode { None, Vertical, Horizontal };

std::span<const platform::EnumName<IconDirection>> enumNames(IconDirection);
std::span<const platform::EnumName<AutoSelectMode>> enumNames(AutoSelectMode);

namespace prop {
inline constexpr Key<Value> icon{"icon"};
inline constexpr Key<Value> defaultIcon{"defaultIcon"};
inline constexpr Key<IconDirection> direction{"direction"};
inline constexpr Key<double> iconPadding{"iconPadding"};
inline constexpr Key<FillMode> iconFillMode{"iconFillMode"};
inline constexpr Key<VAlign> iconVerticalAlign{"iconVerticalAlign"};
inline constexpr Key<HAlign> iconHorizontalAlign{"iconHorizontalAlign"};
inline constexpr Key<bool> useImageBackGround{"useImageBackGround"};
inline constexpr Key<Color> selectedColor{"selectedColor"};
inline constexpr Key<double> selectedAlpha{"selectedAlpha"};
inline constexpr Key<Color> selectedBorderColor{"selectedBorderColor"};
inline constexpr Key<double> selectedBorderAlpha{"selectedBorderAlpha"};
inline constexpr Key<Color> selectedFontColor{"selectedFontColor"};
inline constexpr Key<bool> needCheck{"needCheck"};
inline constexpr Key<Color> checkColor{"checkColor"};
inline constexpr Key<Handler> beginSelectedChange{"beginSelectedChange"};
inline constexpr Key<Handler> selectedChange{"selectedChange"};
inline constexpr Key<QString> label2{"label2"};
inline constexpr Key<AutoSelectMode> autoSelectMode{"autoSelectMode"};
}  // namespace prop

/// A button of a picture and a caption, which is its value. It can be selected, and carry a red badge.
///
/// Sizes are in plain units, but for an unset side. The picture is made by `setIcon` from the settings of
/// that moment, so set it last; `setArgs` does. Selecting and swiping are in icon_selection.cpp.
class Icon : public Text {
    KELO_CLASS

public:
    Icon();

    /// Pictures under "图标/" show at once from their second use on. These forget them.
    static void clearCache();
    static void clearCacheByPath(const QString& path);

    void setArgs(const Args& args) override;
    void refresh() override;
    bool sizeChange(double width, double height) override;
    void drawSkin() override;

    // ---- The picture

    /// Any source of an `Image`. A text with neither "/" nor ":" is the path of a visual class.
    const Value& icon() const { return icon_; }
    void setIcon(const Value& source);
    /// Null while `icon` is empty.
    Image* image() const;
    /// Shown when `icon` fails to load, but not for an empty one.
    const Value& defaultIcon() const { return defaultIcon_; }
    void setDefaultIcon(const Value& source);
    IconDirection direction() const { return direction_.value_or(IconDirection::Bottom); }
    void setDirection(IconDirection direction) { direction_ = direction; }
    /// Around the picture, when the caption is to its right.
    double iconPadding() const { return iconPadding_.value_or(0); }
    void setIconPadding(double padding) { iconPadding_ = unlessNaN(padding); }
    FillMode iconFillMode() const { return iconFillMode_.value_or(FillMode::AdaptNoZoom); }
    void setIconFillMode(FillMode mode) { iconFillMode_ = mode; }
    VAlign iconVerticalAlign() const { return iconVerticalAlign_.value_or(VAlign::Center); }
    void setIconVerticalAlign(VAlign align) { iconVerticalAlign_ = align; }
    HAlign iconHorizontalAlign() const { return iconHorizontalAlign_.value_or(HAlign::Center); }
    void setIconHorizontalAlign(HAlign align) { iconHorizontalAlign_ = align; }
    /// The tint of the next picture shown, which includes one that is still loading.
    std::optional<Color> targetColor() const { return targetColor_; }
    void setTargetColor(std::optional<Color> color);
    double circularCuttingRadius() const { return circularCuttingRadius_; }
    void setCircularCuttingRadius(double radius) { circularCuttingRadius_ = radius; }
    /// Whether the background takes the colour that the picture's corners share.
    virtual bool useImageBackGround() const {
        return useImageBackGround_.value_or(direction() == IconDirection::Bottom);
    }
    void setUseImageBackGround(bool on) { useImageBackGround_ = on; }

    // ---- The badge

    const QString& label2() const { return label2_; }
    /// Shows at once; the empty text takes the badge away. Set by name, it waits for `refresh`.
    void setLabel2(const QString& text);
    /// No badge unless the count is above 0.
    void setLabel2ByNum(int count);

    // ---- Selection

    bool selected() const { return selected_.value_or(false); }
    /// A change redraws, and runs `beginSelectedChange`, then `selectedChange`.
    void setSelected(bool selected);
    const Handler& beginSelectedChange() const { return beginSelectedChange_; }
    void setBeginSelectedChange(const Handler& handler) { beginSelectedChange_ = handler; }
    const Handler& selectedChange() const { return selectedChange_; }
    void setSelectedChange(const Handler& handler) { selectedChange_ = handler; }
    Color selectedColor() const { return selectedColor_.value_or(backgroundColor()); }
    void setSelectedColor(Color color) { selectedColor_ = color; }
    double selectedAlpha() const { return selectedAlpha_.value_or(backgroundAlpha()); }
    void setSelectedAlpha(double alpha) { selectedAlpha_ = unlessNaN(alpha); }
    /// Also the border while pressed, and the fill of the check mark.
    virtual Color selectedBorderColor() const { return selectedBorderColor_.value_or(kSelectedBorderColor); }
    void setSelectedBorderColor(Color color) { selectedBorderColor_ = color; }
    virtual double selectedBorderAlpha() const { return selectedBorderAlpha_.value_or(1); }
    void setSelectedBorderAlpha(double alpha) { selectedBorderAlpha_ = unlessNaN(alpha); }
    Color selectedFontColor() const { return selectedFontColor_.value_or(Text::fontColor()); }
    void setSelectedFontColor(Color color) { selectedFontColor_ = color; }
    /// Whether a selected icon has a check mark in its top-right corner.
    bool needCheck() const { return needCheck_.value_or(false); }
    void setNeedCheck(bool on) { needCheck_ = on; }
    Color checkColor() const { return checkColor_.value_or(kWhite); }
    void setCheckColor(Color color) { checkColor_ = color; }
    /// In a swipe mode a right click toggles too.
    AutoSelectMode autoSelectMode() const { return autoSelectMode_.value_or(AutoSelectMode::None); }
    void setAutoSelectMode(AutoSelectMode mode);
    /// Stored for the icon's user.
    bool touchSelect() const { return touchSelect_.value_or(false); }
    void setTouchSelect(bool on) { touchSelect_ = on; }

    bool autoDrag() const override;
    std::optional<QRectF> dragBounds() const override;
    Handler dragEnd() const override;

    // ---- Defaults that differ from a text's

    /// An unset side is that of the 720-unit-wide design, so that its picture keeps its share of the screen.
    double width() const override { return width_.value_or(scaled(kDefaultSide)); }
    double height() const override { return height_.value_or(scaled(kDefaultSide)); }
    bool border() const override { return border_.value_or(true); }
    double borderSize() const override { return ownBorderSize().value_or(Theme::borderSize + 1); }
    Color borderColor() const override { return borderColor_.value_or(backgroundColor()); }
    double borderAlpha() const override { return ownBorderAlpha().value_or(backgroundAlpha()); }
    double leftMargin() const override { return leftMargin_.value_or(scaled(kMargin)); }
    double rightMargin() const override { return rightMargin_.value_or(scaled(kMargin)); }
    bool multiline() const override { return multiline_.value_or(true); }
    bool wordWrap() const override { return wordWrap_.value_or(true); }
    Color fontColor() const override { return selected() ? selectedFontColor() : Text::fontColor(); }

protected:
    static constexpr Color kWhite = 0xFFFFFF;

    void layout() override;
    /// A chance to shorten the caption to so many lines before it is measured.
    virtual void subTextfield(TextField& /*field*/, int /*lineCount*/) {}
    void loadImage(const Value& source);
    virtual void loaderImageComplete();
    void drawLabel2();
    void layoutLabel2();

    void beginMouseOver() override;
    /// Keeps the pending tap, so a press that slides off and back still taps.
    void beginMouseOut() override;
    void BeginTouchMove(PointerEvent& event);
    void beginRightClick() { setSelected(!selected()); }

    // What subclasses need to answer defaults of their own.
    std::optional<bool> useImageBackGround_;
    std::optional<Color> selectedBorderColor_;
    std::optional<double> selectedBorderAlpha_;

private:
    struct SwipeStart {
        QPointF point;
        int touchId = 0;
    };

    static constexpr double kDefaultSide = 120;
    static constexpr double kMargin = 3;
    static constexpr Color kSelectedBorderColor = 0x392969;
    static constexpr double kCheckSide = 34;

    void storeLabel2(const QString& text) { label2_ = text; }
    void setTargetColorValue(const Value& color);
    void cachePicture() const;
    void adoptPictureBackground();
    void layoutCaptionBelow();
    void layoutCaptionBeside();
    void showCaption(Color color, double alpha);
    SkinColors selectedColors() const;
    void drawCheck();
    void dragComplete(UIComponent& self, PointerEvent& event);

    Ref<Image> image_;
    Ref<IconLabel2> badge_;
    Ref<platform::Shape> check_;
    Value icon_ = nullptr;
    Value defaultIcon_ = nullptr;
    /// Keeps a node that is the default picture, which has no parent until it shows.
    Ref<Node> defaultNode_;
    QString label2_;
    double circularCuttingRadius_ = -1;
    std::optional<IconDirection> direction_;
    std::optional<FillMode> iconFillMode_;
    std::optional<VAlign> iconVerticalAlign_;
    std::optional<HAlign> iconHorizontalAlign_;
    std::optional<AutoSelectMode> autoSelectMode_;
    std::optional<Color> targetColor_, selectedColor_, selectedFontColor_, checkColor_;
    std::optional<double> iconPadding_, selectedAlpha_;
    std::optional<bool> selected_, needCheck_, touchSelect_;
    Handler beginSelectedChange_, selectedChange_;
    std::optional<SwipeStart> swipeStart_;
    /// Where the icon returns to after a swipe.
    std::optional<QPointF> home_;
};

}  // namespace kelo
