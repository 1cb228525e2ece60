#pragma once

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

protected:
    void calculateStepSizeAndGridNumber();
    void drawPoint(platform::Graphics& surface, QPointF point) const;

private:
    void drawAxis(double labelWidth, double baseline);
    void drawPoints(double labelWidth, double baseline);

    int stepSize_ = 1;
    int startValue_ = 0;
    int endValue_ = 1;
    int gridNumber_ = 1;
    double scale_ = 1;
    double gridDistance_ = 0;
};

}  // namespace yumo::analysis
