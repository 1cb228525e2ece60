/*
 * Draws dashed lines, a star and a striped fill through calls on the caller's `Graphics`, with no
 * state of its own. Both line functions share one loop that walks along one axis, and a small
 * lambda adds the fixed coordinate. The fill and the star take their geometry from `polar`. The
 * fill stays set for the caller, while the star clears its own when it is done.
 */
#include "framework/tools/graphics_tool.h"

#include <QPointF>
#include <QtMath>
#include <algorithm>
#include <cmath>

namespace kelo {
namespace {

template <class PointAt>
void drawDashes(platform::Graphics& graphics, double dash, double gap, double start, double end,
                PointAt pointAt) {
    // Lengths above 0 make each step move forward, and finite numbers let the loop reach its end.
    if (dash <= 0 || gap <= 0 || !std::isfinite(dash + gap + end - start)) return;
    double from = start;
    while (from < end) {
        const double to = std::min(from + dash, end);
        graphics.drawLine(pointAt(from), pointAt(to));
        // With dash 4 and gap 2 from 0 to 12, the dashes run from 0 to 4 and from 10 to 12, the
        // last one cut short by `end`.
        from = to + dash + gap;
    }
}

/// The point at a distance from the origin, clockwise from the x axis.
QPointF polar(double distance, double degrees) {
    const double radians = qDegreesToRadians(degrees);
    return distance * QPointF(std::cos(radians), std::sin(radians));
}

}  // namespace

void GraphicsTool::beginGradientFill_WhiteTwill(platform::Graphics& graphics) {
    constexpr Color kWhite = 0xFFFFFF;
    constexpr double kHalfBox = 40;
    const QPointF centre(kHalfBox, kHalfBox);
    // About (-28.3, 28.3), so the gradient runs from (68.3, 11.7) to (11.7, 68.3) and its bands
    // lie across that diagonal.
    const QPointF reach = polar(kHalfBox, 135);
    graphics.setGradientFill({.start = centre - reach,
                              .end = centre + reach,
                              .stops = {{80.0 / 255, {kWhite, 0}}, {150.0 / 255, {kWhite, 0.1}}},
                              .reflect = true});
}

void GraphicsTool::drawHorizontalDashedLine(platform::Graphics& graphics, double solidLineLength,
                                            double dashedLineLength, double startX, double endX, double y) {
    drawDashes(graphics, solidLineLength, dashedLineLength, startX, endX,
               [y](double x) { return QPointF(x, y); });
}

void GraphicsTool::drawVerticalDashedLine(platform::Graphics& graphics, double solidLineLength,
                                          double dashedLineLength, double startY, double endY, double x) {
    drawDashes(graphics, solidLineLength, dashedLineLength, startY, endY,
               [x](double y) { return QPointF(x, y); });
}

void GraphicsTool::drawStar(platform::Graphics& graphics, double x, double y, double radius,
                            double borderSize, Color borderColor, double borderAlpha, Color backgroundColor,
                            double backgroundAlpha) {
    const QPointF centre(x, y);
    // For radius 100 the side points lie 95.1 to either side, and the feet 58.8 aside and 80.9
    // below the centre.
    const QPointF arm(polar(radius, 72).y(), 0);
    const QPointF head(0, -radius);
    graphics.setStroke({borderSize, borderColor, borderAlpha})
        .setFill({backgroundColor, backgroundAlpha})
        .drawPolygon({centre - arm, centre + arm, centre + polar(radius, 90 + 36), centre + head,
                      centre + polar(radius, 90 - 36)})
        .clearFill();
}

}  // namespace kelo
