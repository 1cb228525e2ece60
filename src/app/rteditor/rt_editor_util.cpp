/*
 * Converts between stored rich-content blocks and the components that show them. Going in,
 * `createText` and `createImage` set up a component, can insert it and fit its height to its
 * content, while `setTextFormats` lays stored runs over a text. Coming back, `getItemData` tags a
 * component by its type, and `getTextFormats` cuts a text into runs of equal format. Font sizes
 * are multiplied by `Theme::ratio320` on the way in and divided by it on the way out.
 */
#include "app/rteditor/rt_editor_util.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "framework/component/container.h"

namespace yumo::rteditor {
namespace {

using platform::toValue;

constexpr double kLeading = 12;

template <class T>
std::optional<T> attribute(const Value& format, const char* name) {
    return platform::fromValue<std::optional<T>>(format[name]);
}

std::optional<double> length(const Value& format, const char* name, double scale = 1) {
    // A missing number becomes NaN and then, like an infinite one, no value, so the attribute
    // stays unset.
    const double number = attribute<double>(format, name).value_or(platform::kNaN);
    return std::isfinite(number) ? std::optional(number * scale) : std::nullopt;
}

// Only the size is scaled; `leading` is taken as stored, and `runOf` leaves it alone too.
std::optional<TextFormat> formatOf(const Value& record) {
    if (record.isNull()) return std::nullopt;
    const auto align = attribute<QString>(record, "align");
    return TextFormat{.font = attribute<QString>(record, "font"),
                      .size = length(record, "size", Theme::ratio320),
                      .color = attribute<Color>(record, "color"),
                      .bold = attribute<bool>(record, "bold"),
                      .italic = attribute<bool>(record, "italic"),
                      .underline = attribute<bool>(record, "underline"),
                      .align = align ? std::optional(platform::textAlignFromName(*align)) : std::nullopt,
                      .leading = length(record, "leading")};
}

Record runOf(int beginIndex, int endIndex, TextFormat shown) {
    // Undoes the scaling of `formatOf`: with a ratio of 2, a stored 14 is shown as 28 and recorded
    // as 14 again. `shown` is a copy, so the caller's format is untouched.
    if (shown.size) *shown.size /= Theme::ratio320;
    return {{"beginIndex", beginIndex},
            {"endIndex", endIndex},
            {"textFormat", RTEditorUtil::getTextFormatObj(shown)}};
}

void fitToText(Text& text) {
    text.sizeChange(text.width(), text.textHeight());
}

/// A wide picture takes the width; a narrow one its natural size in units of the 720-wide design, so that it
/// keeps its share of the screen.
void fitToPicture(Image& image) {
    // At a `ratio320` of 1, a 600 by 400 picture in a width of 300 is wide, is scaled by 0.5 and
    // gets a height of 200. A picture width of 0 does not count as wide, so it is not divided by.
    const bool isWide = image.imageWidth() * Theme::ratio320 > image.width();
    const double scale = isWide ? image.width() / image.imageWidth() : Theme::ratio;
    image.sizeChange(image.width(), image.imageHeight() * scale);
    if (auto* holder = dynamic_cast<Container*>(image.getParent())) holder->toRealHealHeight();
}

}  // namespace

double RTEditorUtil::innerWidth(const UIComponent& parentUI) {
    const auto* container = dynamic_cast<const Container*>(&parentUI);
    return (container ? container->displayAreaWidth() : parentUI.width()) - 2 * parentUI.getBorderSize();
}

Text& RTEditorUtil::createText(const TextSettings& settings, UIComponent& parentUI, int index,
                               const Value& value, const Value& textFormats) {
    auto& text = create<Text>();
    text.setArgs({prop::fontFamily = settings.fontFamily, prop::fontColor = settings.fontColor,
                  prop::fontSize = settings.fontSize, prop::leading = scaled(kLeading),
                  prop::verticalAlign = VAlign::Top, prop::wordWrap = true, prop::multiline = true,
                  prop::editable = settings.editable, prop::focusIn = settings.focusIn,
                  prop::width = innerWidth(parentUI)});
    text.refresh();
    text.setValue(value);
    // The text must be in place first, since runs are clipped to its length.
    setTextFormats(text, textFormats);
    fitToText(text);
    // Set after the first text and formats, so that filling the component does not refresh the
    // holder through it. From here on a change refits the text first and then its holder.
    text.setChange([](Text& edited) {
        fitToText(edited);
        if (UIComponent* holder = edited.getParent()) holder->refresh();
    });
    if (index != kNowhere) parentUI.addChildAt(text, index);
    return text;
}

Image& RTEditorUtil::createImage(UIComponent& parentUI, const Handler& click, const Handler& deleteClick,
                                 int index, const Value& filekuid, std::optional<HAlign> horizontalAlign) {
    auto& image = create<Image>();
    image.setArgs({prop::fillMode = FillMode::Adapt, prop::borderSize = 1, prop::width = innerWidth(parentUI),
                   prop::click = click, prop::keyUp = deleteClick,
                   prop::complete = [](Image& loaded) { fitToPicture(loaded); }});
    if (horizontalAlign) image.setHorizontalAlign(*horizontalAlign);
    image.refresh();
    if (index != kNowhere) parentUI.addChildAt(image, index);
    // Set last, so that the image is already in its parent if the picture completes at once;
    // `fitToPicture` looks the parent up at that moment.
    image.setValue(filekuid);
    return image;
}

Value RTEditorUtil::getItemData(const UIComponent& ui) {
    if (const auto* image = dynamic_cast<const Image*>(&ui)) {
        return Array{kImageTag, toValue(image->horizontalAlign()), image->getValue()};
    }
    const auto* text = dynamic_cast<const Text*>(&ui);
    // Whatever is neither an image nor a text is recorded as a video.
    if (!text) return Array{kVideoTag, ui.getValue()};
    if (text->length() == 0) return nullptr;
    return Array{kTextTag, getTextFormats(*text, 0, 0), text->getText()};
}

void RTEditorUtil::setTextFormats(Text& text, const Value& runs) {
    for (const Value& run : runs.items()) {
        // In a text of 10, a run from 3 to 50 is cut to 3 to 10, and one from 12 to 50 is empty
        // after the cut and skipped.
        const int begin = std::max(run["beginIndex"].toInt(), 0);
        const int end = std::min(run["endIndex"].toInt(), text.length());
        if (begin < end) text.setTextFormat(formatOf(run["textFormat"]), begin, end);
    }
}

Value RTEditorUtil::getTextFormats(const Text& text, int beginIndex, int endIndex) {
    // Any equal pair counts, so 5 and 5 also give the whole text, not an empty range.
    if (beginIndex == endIndex) {
        beginIndex = 0;
        endIndex = text.length();
    }
    if (text.length() == 0 || endIndex == 0) return nullptr;
    const ArrayList runs;
    findNextBeginIndex(text.textField(), runs, beginIndex, endIndex);
    return runs;
}

Value RTEditorUtil::_getTextFormats(const Text& text, int beginIndex, int endIndex, int operateValue,
                                    bool isPlus) {
    Value runs = getTextFormats(text, beginIndex, endIndex);
    plusOrSubtract(runs, operateValue, isPlus);
    return runs;
}

void RTEditorUtil::plusOrSubtract(const Value& runs, int operateValue, bool isPlus) {
    if (operateValue <= 0) return;
    for (const Value& run : runs.items()) {
        for (const char* key : {"beginIndex", "endIndex"}) {
            // The run records are changed in place, which is why `_getTextFormats` can return the
            // list it passed in. Subtracting 5 turns 7 to 12 into 2 to 7.
            run.set(key, run[key].toNumber() + (isPlus ? operateValue : -operateValue));
        }
    }
}

void RTEditorUtil::findNextBeginIndex(const TextField& textField, const ArrayList& runs, int nextBeginIndex,
                                      int endIndex) {
    const int end = std::min(endIndex, textField.length());
    for (int begin = std::max(nextBeginIndex, 0); begin < end;) {
        // The units that follow are compared with the run's first one. In a text of 5 whose first
        // 2 are bold, the runs are 0 to 2 and 2 to 5.
        const TextFormat format = textField.getTextFormat(begin);
        int next = begin + 1;
        while (next < end && sameTextFormat(format, textField.getTextFormat(next))) ++next;
        runs.addItem(runOf(begin, next, format));
        begin = next;
    }
}

Value RTEditorUtil::getTextFormatObj(const std::optional<TextFormat>& format) {
    if (!format) return nullptr;
    return Record{{"font", toValue(format->font)},
                  {"color", toValue(format->color)},
                  {"size", toValue(format->size)},
                  {"bold", toValue(format->bold)},
                  {"italic", toValue(format->italic)},
                  {"underline", toValue(format->underline)},
                  {"leading", toValue(format->leading)},
                  {"align", format->align ? Value(platform::textAlignName(*format->align)) : nullptr}};
}

bool RTEditorUtil::sameTextFormat(const std::optional<TextFormat>& first,
                                  const std::optional<TextFormat>& second) {
    // Only the attributes that a run stores are compared, so a difference in another one does not
    // split a run. Two unset attributes count as equal.
    const auto recorded = [](const TextFormat& format) {
        return std::tie(format.font, format.color, format.size, format.bold, format.italic, format.underline,
                        format.leading, format.align);
    };
    return first && second && recorded(*first) == recorded(*second);
}

}  // namespace yumo::rteditor
