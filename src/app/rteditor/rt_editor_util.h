#pragma once

#include <QString>
#include <optional>

#include "app/app_types.h"
#include "framework/array_list.h"
#include "framework/component/image.h"
#include "framework/component/text.h"

namespace yumo::rteditor {

// The first element of a block.
inline constexpr const char* kTextTag = "text";
inline constexpr const char* kImageTag = "img";
inline constexpr const char* kVideoTag = "video";

/// How `createText` sets its component up.
struct TextSettings {
    QString fontFamily;
    Color fontColor = 0;
    double fontSize = 0;
    bool editable = false;
    Handler focusIn{};
};

/// Builds the components that show rich content, and reads them back.
///
/// A run is a record {beginIndex, endIndex, textFormat} over UTF-16 units, its end excluded. Its format is
/// null or a record of the attributes that it sets, with the size in units of a screen 320 wide.
class RTEditorUtil {
public:
    /// As an index: the component is built but not inserted.
    static constexpr int kNowhere = -1;

    /// The width that a child of this parent may take.
    static double innerWidth(const UIComponent& parentUI);
    static Text& createText(const TextSettings& settings, UIComponent& parentUI, int index = 0,
                            const Value& value = nullptr, const Value& textFormats = nullptr);
    /// The image takes its height, and a `Container` parent fits itself, once the picture has loaded.
    /// `deleteClick` is run on a key release.
    static Image& createImage(UIComponent& parentUI, const Handler& click, const Handler& deleteClick = {},
                              int index = 0, const Value& filekuid = 0,
                              std::optional<HAlign> horizontalAlign = HAlign::Left);
    /// The block that a child shows; null for an empty text.
    static Value getItemData(const UIComponent& ui);

    /// Applies the runs in order, so a later one wins. A null format brings back the component's own.
    static void setTextFormats(Text& text, const Value& runs);
    /// The runs of a range, or of the whole text when the indexes are equal. Null for an empty text.
    static Value getTextFormats(const Text& text, int beginIndex, int endIndex);
    /// The same, shifted as by `plusOrSubtract`.
    static Value _getTextFormats(const Text& text, int beginIndex, int endIndex, int operateValue,
                                 bool isPlus = false);
    /// Shifts every run, unless `operateValue` is 0 or below.
    static void plusOrSubtract(const Value& runs, int operateValue, bool isPlus = false);
    /// Appends the runs from `nextBeginIndex` to `endIndex`: the longest stretches that look alike.
    static void findNextBeginIndex(const TextField& textField, const ArrayList& runs, int nextBeginIndex,
                                   int endIndex);
    /// The attributes as they stand in the format; null without one.
    static Value getTextFormatObj(const std::optional<TextFormat>& format);
    /// Compares what a run records. False when either is missing.
    static bool sameTextFormat(const std::optional<TextFormat>& first,
                               const std::optional<TextFormat>& second);
};

}  // namespace yumo::rteditor
