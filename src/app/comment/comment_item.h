#pragma once

#include "app/app_types.h"
#include "framework/component/ui_component.h"

namespace kelo {
class Label;
class VGroup;
}  // namespace kelo

namespace yumo::comment {

/// One top-level comment: the commenter, the text, and below it the whole thread of replies flattened into
/// one column. A tap on the comment or on a reply opens the reply bar, and a saved reply joins the thread.
class CommentItem : public UIComponent {
public:
    CommentItem();

    const Value& comment() const { return comment_; }
    void setComment(const Value& comment) { comment_ = comment; }
    bool canComment() const { return canComment_; }
    void setCanComment(bool on) { canComment_ = on; }
    int diary_id() const { return diaryId_; }
    void setDiary_id(int id) { diaryId_ = id; }
    /// The flattened thread, one line per reply; null while the comment has no reply.
    VGroup* replyColumn() const { return column_.get(); }

    void refresh() override;
    /// Adds the lines of a thread to the column, depth first.
    void findReply(const Value& list, VGroup& column);
    Label& createReplyLabel(const Value& record, VGroup& column, int index = -1);
    /// Starts a reply to the record that the tapped component carries.
    void replyClick(UIComponent& tapped);
    /// Fits the height to the last child.
    void reSize();

protected:
    void _drawSkin(const SkinColors& colors) override;

private:
    void addHeader();
    void addContent();
    void addReplyLink();
    void placeReply(const Value& asked, const Value& reply, int tappedIndex);
    /// The reply column below the content, made with the first line, so that a comment without replies
    /// holds none.
    VGroup& column();

    Value comment_;
    bool canComment_ = true;
    int diaryId_ = 0;
    Ref<Label> content_;
    Ref<VGroup> column_;
};

/// The text of a reply line: "name:content", or "name回复other:content" where it answers another family.
QString replyLineText(const Value& record, const Value& currentBabyId);

}  // namespace yumo::comment
