/*
 * Keeps the reference ranges of the trace elements in one table and grades readings against it.
 * The same table feeds the list of standards and the graded rows, so both show the elements in the
 * same order and with the same limits.
 */
#include "server/model/elements.h"

#include <algorithm>
#include <vector>

namespace standin {
namespace {

constexpr const char* kNormal = "正常";
constexpr const char* kMild = "轻度异常";
constexpr const char* kModerate = "中度异常";
constexpr const char* kSevere = "严重异常";

// Both ends belong to the range, so neighbouring ranges share their boundary value.
struct GradeRange {
    const char* grade;
    double start;
    double end;
};

struct Element {
    const char* name;
    const char* englishName;
    /// From the normal range to the severest, so that a value on a boundary gets the milder grade.
    std::vector<GradeRange> ranges;
};

/// Round figures for demonstration. They are not medical advice.
const std::vector<Element>& elements() {
    static const std::vector<Element> all{
        {"锌",
         "zinc",
         {{kNormal, 62, 110}, {kMild, 50, 62}, {kMild, 110, 140}, {kModerate, 38, 50}, {kSevere, 0, 38}}},
        {"铁",
         "iron",
         {{kNormal, 7.5, 11.8}, {kMild, 6.5, 7.5}, {kMild, 11.8, 14}, {kModerate, 5, 6.5}, {kSevere, 0, 5}}},
        {"钙",
         "calcium",
         {{kNormal, 1.55, 2.1},
          {kMild, 1.4, 1.55},
          {kMild, 2.1, 2.6},
          {kModerate, 1.2, 1.4},
          {kSevere, 0, 1.2}}},
        {"镁",
         "magnesium",
         {{kNormal, 1.12, 2.06},
          {kMild, 1, 1.12},
          {kMild, 2.06, 2.5},
          {kModerate, 0.8, 1},
          {kSevere, 0, 0.8}}},
        {"铅", "lead", {{kNormal, 0, 100}, {kMild, 100, 200}, {kModerate, 200, 250}, {kSevere, 250, 700}}},
    };
    return all;
}

/// A value beyond every range is severe too.
const char* gradeOf(const Element& element, double value) {
    // The first match wins, which makes the order of the ranges matter. Zinc at 62 lies in both
    // the normal and a mild range and is graded normal; at 45 it is moderate.
    const auto range = std::ranges::find_if(
        element.ranges, [value](const GradeRange& each) { return each.start <= value && value <= each.end; });
    // Zinc at 150 lies above its last mild range, which ends at 140, and lands here.
    return range == element.ranges.end() ? kSevere : range->grade;
}

QString rangeText(const GradeRange& range) {
    return Value(range.start).toString() + "~" + Value(range.end).toString();
}

}  // namespace

List microelements() {
    Array records;
    for (const Element& element : elements()) {
        Array standard;
        for (const GradeRange& range : element.ranges) {
            standard.append(
                Record{{"startValue", range.start}, {"endValue", range.end}, {"result", range.grade}});
        }
        records.append(Record{{"elementName", element.name},
                              {"englishName", element.englishName},
                              {"standard", List(standard)}});
    }
    return List(records);
}

List gradedReadings(const Value& readings) {
    Array rows;
    for (const Element& element : elements()) {
        // Readings are looked up by the English name, such as "zinc", so renaming an element would
        // cut it off from the checks already stored.
        const double value = readings[element.englishName].toNumber();
        rows.append(Record{{"elementName", element.name},
                           {"normalValue", rangeText(element.ranges.front())},
                           {"value", value},
                           {"result", gradeOf(element, value)}});
    }
    return List(rows);
}

}  // namespace standin
