/*
 * Fills the text side of a teacher's row, from the x it is given: name and stars on the first
 * line, the organisation on the second, the course pill below. The base class is given the height
 * of 170 units that these lines have to fit into.
 */
#include "app/course/teacher/teacher_profile.h"

#include "app/course/course_views.h"
#include "app/course/stars.h"
#include "app/palette.h"
#include "app/tool.h"
#include "framework/reflect/describe.h"

namespace yumo::course::teacher {
namespace {

constexpr double kHeight = 170;
constexpr double kInset = 20;
constexpr double kLineHeight = 44;
constexpr double kStarSide = 24;

}  // namespace

const ClassInfo& TeacherProfile::staticClass() {
    static const ClassInfo info =
        Describe<TeacherProfile, SummaryRow>("kelo.yumo.course.teacher.TeacherProfile");
    return info;
}

TeacherProfile::TeacherProfile() : SummaryRow(kHeight, true) {}

void TeacherProfile::addTexts(double textX) {
    const double inset = scaled(kInset);
    const double line = scaled(kLineHeight);
    Label& name = Tool::createLabel(
        data()["name"], 0, line, textX, inset,
        {prop::bold = true, prop::fontSize = Theme::fontSize_big, prop::leftMargin = 0}, this);
    // The label is created without a width. It must be fitted before the stars are placed, because
    // they start one inset after its right edge.
    name.fitWidth();
    // The stars are centred on the name's line: (44 - 24) / 2 = 10 units below its top, 30 below
    // the row's.
    ratingStars(data()["starLevel"], scaled(kStarSide), name.rightEdge() + inset,
                inset + (line - scaled(kStarSide)) / 2, *this);
    Tool::createLabel(data()["deptName"], summaryTextWidth(*this, textX), line, textX, inset + line,
                      {prop::bold = true, prop::fontColor = palette::secondaryText, prop::leftMargin = 0},
                      this);
    // The pill starts at 20 + 2 * 44 + 6 = 114 units; a blank course leaves that space empty.
    if (!data()["course"].isBlank()) addPill(data()["course"], textX, inset + 2 * line + scaled(6), *this);
}

}  // namespace yumo::course::teacher
