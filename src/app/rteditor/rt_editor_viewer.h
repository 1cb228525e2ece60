#pragma once

#include <QString>
#include <optional>

#include "app/app_types.h"
#include "framework/array_list.h"
#include "framework/component/v_group.h"

namespace yumo::rteditor {

/// Shows formatted content as a column of texts, pictures and video players.
///
/// Its value is an `ArrayList` of blocks, each a plain array:
///
///     ["text", runs, text]    ["img", alignment, file id]    ["video", source]
///
/// Give it its width and font before its value, and call `toRealHealHeight` after. It fits itself again
/// whenever a picture has loaded.
class RTEditorViewer : public VGroup {
    KELO_CLASS

public:
    RTEditorViewer();

    using VGroup::getValue;
    using VGroup::setValue;
    /// Builds the view anew, without a change. What is not a list counts as no content.
    void setValue(const Value& content) override;
    /// New content, read from what is shown.
    Value getValue() const override;
    /// The content that was last given or read.
    const ArrayList& content() const { return content_; }
    /// The blocks are one value, not the fields of a form.
    bool complex() const override { return false; }

    void toRealHealHeight() override;
    /// Whether a `Container` parent fits itself to its children along with the viewer.
    bool parentNeedToRealHealHeight() const { return parentNeedToRealHealHeight_.value_or(true); }
    void setParentNeedToRealHealHeight(bool on) { parentNeedToRealHealHeight_ = on; }

    double width() const override { return width_.value_or(kDefaultWidth); }
    double height() const override { return height_.value_or(kDefaultHeight); }
    bool background() const override { return background_.value_or(false); }
    QString fontFamily() const { return fontFamily_.value_or("微软雅黑"); }
    void setFontFamily(const QString& family) { fontFamily_ = family; }
    Color fontColor() const { return fontColor_.value_or(Theme::fontColor); }
    void setFontColor(Color color) { fontColor_ = color; }
    double fontSize() const { return fontSize_.value_or(Theme::fontSize); }
    void setFontSize(double size) { fontSize_ = unlessNaN(size); }

    // Accepted, but without an effect on the view.
    double fontAlpha() const { return fontAlpha_.value_or(1); }
    void setFontAlpha(double alpha) { fontAlpha_ = unlessNaN(alpha); }
    double componentHeight() const { return componentHeight_.value_or(kDefaultComponentHeight); }
    void setComponentHeight(double height) { componentHeight_ = unlessNaN(height); }

private:
    static constexpr double kDefaultWidth = 500;
    static constexpr double kDefaultHeight = 550;
    static constexpr double kDefaultComponentHeight = 35;

    void addBlock(const Array& block);
    void addText(const Value& text, const Value& runs);
    void addVideo(const Value& source);

    mutable ArrayList content_;
    std::optional<bool> parentNeedToRealHealHeight_;
    std::optional<QString> fontFamily_;
    std::optional<Color> fontColor_;
    std::optional<double> fontSize_, fontAlpha_, componentHeight_;
};

}  // namespace yumo::rteditor
