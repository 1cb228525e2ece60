#include "app/analysis/analysis_rules.h"

#include <cmath>

#include "framework/tools/date_util.h"
#include "framework/tools/math_util.h"

namespace yumo::analysis {
namespace {}  // namespace

QString monthEndDate(const QString& pickedMonth) {
    const QDateTime month = DateUtil::unformatDate(pickedMonth, "yyyy年MM月");
    return DateUtil::formatDate(month, "yyyy-MM") + "-31 24:00:00";
}

QString percentText(int count, int total) {
    if (total == 0) return "0%";
    return MathUtil::ToFixed(100.0 * count / total, 1) + "%";
}

Axis axisOf(int dataMin, int dataMax, double minMarkSpacing, double pixelLength) {
    if (dataMin == 0 && dataMax == 0) return {};
    double raw = (dataMax - dataMin) * minMarkSpacing / pixelLength;
    // A step that could never be brought between 1 and 10.
    if (!std::isfinite(raw) || raw <= 0) return {};
    int magnitudes = 0;
    while (raw > 10) {
        raw /= 10;
        ++magnitudes;
    }
    while (raw < 1) {
        raw *= 10;
        --magnitudes;
    }
    const int base = raw <= 2 ? 2 : raw <= 5 ? 5 : 10;
    const int step = magnitudes < 0 ? 1 : static_cast<int>(base * std::pow(10, magnitudes));
    return {step, static_cast<int>(std::ceil(static_cast<double>(dataMax) / step)) * step};
}

}  // namespace yumo::analysis
