#include "app/diary/diary_service.h"
#include "framework/tools/math_util.h"

namespace yumo::diary {
namespace {

/// The counts of one month: all records, and those of "独立" (1) and "合作" (3).
struct Counts {
    long long total = 0;
    long long independent = 0;
    long long together = 0;
};

Counts countsOf(const Value& map) {
    return {map["totalNum"].toInt(), map["1"].toInt(), map["3"].toInt()};
}

/// The share times 100 times `total`, in whole numbers: 100 * (c1 + 0.8 * c3) = 20 * (5 * c1 + 4 * c3). So a
/// rating compares exactly where doubles would land beside 85.
long long weightedTimes100(const Counts& counts) {
    return 20 * (5 * counts.independent + 4 * counts.together);
}

}  // namespace

double DiaryService::getIndependPercent(const Value& map) {
    const Counts counts = countsOf(map);
    if (map.isNull() || counts.total == 0) return 0;
    return (counts.independent + 0.8 * counts.together) / counts.total;
}

QString DiaryService::getIndependPercent2(const Value& map) {
    if (countsOf(map).total == 0) return "0";
    return MathUtil::ToFixed(getIndependPercent(map) * 100, 1);
}

QString DiaryService::getIndependResult(const Value& map) {
    const Counts counts = countsOf(map);
    if (map.isNull() || counts.total < 50) return "弱";
    const long long weighted = weightedTimes100(counts);
    if (weighted <= 50 * counts.total) return "弱";
    if (weighted <= 85 * counts.total) return "中";
    return "强";
}

}  // namespace yumo::diary
