/*
 * Fills the global style in two steps: `reset` writes unscaled start values, and `setSystemStyle`
 * multiplies them by the screen's share of the design width. The ratios must be set before
 * `setMetroStyle`, since both the sizes and the desktop density depend on them. `reset` runs
 * during static initialisation and again at the end of the app.
 */
#include "framework/system/theme.h"

#include "framework/app_state.h"
#include "framework/array_list.h"
#include "framework/system/entry.h"
#include "framework/system/kelo_system.h"
#include "platform/device/host.h"
#include "platform/text/text_format.h"

namespace kelo {
namespace {

constexpr double kMillimetresPerInch = 25.4;
constexpr double kDesktopDotsPerInch = 180;
constexpr double kNarrowestWithThickBorders = 800;
constexpr const char* kStandardFont = "微软雅黑";

struct FontList {
    ArrayList fonts{Array{"微软雅黑",  "宋体",   "新宋体",  "楷体",        "黑体",         "仿宋",
                          "@微软雅黑", "@宋体",  "@新宋体", "@楷体",       "@黑体",        "@仿宋",
                          "Verdana",   "Tahoma", "Shruti",  "Segoe Print", "Segoe Script", "Miriam",
                          "Meiryo",    "Mangal", "Arial"}};
};

double dotsPerInch() {
    const platform::DeviceInfo& device = platform::Host::current().device();
    // This model draws 1242 units onto 1080 pixels.
    if (device.operatingSystem.contains("iPhone7,1")) return device.screenDpi * 1242 / 1080;
    if (Entry::realPhone()) return device.screenDpi;
    // A window stands for a phone whose density follows its width, so that a bar keeps its share of the
    // screen and the texts, which follow the width too, stay inside it: a smaller window is the same phone
    // made smaller.
    return kDesktopDotsPerInch * Theme::ratio;
}

// The members have no initialisers of their own, so this fills them while the program loads,
// before a style is applied.
[[maybe_unused]] const bool kHasStartValues = (Theme::reset(), true);

}  // namespace

ArrayList Theme::fontList() {
    return appState<FontList>().fonts;
}

platform::TextFormat Theme::getDefaultTextFormat() {
    return {.font = fontFamily, .size = fontSize, .color = fontColor, .leftMargin = 3, .rightMargin = 3};
}

// Works on the current values, so a second call without `reset` scales twice: at a width of 1440 a
// `componentHeight` of 60 becomes 120, then 240.
void Theme::setSystemStyle(const QString& name) {
    ratio320 = screenWidth() / 320;
    ratio = screenWidth() / 720;
    ratio1242 = screenWidth() / 1242;
    systemStyle_ = name;
    setMetroStyle();
    atAppEnd(reset);
}

void Theme::reset() {
    systemStyle_ = "metro";
    ratio = ratio320 = ratio1242 = 1;
    // Not a number until a style is applied, so lengths computed from it earlier are not numbers
    // either.
    dpi = kNaN;
    componentHeight = 60;
    borderSize = 2;
    cornerRadius = 5;
    top = bottom = left = right = gap = 20;
    fontSize_small = 23;
    fontSize = 27;
    fontSize_big = 31;
    fontFamily = kStandardFont;
    textBorderColor = 0xA0A0A0;
    borderColor = 0xBBBBBB;
    systemBackgroundColor = 0xF0F0F0;
    showPopUpWindowCloseIcon = false;
}

void Theme::setMetroStyle() {
    // On a desktop window 1080 wide this is 180 * 1.5 / 25.4, about 10.6 units per millimetre.
    dpi = dotsPerInch() / kMillimetresPerInch;
    // Font sizes are whole numbers and lose their fraction: at a ratio of 1.5, 27 becomes 40 and
    // 23 becomes 34.
    for (int* size : {&fontSize, &fontSize_small, &fontSize_big}) *size = platform::toInt32(*size * ratio);
    fontFamily = Entry::isIOS() ? "Heiti SC" : kStandardFont;
    // The border is picked by width and not scaled, so it stays a whole 1 or 2 units.
    borderSize = screenWidth() < kNarrowestWithThickBorders ? 1 : 2;
    for (double* length : {&cornerRadius, &componentHeight, &top, &bottom, &left, &right, &gap})
        *length *= ratio;
}

void Theme::setClassicStyle() {
    showPopUpWindowCloseIcon = true;
    fontSize = 12;
    fontFamily = "宋体";
    componentHeight = 26;
    systemBackgroundColor = 0xEAF0F9;
    borderColor = textBorderColor = 0xACACAC;
    borderSize = 1;
    top = 35;
    bottom = left = right = gap = 5;
}

}  // namespace kelo
