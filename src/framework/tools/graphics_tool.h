#pragma once

#include "framework/types.h"
#include "platform/display/graphics.h"

namespace kelo {

/// Figures that several screens draw.
class GraphicsTool {
public:
    /// Sets a fill of faint white diagonal bands for the figures that the caller draws next.
    static void beginGradientFill_WhiteTwill(platform::Graphics& graphics);

    /// @name In the caller's stroke. The space between two dashes is BOTH lengths together; nothing is drawn
    /// unless both are above 0.
    /// @{
    static void drawHorizontalDashedLine(platform::Graphics& graphics, double solidLineLength,
                                         double dashedLineLength, double startX, double endX, double y);
    static void drawVerticalDashedLine(platform::Graphics& graphics, double solidLineLength,
                                       double dashedLineLength, double startY, double endY, double x);
    /// @}

    /// Five points in one crossing line, with the side points level with the centre and a hollow middle.
    static void drawStar(platform::Graphics& graphics, double x, double y, double radius, double borderSize,
                         Color borderColor, double borderAlpha, Color backgroundColor,
                         double backgroundAlpha);
};

}  // namespace kelo
