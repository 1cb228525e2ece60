/*
 * Builds the body of a class record: assessment rows, course and place, content, then counts and
 * comments. Each block takes the bottom of the one before as its top, so nested calls run from the
 * inside out and give the order on screen.
 */
#include "app/course/finishedcoursedetail/stars.h"
#include "app/memory/memory_detail.h"
#include "app/palette.h"
#include "app/tool.h"
#include "framework/component/form_item.h"

namespace yumo::memory {
namespace {

constexpr double kInset = 20;
constexpr double kRowHeight = 70;
constexpr double kLabelWidth = 160;
constexpr double kStarsWidth = 200;
constexpr const char* kTeacherRemark = "老师点评";

using course::finishedcoursedetail::Stars;

/// One assessment: its name, its value in grey and, but for the teacher's remark, the level as thumbs.
FormItem& createResultRow(const Value& result, double width) {
    // The remark is known by its name alone; it wraps over several lines and gets no thumbs.
    const bool isRemark = result["name"].toString() == kTeacherRemark;
    auto& text = create<Label>();
    text.setArgs({prop::fontColor = palette::secondaryText, prop::leftMargin = 0, prop::rightMargin = 0,
                  prop::multiline = isRemark, prop::wordWrap = isRemark});
    auto& row = create<FormItem>();
    row.setArgs({prop::width = width, prop::height = scaled(kRowHeight), prop::background = false,
                 prop::labelWidth = scaled(kLabelWidth), prop::horizontalAlign = HAlign::Left});
    row.setLabel(result["name"].toString());
    row.setNeedColon(false);
    row.setBottomLine(false);
    row.setLeft(scaled(kInset));
    row.setRight(scaled(kInset));
    row.setComponent(text);
    if (!isRemark) {
        auto& thumbs = create<Stars>();
        thumbs.setLevel(result["level"].toInt());
        thumbs.setSize(scaled(kStarsWidth), scaled(Stars::kThumbSide));
        thumbs.refresh();
        row.setRightComponent(thumbs);
    }
    row.refresh();
    row.setValue(result["value"]);
    // The text is measured only now, when it has its value and the row has been refreshed. The row
    // grows by what is lacking: a text box of 70 that needs 130 adds 60 to the row.
    if (isRemark) {
        text.setWidth(text.width());
        const double needed = text.textHeight();
        if (needed > text.height()) row.sizeChange(width, row.height() + needed - text.height());
    }
    return row;
}

}  // namespace

double ClassMemoryDetail::createBody(double top) {
    double bottom = createGapUI(createResultRows(top));
    bottom = createGapUI(createLocation(createCourseInfo(bottom), organisationText()));
    bottom = createGapUI(createContentImageViewer(bottom));
    return createCommentList(createCommentAndPraiseIcon(bottom));
}

double ClassMemoryDetail::createResultRows(double top) {
    // With no results this half inset is all the space the block takes.
    double bottom = top + scaled(kInset) / 2;
    for (const Value& result : ArrayList(data()["result"])) {
        FormItem& row = createResultRow(result, width());
        row.setY(bottom);
        addChild(row);
        // Read from the row itself, since a long remark may have made it taller than kRowHeight.
        bottom = row.bottomEdge();
    }
    return bottom;
}

}  // namespace yumo::memory
