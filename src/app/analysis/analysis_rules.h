#pragma once

#include <QString>

#include "app/app_types.h"

// The sums behind the analysis pages, apart from the views that show them.
namespace yumo::analysis {

/// The month's end as the server takes it: day 31 at hour 24 of every month, "yyyy-MM-31 24:00:00".
QString monthEndDate(const QString& pickedMonth);

/// A count as a share of the total, one decimal at most: "33.3%", "50%"; "0%" for no total.
QString percentText(int count, int total);

/// An axis from 0 in even steps: 1, 2 or 5 times a power of ten, never below 1.
struct Axis {
    int step = 1;
    int end = 1;
};
/// The axis whose marks lie at least `minMarkSpacing` apart over `pixelLength`. Figures that give no step
/// give the axis from 0 to 1.
Axis axisOf(int dataMin, int dataMax, double minMarkSpacing, double pixelLength);

}  // namespace yumo::analysis
