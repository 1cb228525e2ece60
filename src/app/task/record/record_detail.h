#pragma once

#include "app/app_types.h"
#include "framework/component/icon.h"
#include "framework/component/page.h"
#include "framework/component/v_group.h"

namespace yumo::comment {
class Comment;
}

namespace yumo::task::record {

/// A button of a picture and a count, as the records show their praise and comments.
Icon& countButton(const QString& picture, const Value& count);

/// The view of one diary record: portrait, name, age and date, the result and the text, the pictures, the
/// mood, and the buttons to praise and to comment.
class RecordItem2 : public UIComponent {
public:
    RecordItem2();

    void refresh() override;
    /// Hands a new count on to the screens below that show the record.
    void refreshPraiseNum(int num);
    void refreshCommentNum(const Value& comment, int num);

    /// The first line's markup and the text below it, escaped.
    static QString messageMarkup(const Value& record);

    Icon* praiseButton() const { return praise_.get(); }
    Icon* commentButton() const { return comment_.get(); }

private:
    double addHeader();
    void addButtons(double y, bool besideMood);
    void praise();
    void comment();
    void saved(const Value& comment);

    Ref<Icon> praise_;
    Ref<Icon> comment_;
};

/// The page "详情" of one record with its comments, opened from the task feed or the public feed.
class RecordDetail : public Page {
    KELO_CLASS

public:
    static constexpr const char* kPrompt = "说点什么吧";

    RecordDetail();

    /// The title line above the record; none when empty.
    QString taskName;

    void refresh() override;
    /// Shows the reply bar at the bottom of the screen.
    static void replyClick(const QString& defaultText, const Handler& focusIn, const Handler& focusOut,
                           const Handler& send);

    VGroup* pm() const { return pm_.get(); }
    /// Puts a saved comment first in the list, which is made if the comments have not come.
    void showComment(const Value& comment);

private:
    void addComments(const Value& comments);

    Ref<VGroup> pm_;
    Ref<comment::Comment> comments_;
};

}  // namespace yumo::task::record
