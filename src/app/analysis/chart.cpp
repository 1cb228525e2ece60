/*
 * Draws a line chart with a filled area below it, on a vertical axis whose step is fitted to the
 * data. The caller sets the lengths, limits and points, then calls refresh, which discards the old
 * drawing and builds everything anew. The step and scale are calculated first, because drawAxis
 * and drawPoints both read them. Heights are subtracted from the baseline, as y grows downwards.
 */
#include "app/analysis/chart.h"

#include <QPainterPath>
#include <cmath>

#include "app/palette.h"
#include "app/tool.h"

namespace yumo::analysis {
namespace {

constexpr Color kLine = 0xD0D0D0;
constexpr Color kArea = 0x9BBFCD;
constexpr Color kAreaFill = 0xD7F1FE;
constexpr double kMinMarkSpacing = 45;
constexpr double kLabelHeight = 40;
constexpr double kCategoryHeight = 60;

}  // namespace

Chart::Chart() : top(scaled(70)), bottom(scaled(75)), minMarkWH_(scaled(kMinMarkSpacing)) {
    setBackground(false);
}

// The distance of a value from the axis start, or from the opposite end when reversed. With a
// start of 0, a scale of 60 and a length of 300, the value 2 gives 120, reversed 180.
double Chart::getPixelFromNum(double value, double pixelLength, bool reversed) const {
    const double pixels = (value - startValue_) * scale_;
    return reversed ? pixelLength - pixels : pixels;
}

// For values from 0 to 5, a length of 300 and a mark spacing of 45, the step is 1 and the axis
// ends at 5: five intervals of 60 pixels each. calculateStepSize has to run first, since the rest
// derives from its step and end.
void Chart::calculateStepSizeAndGridNumber() {
    calculateStepSize();
    gridNumber_ = static_cast<int>(std::ceil(static_cast<double>(endValue_ - startValue_) / stepSize_));
    scale_ = yPixelLength / (endValue_ - startValue_);
    gridDistance_ = stepSize_ * scale_;
}

void Chart::calculateStepSize() {
    // These defaults are the result for each early return below: one step, from 0 to 1 when the
    // axis starts at 0.
    stepSize_ = 1;
    magnitudes_ = 1;
    endValue_ = 1;
    if (dataMinValue == 0 && dataMaxValue == 0) return;
    // The value that the smallest mark spacing would span: 70 over a length of 300 with a spacing
    // of 45 gives 10.5.
    const double raw = (dataMaxValue - dataMinValue) * minMarkWH_ / yPixelLength;
    // A step that could never be brought between 1 and 10 leaves the axis from 0 to 1.
    if (!std::isfinite(raw) || raw <= 0) return;
    rectifyStepSize(normalizeStepSize(raw));
    // Rounds the end up to a whole number of steps, so that the largest value fits below it: with
    // a step of 5, 23 would end at 25. The 1 keeps the end above a start of 0, by whose distance
    // the scale is divided.
    endValue_ =
        std::max(static_cast<int>(std::ceil(static_cast<double>(dataMaxValue) / stepSize_)) * stepSize_, 1);
}

double Chart::normalizeStepSize(double raw) {
    magnitudes_ = 0;
    while (raw > 10) {
        raw /= 10;
        ++magnitudes_;
    }
    while (raw < 1) {
        raw *= 10;
        --magnitudes_;
    }
    return raw;
}

void Chart::rectifyStepSize(double normalized) {
    // Stays the largest entry when no neighbouring pair encloses the value.
    int base = baseStep.back();
    for (std::size_t upper = 1; upper < baseStep.size(); ++upper) {
        // Takes the upper entry of the pair, which rounds the step up. This needs baseStep in
        // ascending order.
        if (baseStep[upper - 1] <= normalized && normalized <= baseStep[upper]) {
            base = baseStep[upper];
            break;
        }
    }
    // A raw step below 1 takes the smallest whole step.
    if (magnitudes_ < 0) {
        stepSize_ = 1;
        magnitudes_ = 1;
        return;
    }
    stepSize_ = static_cast<int>(base * std::pow(10, magnitudes_));
}

void Chart::refresh() {
    // Labels are children and lines are graphics, so both have to be cleared, or the earlier chart
    // would show through.
    clearChildren();
    graphics().clear();
    UIComponent::refresh();
    calculateStepSizeAndGridNumber();
    // Depends on endValue_, so it follows the calculation. Up to six digits fit the smallest width
    // of 60; seven take 70.
    const double labelWidth = std::max(scaled(60), QString::number(endValue_).size() * scaled(10));
    const double baseline = top + yPixelLength;
    Tool::createLabel(yName, scaled(180), scaled(kLabelHeight), labelWidth, 0,
                      {prop::fontColor = palette::secondaryText, prop::fontSize = Theme::fontSize_small},
                      this);
    drawAxis(labelWidth, baseline);
    if (!dataProvider.isEmpty()) drawPoints(labelWidth, baseline);
}

void Chart::drawAxis(double labelWidth, double baseline) {
    const double line = scaled(1);
    graphics().setStroke({line, kLine}).drawLine({labelWidth, top - scaled(40)}, {labelWidth, baseline});
    // Includes both ends: five intervals need six lines, the first on the baseline.
    for (int mark = 0; mark <= gridNumber_; ++mark) {
        const double y = baseline - mark * gridDistance_;
        graphics().drawLine({labelWidth, y}, {labelWidth + xPixelLength, y});
        Tool::createLabel(mark * stepSize_, labelWidth, scaled(kLabelHeight), 0, y - scaled(kLabelHeight) / 2,
                          {prop::fontColor = palette::secondaryText, prop::fontSize = Theme::fontSize_small,
                           prop::horizontalAlign = HAlign::Right},
                          this);
    }
}

void Chart::drawPoints(double labelWidth, double baseline) {
    // refresh calls this only with points present, which this division and the front() and back()
    // below rely on.
    const double column = xPixelLength / dataProvider.size();
    std::vector<QPointF> points;
    for (int index = 0; index < dataProvider.size(); ++index) {
        const Value item = dataProvider[index];
        // Each point is at the right edge of its column: three points on a length of 600 are at
        // 200, 400 and 600 from the axis, the last one at its end.
        const QPointF point(labelWidth + (index + 1) * column, baseline - item["y"].toNumber() * scale_);
        points.push_back(point);
        Tool::createLabel(item["y"], labelWidth, scaled(kLabelHeight), point.x() - labelWidth / 2,
                          point.y() - scaled(kLabelHeight),
                          {prop::fontColor = kArea, prop::fontSize = Theme::fontSize_small,
                           prop::horizontalAlign = HAlign::Center},
                          this);
        Tool::createLabel(item["x"], column, scaled(kCategoryHeight), point.x() - column / 2,
                          baseline + scaled(10),
                          {prop::fontColor = palette::secondaryText, prop::fontSize = Theme::fontSize_small,
                           prop::horizontalAlign = HAlign::Center, prop::multiline = true,
                           prop::wordWrap = true, prop::verticalAlign = VAlign::Top},
                          this);
    }
    QPainterPath area;
    // Starts and ends on the baseline, so that the closed shape fills the space under the line.
    area.moveTo(points.front().x(), baseline);
    for (const QPointF& point : points) area.lineTo(point);
    area.lineTo(points.back().x(), baseline);
    area.closeSubpath();
    platform::Graphics& surface = graphics();
    surface.setStroke({scaled(2), kArea}).setFill({kAreaFill, 0.5}).drawPath(area);
    // The surface keeps its fill and stroke between calls, so both are changed before the ticks
    // are drawn.
    surface.clearFill().setStroke({scaled(2), kLine, 1, false});
    for (const QPointF& point : points)
        surface.drawLine({point.x(), baseline}, {point.x(), baseline - scaled(5)});
    // Drawn last, so that the markers lie over the area and its line.
    for (const QPointF& point : points) drawPoint(surface, point);
}

// A filled disc inside a wider ring. Clearing the stroke leaves the disc without an outline, and
// clearing the fill keeps the ring hollow.
void Chart::drawPoint(platform::Graphics& surface, QPointF point) const {
    surface.clearStroke().setFill({kArea}).drawCircle(point, scaled(4));
    surface.clearFill().setStroke({scaled(2), kArea}).drawCircle(point, scaled(9));
}

}  // namespace yumo::analysis
