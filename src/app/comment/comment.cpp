/*
 * Stacks one item per top-level comment and sets its own height, either to fit them or to end
 * after a given count. `refresh` rebuilds everything from `comments_`, while `refreshComment` adds
 * a single item to what is already there. Width must be set beforehand, since items copy it when
 * created.
 */
#include "app/comment/comment.h"

#include "app/comment/comment_item.h"
#include "app/palette.h"
#include "framework/component/container.h"

namespace yumo::comment {

Comment::Comment() {
    setBackground(false);
}

void Comment::refresh() {
    VGroup::refresh();
    clearChildren();
    const ArrayList list(comments_);
    if (list.isEmpty()) {
        sizeChange(width(), 0);
        return;
    }
    for (const Value& commentObj : list) createCommentItem(commentObj);
    if (needToRealHealHeight_) {
        toRealHealHeight();
    } else {
        // Lowers the member itself: a limit of 3 with two comments becomes 2, which keeps
        // `componentAt` in `cutAfter` within range.
        displayCommentNum_ = std::min(displayCommentNum_, list.length());
        cutAfter(displayCommentNum_);
    }
}

void Comment::refreshComment(const Value& commentObj, bool needToRealHealHeight) {
    if (commentObj.isNull()) return;
    if (!comments_.isList()) comments_ = ArrayList();
    ArrayList(comments_).addItem(commentObj);
    createCommentItem(commentObj, 0);
    if (needToRealHealHeight) {
        fitItems();
    } else {
        cutAfter(numChildren());
    }
}

CommentItem& Comment::createCommentItem(const Value& commentObj, int index) {
    auto& item = create<CommentItem>();
    item.setWidth(width());
    item.setComment(commentObj);
    item.setArgs(
        {prop::background = background(), prop::backgroundColor = palette::white, prop::backgroundAlpha = 1});
    item.setCanComment(canComment_);
    item.setDiary_id(commentObj["diary_id"].toInt());
    // Refreshed before it is added, so the item has its full height when the group lays it out.
    item.refresh();
    addChildAt(item, index < 0 ? numChildren() : index);
    return item;
}

void Comment::fitItems() {
    calculateWH();
    growInHolder();
}

void Comment::cutAfter(int count) {
    // Positions must be current before the edge of the last visible item is read.
    calculateWH();
    sizeChange(width(), count > 0 ? componentAt(count - 1).bottomEdge() + bottom() : 0);
}

void Comment::_drawSkin(const SkinColors& colors) {
    VGroup::_drawSkin(colors);
    // An empty list has no line; at height 0 it would fall at -1, above the component.
    if (height() <= 0) return;
    graphics().setStroke({1, palette::divider, 1}).drawLine({0, height() - 1}, {width(), height() - 1});
}

}  // namespace yumo::comment
