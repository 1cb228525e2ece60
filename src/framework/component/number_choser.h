#pragma once

#include <QString>

#include "framework/component/wheel_picker.h"

namespace kelo {

/// Picks a whole number and a second part, as in "75.5厘米" or "3岁5月". Both columns start on their first
/// item.
///
/// Its properties take effect at the next `refresh`.
class NumberChoser : public WheelPicker {
    KELO_CLASS

public:
    void refresh() override;

    /// Both items joined, but without a second item "0月". The null text before the first `refresh`.
    QString selectedItem() const;

    double minimum() const { return minimum_; }
    void setMinimum(double number) { minimum_ = number; }
    double maximum() const { return maximum_; }
    void setMaximum(double number) { maximum_ = number; }
    /// Follows each whole number.
    const QString& firstUnit() const { return firstUnit_; }
    void setFirstUnit(const QString& unit) { firstUnit_ = unit; }
    const Array& secondDataProvider() const { return secondDataProvider_; }
    void setSecondDataProvider(const Array& values) { secondDataProvider_ = values; }
    /// Follows each value of the second column.
    const QString& secondUnit() const { return secondUnit_; }
    void setSecondUnit(const QString& unit) { secondUnit_ = unit; }

    double top() const { return top_; }
    void setTop(double inset) { top_ = inset; }
    double bottom() const { return bottom_; }
    void setBottom(double inset) { bottom_ = inset; }
    double left() const { return left_; }
    void setLeft(double inset) { left_ = inset; }
    double right() const { return right_; }
    void setRight(double inset) { right_ = inset; }
    double gap() const { return gap_; }
    void setGap(double gap) { gap_ = gap; }

private:
    static constexpr double kDefaultMaximum = 100;

    ArrayList wholeNumbers() const;
    ArrayList secondParts() const;
    void fillColumn(int index, const ArrayList& items);

    double minimum_ = 0;
    double maximum_ = kDefaultMaximum;
    QString firstUnit_, secondUnit_;
    Array secondDataProvider_;
    double top_ = 0, bottom_ = 0, left_ = 0, right_ = 0, gap_ = 0;
};

}  // namespace kelo
