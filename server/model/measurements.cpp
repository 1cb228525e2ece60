#include "server/model/measurements.h"

#include <algorithm>
#include <array>

#include "server/model/dates.h"
#include "server/store/database.h"

namespace standin {
namespace {

/// The `result` of a measurement.
enum Judgement { kNoStandard = -2, kBelow = -1, kWithin = 0, kAbove = 1 };

/// Both ends count as normal; 0 leaves an end open.
struct Range {
    double start = 0;
    double end = 0;
};

struct AgeBand {
    int lastMonth;
    Range height;
    Range weight;
};

/// Round figures for demonstration, the same for boys and girls. They are not medical advice.
constexpr std::array<AgeBand, 14> kAgeBands{{
    {0, {45.5, 0}, {2.5, 0}},
    {2, {50, 64}, {3.2, 7.5}},
    {5, {55.5, 71}, {4.5, 9.5}},
    {8, {61, 76}, {5.7, 11}},
    {11, {65.5, 80}, {6.5, 12}},
    {14, {69, 84}, {7, 12.8}},
    {17, {72, 87.5}, {7.6, 13.6}},
    {23, {75, 93.5}, {8.1, 15.2}},
    {29, {80, 98.5}, {9, 16.8}},
    {35, {83.5, 103.5}, {10, 18.3}},
    {41, {87.5, 107.5}, {10.8, 19.8}},
    {47, {91, 111.5}, {11.6, 21.5}},
    {59, {94, 119}, {12.3, 24.9}},
    {71, {100, 0}, {0, 27.8}},
}};

/// Open at both ends for an age that no band covers.
Range normalRange(int quantity, int months) {
    const auto band = std::ranges::lower_bound(kAgeBands, months, {}, &AgeBand::lastMonth);
    if (months < 0 || band == kAgeBands.end()) return {};
    return quantity == kHeight ? band->height : band->weight;
}

Judgement judge(double value, const Range& range) {
    if (range.start == 0 && range.end == 0) return kNoStandard;
    if (value < range.start) return kBelow;
    return range.end > 0 && value > range.end ? kAbove : kWithin;
}

bool isClosed(const Range& range) {
    return range.start > 0 && range.end > 0;
}

Record standardOf(const Range& range) {
    return {
        {"startValue", range.start}, {"standard", (range.start + range.end) / 2}, {"endValue", range.end}};
}

}  // namespace

Value judgedMeasurement(Value row, const QDateTime& birthday) {
    const int months = monthAge(birthday, row["dateline"].toDate());
    const Range range = normalRange(row["type"].toInt(), months);
    merge(row, Record{{"babyAge", std::max(months, 0)},
                      {"startValue", range.start},
                      {"endValue", range.end},
                      {"result", judge(row["value"].toNumber(), range)},
                      {"tableName", kMeasurementTableName},
                      {"content", ""},
                      {"files", ""}});
    return row;
}

List growthStandards() {
    const Array rows;
    int firstMonth = 0;
    for (const AgeBand& band : kAgeBands) {
        if (isClosed(band.height) && isClosed(band.weight)) {
            rows.append(Record{{"startAge", firstMonth},
                               {"endAge", band.lastMonth},
                               {"height", standardOf(band.height)},
                               {"weight", standardOf(band.weight)}});
        }
        firstMonth = band.lastMonth + 1;
    }
    return List(rows);
}

}  // namespace standin
