/*
 * Creates and styles the components that the screens are made of, and brings tab stacks to the
 * front. Most picture, label and input factories end in createShowing(), which configures,
 * refreshes and fills a component in a fixed order; the variants before it only convert units or
 * add default properties. Buttons, icons, tags and form rows are put together separately and
 * returned without a parent, so the caller has to place them.
 */
#include "app/tool.h"

#include "app/index/index.h"
#include "app/palette.h"
#include "framework/component/builders.h"
#include "framework/component/check_box.h"
#include "framework/component/double_label.h"
#include "framework/component/form_item.h"
#include "framework/component/icon.h"
#include "framework/component/text_input.h"
#include "framework/system/application.h"
#include "framework/tools/object_util.h"

namespace yumo {
namespace {

constexpr double kBottomButtonHeight = 100;
constexpr double kTagBoxSize = 20;

// The shared path of the factories. The bag is applied after size and place, so an entry in it can
// override them, and the component joins its parent only once it is complete. QRectF takes x and y
// first, whereas the public factories take width and height first, so callers must reorder the
// four numbers.
template <class T>
T& createShowing(const Value& value, const QRectF& box, const Args& args, const Handler& click,
                 UIComponent* parent) {
    T& component = create<T>();
    component.setSize(box.width(), box.height());
    component.moveTo(box.x(), box.y());
    component.setArgs(args);
    // Set after the bag, so a handler given here replaces a click in the bag, while an empty one
    // leaves that click alone.
    if (click) component.setClick(click);
    component.refresh();
    // The value follows refresh(), so the component already has its size and style when it
    // receives its content.
    component.setValue(value);
    if (parent) parent->addChild(component);
    return component;
}

}  // namespace

Image& Tool::createImage(const Value& source, double width, double height, double x, double y,
                         UIComponent* parent, const Handler& click) {
    return builders::createImage(source, width, height, x, y, parent, click);
}

Image& Tool::createImage2(const Value& source, double width, double height, double x, double y,
                          const Args& args, UIComponent* parent, const Handler& click) {
    return createShowing<Image>(source, {x, y, width, height}, args, click, parent);
}

// One side serves as both width and height, because the round cut needs a square.
Image& Tool::createPortrait(const Value& source, double side, double x, double y, const QString& defaultImage,
                            UIComponent* parent) {
    return createImage2(source, side, side, x, y,
                        {prop::circularCuttingRadius = 0, prop::fillMode = FillMode::Clip,
                         prop::background = false, prop::defaultImage = defaultImage},
                        parent);
}

Image& Tool::createImageRatio(const Value& source, double width, double height, double x, double y,
                              UIComponent* parent) {
    return createImage(source, scaled(width), scaled(height), scaled(x), scaled(y), parent);
}

// Size and place are multiplied by the same factor: with a ratio of 0.5, a picture of 200 by 100
// at (40, 20) becomes 100 by 50 at (20, 10).
Image& Tool::createImageRatio1242(const Value& source, double width, double height, double x, double y,
                                  UIComponent* parent) {
    const double ratio = Theme::ratio1242;
    return createImage(source, width * ratio, height * ratio, x * ratio, y * ratio, parent);
}

Label& Tool::createLabel(const Value& text, double width, double height, double x, double y, const Args& args,
                         UIComponent* parent) {
    return createShowing<Label>(text, {x, y, width, height}, args, {}, parent);
}

Label& Tool::createParagraph(const Value& text, double width, double x, double y, const Args& args,
                             UIComponent* parent) {
    const Args style{prop::multiline = true, prop::wordWrap = true, prop::leftMargin = 0,
                     prop::rightMargin = 0, prop::verticalAlign = VAlign::Top};
    // The caller's entries are laid over the defaults, so a margin or alignment in `args` wins.
    ObjectUtil::putAll(style, args);
    // Height 0 and no parent are provisional. fitHeight() needs the text and the wrapping width in
    // place, and the parent is given the label only when its height is final.
    Label& paragraph = createLabel(text, width, 0, x, y, style, nullptr);
    paragraph.fitHeight();
    if (parent) parent->addChild(paragraph);
    return paragraph;
}

// Only the four numbers are scaled; a font size or margin in `args` passes through unchanged, so
// the caller scales it.
Label& Tool::createLabelRatio(const Value& text, double width, double height, double x, double y,
                              const Args& args, UIComponent* parent) {
    return createLabel(text, scaled(width), scaled(height), scaled(x), scaled(y), args, parent);
}

Label& Tool::createLabelRatio1242(const Value& text, double width, double height, double x, double y,
                                  const Args& args, UIComponent* parent) {
    const double ratio = Theme::ratio1242;
    return createLabel(text, width * ratio, height * ratio, x * ratio, y * ratio, args, parent);
}

Label& Tool::createPageButtom_Button(Color fontColor, bool bold, Color backgroundColor, Color mouseOverColor,
                                     const QString& caption, const Handler& click, bool enabled) {
    auto& button = create<Label>();
    // Size and click travel in the bag here, and unlike createShowing() nothing calls refresh().
    button.setArgs({prop::width = scaled(720), prop::height = scaled(kBottomButtonHeight),
                    prop::fontSize = Theme::fontSize_big, prop::fontColor = fontColor, prop::bold = bold,
                    prop::horizontalAlign = HAlign::Center, prop::background = true,
                    prop::backgroundColor = backgroundColor, prop::mouseOverrideEffect = true,
                    prop::mouseOverColor = mouseOverColor, prop::mouseOverAlpha = 0.5, prop::click = click,
                    prop::enabled = enabled});
    button.setValue(caption);
    return button;
}

Label& Tool::createPageButtom_Button(const QString& caption, const Handler& click) {
    return createPageButtom_Button(palette::white, true, palette::accent, palette::accent, caption, click);
}

TextInput& Tool::createTextInput(double width, double height, const Value& data, const QString& markup,
                                 const Handler& click) {
    // The markup flag is in the bag and so is set before the value arrives. The field starts at
    // (0, 0) without a parent, and whoever adds it places it.
    return createShowing<TextInput>(
        markup, {0, 0, width, height},
        {prop::horizontalAlign = HAlign::Center, prop::editable = false, prop::selectable = false,
         prop::border = false, prop::borderColor = palette::accent, prop::borderSize = scaled(2),
         prop::isHtmlText = true, prop::data = data},
        click, nullptr);
}

// Later settings win: first the defaults, then the caller's bag, then a positive width or height.
// A bag width of 50 with a `width` of 80 gives 80; with a `width` of 0 it stays 50. With
// `needRefresh` off, refreshing the icon is left to the caller.
Icon& Tool::createIcon(const Args& args, const Value& caption, double width, double height,
                       bool needRefresh) {
    auto& icon = create<Icon>();
    icon.setArgs({prop::background = true, prop::backgroundAlpha = 0, prop::iconFillMode = FillMode::Adapt,
                  prop::verticalAlign = VAlign::Center, prop::multiline = false, prop::wordWrap = false,
                  prop::border = false, prop::borderSize = 0, prop::mouseOverrideEffect = false});
    icon.setArgs(args);
    if (width > 0) icon.setWidth(width);
    if (height > 0) icon.setHeight(height);
    if (needRefresh) icon.refresh();
    icon.setValue(caption);
    return icon;
}

UIComponent& Tool::createGapUI(Color color, double width, double height, double alpha, double x, double y,
                               double left, double right) {
    return builders::createGapUI(color, width, height, alpha, x, y, left, right);
}

// The width of 210 is provisional. Once value and label are in place and refreshed, the tag is
// resized to its text, the box and a gap: with a text of 60, a box of 20 and a gap of 10 it
// becomes 90 wide.
CheckBox& Tool::createCheckBox(const QString& label, double height, Color fontColor, int fontSize,
                               double leftMargin, bool value) {
    auto& tag = create<CheckBox>();
    tag.setArgs({prop::enabled = false, prop::width = scaled(210), prop::height = height, prop::label = label,
                 prop::fontColor = fontColor, prop::fontSize = fontSize, prop::leftMargin = leftMargin,
                 prop::borderColor = palette::white});
    tag.setBoxSize(scaled(kTagBoxSize));
    tag.setValue(value);
    tag.refresh();
    tag.sizeChange(tag.textWidth() + tag.boxSize() + scaled(10), height);
    return tag;
}

FormItem& Tool::createFormItem_DoubleLabel(const Value& data, Color backgroundColor,
                                           const std::optional<QString>& lab1,
                                           const std::optional<QString>& lab2, const Value& imgPath,
                                           const Args& labArgs1, const Args& labArgs2, const Args& imgArgs,
                                           const Handler& click, bool last) {
    // The two labels and the picture are filled in before the row takes them as its component, and
    // the row is refreshed last, when both of its sides are set.
    auto& labels = create<DoubleLabel>();
    labels.setBackground(false);
    labels.lab1 = lab1;
    labels.lab2 = lab2;
    labels.imgPath = imgPath;
    labels.labArgs1 = labArgs1;
    labels.labArgs2 = labArgs2;
    labels.imgArgs = imgArgs;

    auto& row = create<FormItem>();
    row.setArgs({prop::data = data, prop::backgroundColor = backgroundColor, prop::left = scaled(20),
                 prop::right = scaled(20), prop::height = scaled(90), prop::click = click});
    row.setComponent(labels);
    row.setRightComponent(createImage2("images/more.png", scaled(80), Theme::componentHeight, 0, 0,
                                       {prop::horizontalAlign = HAlign::Left}, nullptr));
    // The line separates a row from the next one, so the last row goes without.
    row.setBottomLine(!last);
    row.refresh();
    return row;
}

// The text holds 21 characters, and each is a single QChar, so the number is also the position: 3
// gives "❸", while -1 and 21 give the empty text.
QString Tool::getCircleNum(int number) {
    static const QString circled = "⓿❶❷❸❹❺❻❼❽❾❿⓫⓬⓭⓮⓯⓰⓱⓲⓳⓴";
    return number >= 0 && number < circled.size() ? circled.mid(number, 1) : QString();
}

// 20 gives "⓴", 21 gives "21" and -1 gives "-1".
QString Tool::getCircleNumOrDigits(int number) {
    const QString circled = getCircleNum(number);
    return circled.isEmpty() ? QString::number(number) : circled;
}

// The label is both the key of the lookup and the argument of a new Index, so a tab must be asked
// for by the same text each time to find its open stack.
void Tool::show(const QString& label) {
    if (Application* stack = Application::getApp(label)) return stack->show();
    Application::open(create<index::Index>(label));
}

}  // namespace yumo
