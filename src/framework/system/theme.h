#pragma once

#include <QString>

#include "framework/types.h"

namespace platform {
struct TextFormat;
}

namespace kelo {

class ArrayList;

/// The global style: what components answer while their own style is unset.
///
/// The root applies the style once at start, which scales the sizes to the screen; after that they are only
/// read, also after a resize. Their start values are in theme.cpp.
class Theme {
public:
    /// A task banner's height over its width.
    static constexpr double taskIconScale = 309.0 / 720;
    /// The accent colour.
    static constexpr Color systemColor = 0x17B3ED;
    static constexpr double formItemHeight = 115;
    static constexpr Color backgroundColor = 0xFFFFFF;
    static constexpr double backgroundAlpha = 1;
    static constexpr double textBorderAlpha = 1;
    static constexpr double borderAlpha = 1;
    static constexpr Color fontColor = 0x000000;
    static constexpr bool showTop = true;
    static constexpr bool showMenus = true;
    static constexpr Color mainColor = 0x003880;
    static constexpr double mainAlpha = 0.95;
    static constexpr Color selectedColor = 0x0068D3;
    static constexpr double selectedAlpha = 0.2;
    static constexpr Color buttonColor = 0xD5D5D5;

    /// The screen's width over that of a design 720, 320 or 1242 units wide.
    static inline double ratio, ratio320, ratio1242;
    /// Screen units per millimetre.
    static inline double dpi;
    static inline double componentHeight;
    static inline double borderSize;
    static inline double cornerRadius;
    static inline double top, bottom, left, right, gap;
    static inline int fontSize_small, fontSize, fontSize_big;
    static inline QString fontFamily;
    static inline Color textBorderColor;
    static inline Color borderColor;
    /// The background of a page.
    static inline Color systemBackgroundColor;
    static inline bool showPopUpWindowCloseIcon;

    /// The fonts that the designer offers: one list, shared by all who ask.
    static ArrayList fontList();
    static platform::TextFormat getDefaultTextFormat();

    /// Scales the current values to the root's width, whatever the name.
    static void setSystemStyle(const QString& name);
    /// Brings the start values back.
    static void reset();

protected:
    static void setMetroStyle();
    static void setClassicStyle();

private:
    static inline QString systemStyle_;
};

/// A length of the 720-unit-wide design, in screen units.
inline double scaled(double designUnits) {
    return designUnits * Theme::ratio;
}

}  // namespace kelo
