#pragma once

#include <limits>

namespace kelo {

/// The smallest and the largest of some numbers. While there are none, `min` lies above `max`.
struct MinMax {
    double min = std::numeric_limits<double>::max();
    double max = std::numeric_limits<double>::lowest();

    /// NaN changes nothing.
    void include(double number) {
        if (number < min) min = number;
        if (number > max) max = number;
    }
};

}  // namespace kelo
