/*
 * Fetches the classes of one week and draws them as a grid of periods by weekdays. The reply to
 * refresh goes to createRows, which sorts the classes into slots with place and then draws row by
 * row, one cell for each filled slot. A cell's state is worked out when it is built and decides
 * which of two requests a tap sends; the reply to that request opens the matching page on the
 * application's stack.
 */
#include "app/course/table/all_course.h"

#include "app/course/course_service.h"
#include "app/course/detail/course_detail.h"
#include "app/course/finishedcoursedetail/detail.h"
#include "app/palette.h"
#include "app/tool.h"
#include "framework/reflect/describe.h"
#include "framework/system/application.h"
#include "framework/system/kelo_system.h"

namespace yumo::course::table {
namespace {

constexpr double kRowHeight = 160;
constexpr double kCellInset = 2;
constexpr double kCellFontSize = 20;
constexpr double kVeilHeight = 40;
constexpr Color kStateColor = 0xE8E8E8;

/// Neighbouring cells never share one.
constexpr std::array<Color, kDaysPerWeek> kCellColors{0x4FA3E0, 0x8E7CC3, 0x4CB58A, 0xF0964A,
                                                      0xE4697A, 0x2FAFA8, 0xC0875A};

// Pads with a leading zero: 8 becomes "08", while 12 stays "12".
QString twoDigits(int number) {
    return QString("%1").arg(number, 2, 10, QChar('0'));
}

}  // namespace

const ClassInfo& AllCourse::staticClass() {
    static const ClassInfo info = Describe<AllCourse, VGroup>("kelo.yumo.course.table.AllCourse");
    return info;
}

AllCourse::AllCourse(double hourWidth, int currentYear, int currentWeek)
    : hourWidth_(hourWidth), currentYear_(currentYear), currentWeek_(currentWeek) {}

double AllCourse::height() const {
    // Unless a height was set, it is the sum of eight scaled rows; addRow divides it again, so the
    // rows also fill a height set from outside.
    return height_.value_or(scaled(kRowHeight) * kPeriods);
}

void AllCourse::refresh() {
    VGroup::refresh();
    // The rows already on screen stay until the reply arrives, since createRows is what clears
    // them.
    CourseService::getCourseByWeek(currentYear_, currentWeek_,
                                   guard(this, [this](const Value& courses) { createRows(courses); }));
}

AllCourse::Grid AllCourse::place(const Value& courses) {
    Grid grid;
    for (const Value& course : courses.items()) {
        // A class without a start time has no slot and is left out.
        if (course["attend_time"].isNull()) continue;
        // Qt gives the local time here, so the hour and weekday follow the time zone of the
        // device.
        const QDateTime start =
            QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(course["attend_time"].toNumber()));
        const int row = periodRow(start.time().hour());
        // A negative row means that the hour belongs to no period; it must not reach the array
        // index below.
        if (row < 0) continue;
        // Qt counts Monday as 1 and Sunday as 7, so the remainder puts Sunday in column 0 and
        // Wednesday in column 3, the order of the day headers. A later class in the list
        // overwrites an earlier one in the same slot.
        grid[row][start.date().dayOfWeek() % kDaysPerWeek] = course;
    }
    return grid;
}

void AllCourse::createRows(const Value& courses) {
    clearChildren();
    const Grid grid = place(courses);
    for (int row = 0; row < kPeriods; ++row) addRow(row, grid);
}

void AllCourse::addRow(int row, const Grid& grid) {
    const double rowHeight = height() / kPeriods;
    auto& line =
        build<UIComponent>({prop::width = width(), prop::height = rowHeight, prop::background = false});
    addHourLabel(line, row);
    // The hour column comes off first: a width of 776 with 76 for the hours leaves 100 for each
    // day, and Tuesday then starts at 76 + 2 * 100 = 276.
    const double cellWidth = (width() - hourWidth_) / kDaysPerWeek;
    for (int column = 0; column < kDaysPerWeek; ++column) {
        // An empty slot needs no placeholder, because each cell gets its own x from its column.
        if (grid[row][column].isNull()) continue;
        // One step right or down raises the sum by one, which gives the next colour; row 2, column
        // 6 makes 8 and wraps to colour 1.
        UIComponent& cell = createCourseItem(cellWidth, rowHeight, grid[row][column],
                                             kCellColors[(row + column) % kDaysPerWeek]);
        cell.moveTo(hourWidth_ + column * cellWidth, 0);
        line.addChild(cell);
    }
    // The last row has no line beneath it.
    if (row < kPeriods - 1) {
        line.addChild(Tool::createGapUI(palette::outline, width(), 1, 1, 0, rowHeight - 1));
    }
}

void AllCourse::addHourLabel(UIComponent& line, int row) {
    // For an hour of 9 in row 0 the label reads 09:00, ~, 09:45 and 1, the last being the period
    // number counted from 1.
    const QString hour = twoDigits(periodHour(row));
    Tool::createLabel(hour + ":00\n~\n" + hour + ":45\n" + QString::number(row + 1), hourWidth_,
                      line.height(), 0, 0,
                      {prop::multiline = true, prop::fontSize = Theme::fontSize_small,
                       prop::fontColor = palette::secondaryText, prop::horizontalAlign = HAlign::Center,
                       prop::leftMargin = 0, prop::rightMargin = 0},
                      &line);
}

UIComponent& AllCourse::createCourseItem(double width, double height, const Value& course, Color color) {
    const QString state = classState(course, KeloSystem::serverTime());
    // Stored before the record becomes the cell's data, so that the page for a finished class
    // receives the state as well.
    course.set("state", state);
    const double inset = scaled(kCellInset);
    auto& cell = create<UIComponent>();
    cell.setArgs({prop::width = width, prop::height = height, prop::backgroundColor = color,
                  prop::cornerRadius = Theme::cornerRadius, prop::data = course,
                  prop::mouseOverrideEffect = true, prop::mouseOverAlpha = 0.7});
    // The state is captured by value: a tap follows the state shown in the cell, even if the class
    // has ended since it was drawn.
    cell.setClick([this, state](const UIComponent& tapped) {
        if (state == "未完成") {
            unFinishedCourseClick(tapped);
        } else {
            finishedCourseClick(tapped);
        }
    });
    cell.refresh();
    const Args small{prop::fontSize = scaled(kCellFontSize), prop::fontColor = palette::white,
                     prop::horizontalAlign = HAlign::Center, prop::leftMargin = inset,
                     prop::rightMargin = inset};
    const double veil = scaled(kVeilHeight);
    Label& name = Tool::createParagraph(course["class_name"], width, 0, inset, small, &cell);
    // Keeps room for the state line and the strip at the bottom. Before scaling, 160 - 2 * 40 - 2
    // leaves 78 for the name; a name that fills it ends at 80, the state line at 120 and the strip
    // at 160.
    name.fitHeight(height - 2 * veil - inset);
    Label& stateText = Tool::createLabel(state, width, veil, 0, name.bottomEdge(), small, &cell);
    // The shared arguments make the text white, so the state line gets its own colour afterwards
    // and is then refreshed.
    stateText.setFontColor(kStateColor);
    stateText.refresh();
    Tool::createLabel(course["organization_name"], width, veil, 0, height - veil,
                      {prop::fontSize = scaled(kCellFontSize), prop::fontColor = palette::white,
                       prop::horizontalAlign = HAlign::Center, prop::background = true,
                       prop::backgroundColor = palette::white, prop::backgroundAlpha = 0.2,
                       prop::leftMargin = 0, prop::rightMargin = 0},
                      &cell);
    return cell;
}

void AllCourse::finishedCourseClick(const UIComponent& cell) {
    const Value& course = cell.data();
    // The record is captured as a Value of its own, not by reference, because the reply comes
    // after this call has returned and the cell may be gone by then.
    CourseService::getFinishedCourseInfo(course["plan_id"], guard(this, [this, course](const Value& info) {
                                             auto& page = create<finishedcoursedetail::Detail>();
                                             page.setData(course);
                                             page.setDataProvider(info);
                                             if (Ref<Application> stack = application()) stack->addPage(page);
                                         }));
}

void AllCourse::unFinishedCourseClick(const UIComponent& cell) {
    const Value& course = cell.data();
    CourseService::getCourseDetail(
        course["plan_id"], course["org_id"], course["teacher_id"],
        guard(this, [this, course](const Value& detail) {
            // A reply that is not a record opens no page.
            if (!detail.isRecord()) return;
            // These four come from the week's record and replace what the reply holds under the
            // same keys.
            for (const char* key : {"class_title", "attend_time", "train_id", "organization_name"}) {
                detail.set(key, course[key]);
            }
            // Lifts the name out of the nested teacher record to the top level of the page's data.
            detail.set("teacher_name", detail["teacher"]["name"]);
            auto& page = create<detail::CourseDetail>();
            page.setData(detail);
            if (Ref<Application> stack = application()) stack->addPage(page);
        }));
}

}  // namespace yumo::course::table
