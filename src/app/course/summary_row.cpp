/*
 * Rebuilds the picture frame of a row on each refresh, then passes the x it returns to the
 * subclass, which draws its texts from there.
 */
#include "app/course/summary_row.h"

#include "app/course/course_views.h"
#include "app/palette.h"
#include "framework/reflect/describe.h"

namespace yumo::course {

const ClassInfo& SummaryRow::staticClass() {
    static const ClassInfo info = Describe<SummaryRow, UIComponent>("kelo.yumo.course.SummaryRow");
    return info;
}

SummaryRow::SummaryRow(double rowHeight, bool clipPicture)
    : rowHeight_(rowHeight), clipPicture_(clipPicture) {
    setMouseOverrideEffect(true);
    setMouseOverColor(palette::divider);
}

double SummaryRow::height() const {
    // A height that was set explicitly is used as it is, without scaling.
    return height_.value_or(scaled(rowHeight_));
}

void SummaryRow::refresh() {
    UIComponent::refresh();
    // Without this a second refresh would add another frame and its texts over the first.
    clearChildren();
    addTexts(addSummaryFrame(*this, data()["icon"], defaultImage_, clipPicture_));
}

}  // namespace yumo::course
