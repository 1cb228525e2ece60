#pragma once

#include <array>

#include "app/app_types.h"
#include "framework/component/ui_component.h"

namespace yumo::analysis {

/// An area chart over categories, on an axis from 0 in even steps.
class Chart : public UIComponent {
public:
    Chart();

    /// {x: category, y: value}, left to right.
    Array dataProvider;
    QString yName;
    double yPixelLength = 0;
    double xPixelLength = 0;
    int dataMinValue = 0;
    int dataMaxValue = 0;
    double top, bottom;
    QString xField = "x", yField = "y";

    void refresh() override;
    double getPixelFromNum(double value, double pixelLength, bool reversed = false) const;

    int stepSize() const { return stepSize_; }
    int endValue() const { return endValue_; }
    int gridNumber() const { return gridNumber_; }
    /// The power of ten of the step.
    int magnitudes() const { return magnitudes_; }
    /// The smallest spacing of two axis marks.
    double minMarkWH() const { return minMarkWH_; }

    /// A step is one of these, bar the first, times a power of ten.
    static constexpr std::array<int, 4> baseStep{1, 2, 5, 10};

protected:
    void calculateStepSizeAndGridNumber();
    /// The step and the end of the axis from 0, which sets the marks at least `minMarkWH` apart.
    void calculateStepSize();
    /// Brings a raw step between 1 and 10, and counts the powers of ten that it took in `magnitudes`.
    double normalizeStepSize(double raw);
    /// The step for a raw step between 1 and 10: the next base up, times the power of ten.
    void rectifyStepSize(double normalized);
    void drawPoint(platform::Graphics& surface, QPointF point) const;

private:
    void drawAxis(double labelWidth, double baseline);
    void drawPoints(double labelWidth, double baseline);

    int stepSize_ = 1;
    int magnitudes_ = 0;
    double minMarkWH_;
    int startValue_ = 0;
    int endValue_ = 1;
    int gridNumber_ = 1;
    double scale_ = 1;
    double gridDistance_ = 0;
};

}  // namespace yumo::analysis
