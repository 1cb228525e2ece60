#pragma once

#include "app/app_types.h"
#include "framework/component/v_group.h"

namespace yumo::comment {

class CommentItem;

/// The top-level comments of one or more diaries, one `CommentItem` each, with a line along its bottom.
///
/// The caller sets the width and `comments`, refreshes it and adds it to its page. Cut after
/// `displayCommentNum` items unless `needToRealHealHeight`; a new reply makes it show every item.
class Comment : public VGroup {
public:
    Comment();

    /// The top-level comments in display order; null for none.
    const Value& comments() const { return comments_; }
    void setComments(const Value& comments) { comments_ = comments; }
    bool canComment() const { return canComment_; }
    void setCanComment(bool on) { canComment_ = on; }
    bool needToRealHealHeight() const { return needToRealHealHeight_; }
    void setNeedToRealHealHeight(bool on) { needToRealHealHeight_ = on; }
    int displayCommentNum() const { return displayCommentNum_; }
    void setDisplayCommentNum(int count) { displayCommentNum_ = count; }
    /// The diaries whose comments are shown, for fetching older ones.
    const Value& diaryIds() const { return diaryIds_; }
    void setDiaryIds(const Value& ids) { diaryIds_ = ids; }

    void refresh() override;
    /// Shows a top-level comment that was just saved, at the top. Nothing for null.
    void refreshComment(const Value& commentObj, bool needToRealHealHeight = true);
    CommentItem& createCommentItem(const Value& commentObj, int index = -1);
    /// As tall as all its items, and the scrolling parent knows it.
    void fitItems();

protected:
    void _drawSkin(const SkinColors& colors) override;

private:
    /// Ends the list below its item `count`, so that the later ones are cut off.
    void cutAfter(int count);

    Value comments_;
    Value diaryIds_;
    bool canComment_ = true;
    bool needToRealHealHeight_ = true;
    int displayCommentNum_ = 3;
};

}  // namespace yumo::comment
