/*
 * Redraws the thumbs from scratch on each refresh(), so a changed level shows after the next one.
 */
#include "app/course/finishedcoursedetail/stars.h"

#include "app/tool.h"

namespace yumo::course::finishedcoursedetail {

Stars::Stars() {
    setBackground(false);
}

void Stars::refresh() {
    UIComponent::refresh();
    clearChildren();
    const double side = scaled(kThumbSide);
    // Level 3 puts thumbs at 0, 40 and 80 before scaling; level 0 draws none.
    for (int i = 0; i < level_; ++i)
        Tool::createImage2(kThumb, side, side, side * i, (height() - side) / 2, {}, this);
}

}  // namespace yumo::course::finishedcoursedetail
