/*
 * Counts how often each answer of one trait was chosen over a task's executions and draws the
 * result as rows of bars. traitHistogram produces the entries; the caller stores them in
 * dataProvider, sets the titles and totalTimes, and then calls refresh, which reads those fields
 * to build the header and one row for each entry.
 */
#include "app/task/record/task_character_detail.h"

#include "app/palette.h"
#include "app/tool.h"
#include "app/user/user_service.h"
#include "framework/tools/math_util.h"

namespace yumo::task::record {
namespace {

constexpr Color kBrown = 0x8D5A25;
constexpr Color kSand = 0xDCB87E;
constexpr Color kPale = 0xF2E2C1;
constexpr Color kBar = 0xFF0000;
constexpr double kWidth = 540;
constexpr double kRowHeight = 60;
constexpr double kCaptionWidth = 150;

}  // namespace

// Compares numbers, not labels. Executions that chose 1, 3 and 1 give the entry of value 1 a count
// of 2 and that of value 3 a count of 1, while a choice missing from the dictionary is not
// counted.
ArrayList traitHistogram(const Value& diarys, const QString& key, const QString& dictionary) {
    ArrayList entries = user::UserService::getDicList(dictionary);
    for (const Value& diary : diarys.items()) {
        const int chosen = diary[key].toInt();
        for (const Value& entry : entries.source().items()) {
            if (entry["value"].toInt() != chosen) continue;
            // The first hit has no count to add to, so it starts at 1.
            entry.set("times", entry.has("times") ? entry["times"].toInt() + 1 : 1);
        }
    }
    return entries;
}

int traitPercent(int times, int totalTimes) {
    if (totalTimes <= 0) return 0;
    // The factor 100.0 forces floating-point division before rounding: 1 of 3 gives 33, where
    // integer division of the two counts would give 0.
    return MathUtil::ToFixed(100.0 * times / totalTimes, 0).toInt();
}

TaskCharacterDetail::TaskCharacterDetail() {
    setArgs({prop::width = scaled(kWidth), prop::backgroundColor = palette::white, prop::backgroundAlpha = 1,
             prop::cornerRadius = 3 * Theme::cornerRadius, prop::bottom = scaled(30),
             prop::gap = scaled(20)});
}

void TaskCharacterDetail::refresh() {
    clearChildren();
    VGroup::refresh();
    Tool::createImage2("images/index/dot.png", scaled(539), scaled(30.844370860927153), 0, 0, {}, this);
    addHeader();
    for (const Value& entry : dataProvider.source().items()) addRow(entry);
    // Must follow the rows, since the height depends on how many were added.
    toRealHealHeight();
}

void TaskCharacterDetail::addHeader() {
    auto& header =
        build<UIComponent>({prop::width = width(), prop::height = scaled(92), prop::background = false});
    header.addChild(Tool::createGapUI(kPale, scaled(20), scaled(60), 1, scaled(20), scaled(15)));
    Tool::createLabel(lab1, width() - scaled(60), scaled(50), scaled(60), 0,
                      {prop::fontSize = Theme::fontSize_big, prop::fontColor = kBrown, prop::leftMargin = 0},
                      &header);
    Tool::createLabel(
        lab2, width() - scaled(60), scaled(40), scaled(60), scaled(50),
        {prop::fontSize = 0.8 * Theme::fontSize_big, prop::fontColor = kSand, prop::leftMargin = 0}, &header);
    // The line starts at 90 and is 2 thick, which fills the header's height of 92 exactly.
    header.addChild(Tool::createGapUI(kSand, width(), scaled(2), 1, 0, scaled(90)));
}

void TaskCharacterDetail::addRow(const Value& entry) {
    auto& row = build<UIComponent>(
        {prop::width = width(), prop::height = scaled(kRowHeight), prop::background = false});
    const double side = scaled(15);
    const Label& caption =
        Tool::createLabel(entry["label"].toString() + "：", scaled(kCaptionWidth), row.height(), side, 0,
                          {prop::horizontalAlign = HAlign::Right, prop::rightMargin = 0}, &row);
    const int times = entry["times"].toInt();
    double x = caption.rightEdge() + scaled(10);
    if (times > 0) {
        // maxtimesScaleValue is the length of a bar at 100 percent. With the default of 240, 3 of
        // 4 executions give 75 percent and a bar of 180.
        const double length = traitPercent(times, totalTimes) / 100.0 * maxtimesScaleValue;
        // A small share can round to 0 percent, such as 1 of 300. Then no bar is drawn and the
        // count stands where the bar would have begun.
        if (length > 0) {
            row.addChild(Tool::createGapUI(kBar, length, scaled(24), 1, x, (row.height() - scaled(24)) / 2));
            x += length;
        }
    }
    Tool::createLabel(QString::number(times) + "次", scaled(100), row.height(), x, 0,
                      {prop::fontColor = kBrown}, &row);
}

}  // namespace yumo::task::record
