#pragma once

#include <QString>

#include "app/app_types.h"

// The sums behind the analysis pages, apart from the views that show them.
namespace yumo::analysis {

/// The month's end as the server takes it: day 31 at hour 24 of every month, "yyyy-MM-31 24:00:00".
QString monthEndDate(const QString& pickedMonth);

/// A count as a share of the total, one decimal at most: "33.3%", "50%"; "0%" for no total.
QString percentText(int count, int total);

}  // namespace yumo::analysis
