#pragma once

#include "app/app_types.h"
#include "framework/component/h_group.h"
#include "framework/component/icon.h"

namespace yumo::task::details {

/// A row of pictures with their texts, such as the step bar of the execution pages. Each item of `icons`
/// has an `icon`, a `value` and optionally a `targetColor`, which tints its picture and colours its text.
class IconHGroup : public HGroup {
public:
    IconHGroup();

    ArrayList icons;
    bool needDashedLine = false;
    std::optional<double> iconHeight;
    /// 0 until the first `refresh` shares the row out.
    double iconWidth = 0;
    IconDirection iconDirection = IconDirection::Bottom;
    Color iconFontColor = 0;
    HAlign iconFontHorizontalAlign = HAlign::Left;
    double iconPadding = scaled(10);
    int iconFontSize = Theme::fontSize;
    double iconLeftMargin = scaled(10);

    void refresh() override;
    void drawSkin() override;

    /// The wizard's bar of three steps, with the step numbered `current` (1 to 3) in the accent colour.
    static IconHGroup& createStepBar(int current, double width);
};

}  // namespace yumo::task::details
