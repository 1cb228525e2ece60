#pragma once

#include <QString>
#include <optional>

#include "framework/component/property_keys.h"
#include "framework/system/theme.h"

namespace kelo {

class Text;

/// The font of a control that is no `Text` itself, but hands it on to the texts inside it.
class FontProperties {
public:
    QString fontFamily() const { return fontFamily_.value_or(Theme::fontFamily); }
    void setFontFamily(const QString& family) { fontFamily_ = family; }
    int fontSize() const { return fontSize_.value_or(Theme::fontSize); }
    void setFontSize(double size) { fontSize_ = platform::toInt32(size); }
    Color fontColor() const { return fontColor_.value_or(Theme::fontColor); }
    void setFontColor(Color color) { fontColor_ = color; }
    double fontAlpha() const { return fontAlpha_.value_or(1); }
    void setFontAlpha(double alpha) { fontAlpha_ = alpha; }

protected:
    void applyFontTo(Text& text) const;

    /// Lists the four properties in a class's name table.
    template <class Description>
    static Description withFont(Description description) {
        using C = FontProperties;
        description.property(prop::fontFamily, &C::fontFamily, &C::setFontFamily, &C::fontFamily_)
            .property(prop::fontSize, &C::fontSize, &C::setFontSize, &C::fontSize_)
            .property(prop::fontColor, &C::fontColor, &C::setFontColor, &C::fontColor_)
            .property(prop::fontAlpha, &C::fontAlpha, &C::setFontAlpha, &C::fontAlpha_);
        return description;
    }

private:
    std::optional<QString> fontFamily_;
    std::optional<int> fontSize_;
    std::optional<Color> fontColor_;
    std::optional<double> fontAlpha_;
};

}  // namespace kelo
