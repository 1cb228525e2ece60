/*
 * Paints a small label as an ellipse with its text centred inside. The constructor sets size,
 * colours, margins and border size, which `layout` and `textWidth` read back to place and measure
 * the text. The border size serves as an inset around the ellipse, whose line has a fixed width of
 * its own.
 */
#include "framework/component/icon_label2.h"

#include <algorithm>

#include "framework/reflect/describe.h"

namespace kelo {
namespace {

constexpr Color kRed = 0xFF0000;
constexpr Color kWhite = 0xFFFFFF;
constexpr QSizeF kInitialSize(50, 20);
constexpr double kFontSize = 12;
constexpr double kSideMargin = 2;
constexpr double kInset = 4;
constexpr double kSlack = 5;
constexpr double kSmallestWidth = 24;
constexpr double kLineWidth = 2;

}  // namespace

const ClassInfo& IconLabel2::staticClass() {
    static const ClassInfo info = Describe<IconLabel2, Label>("kelo.framework.component.IconLabel2");
    return info;
}

IconLabel2::IconLabel2() {
    setSelectable(false);
    setSize(kInitialSize.width(), kInitialSize.height());
    setFontColor(kWhite);
    setFontSize(kFontSize);
    setVerticalAlign(VAlign::Center);
    setHorizontalAlign(HAlign::Center);
    setLeftMargin(kSideMargin);
    setRightMargin(kSideMargin);
    setBackground(true);
    setBackgroundColor(kRed);
    setBorder(true);
    setBorderColor(kRed);
    setBorderSize(kInset);
    // Comes last because it reads the size and border size set above.
    IconLabel2::layout();
}

double IconLabel2::textWidth() const {
    // With margins of 2 and a border size of 4, 17 units go around the text: 10 gives 27, while 5
    // gives 22 and is raised to 24.
    const double needed =
        textField().textWidth() + leftMargin() + rightMargin() + kSlack + 2 * getBorderSize();
    return std::max(needed, kSmallestWidth);
}

void IconLabel2::layout() {
    TextField& field = textField();
    field.setSize(width() - 2 * getBorderSize(), textHeight());
    field.moveTo((width() - field.width()) / 2, (height() - field.height()) / 2);
}

void IconLabel2::_drawSkin(const SkinColors& colors) {
    graphics().clear();
    // The old ellipse is already cleared here, so switching off both leaves none behind.
    if (!background() && !border()) return;
    graphics().setStroke({.width = kLineWidth,
                          .color = colors.border.color,
                          .alpha = colors.border.alpha,
                          .roundCaps = false});
    if (background()) graphics().setFill(colors.background);
    const double inset = borderSize();
    graphics().drawEllipse({inset, inset, width() - 2 * inset, height() - 2 * inset});
    if (designMode() > 0) setDesignModeFilters();
}

}  // namespace kelo
