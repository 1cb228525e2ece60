/*
 * Turns a picked month into the text of its end and a pair of counts into a percentage, without
 * keeping any state.
 */
#include "app/analysis/analysis_rules.h"

#include "framework/tools/date_util.h"
#include "framework/tools/math_util.h"

namespace yumo::analysis {
namespace {}  // namespace

QString monthEndDate(const QString& pickedMonth) {
    const QDateTime month = DateUtil::unformatDate(pickedMonth, "yyyy年MM月");
    // Joined as text, because a QDateTime can hold neither hour 24 nor February 31.
    return DateUtil::formatDate(month, "yyyy-MM") + "-31 24:00:00";
}

QString percentText(int count, int total) {
    // Answers before the division, which has no usable result for a total of 0.
    if (total == 0) return "0%";
    return MathUtil::ToFixed(100.0 * count / total, 1) + "%";
}

}  // namespace yumo::analysis
