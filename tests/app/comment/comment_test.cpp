/*
 * Drives a comment list through taps, typing and queued server results, and checks the texts,
 * sizes and sent arguments that come of it. `reply` and `thread` build the records, `show` puts
 * them into a list on a page, and `answer` opens the reply bar by a tap, types and sends. `show`
 * has to come first, since the other helpers look up items and the bar on the screen. The test of
 * the reply lines runs without an app and calls `replyLineText` directly.
 */
#include "app/comment/comment.h"

#include "app/comment/comment_item.h"
#include "app/comment/reply_bar.h"
#include "framework/component/page.h"
#include "framework/component/text_area.h"
#include "support/app/journey.h"

namespace yumo::comment {
namespace {

using test::Fault;

Record reply(int id, int parentId, int commenter, const QString& name, const QString& content,
             const Value& parentCommenter = Value()) {
    Record record{{"id", id},     {"diary_id", 5},     {"parent_id", parentId}, {"commenter", commenter},
                  {"name", name}, {"content", content}};
    // Null and absent differ here: a `nullptr` is stored as a null field, while the default leaves
    // the field out. The cases below rely on it, as a null parent is still named in the line and
    // an absent one is not.
    if (!parentCommenter.isAbsent()) record.set("parent_commenter", parentCommenter);
    return record;
}

/// A comment of another family whose thread has a reply of its own and one of a third family.
Record thread() {
    Record top = reply(10, 0, 3, "糖糖", "<b>hi</b>");
    // In months: 20 = 12 + 8, which the list shows as 1岁8月.
    top.set("baby_age", 20);
    top.set("dateline", test::demo::startTime().addDays(-3));
    // Family 3 answers itself, so its line reads 糖糖:A. In the next reply family 4 answers family
    // 3, so that line names both: 乐乐回复糖糖:B.
    Record ours = reply(11, 10, 3, "糖糖", "A", 3);
    ours.set("parent_commentername", "糖糖");
    Record theirs = reply(12, 10, 4, "乐乐", "B", 3);
    theirs.set("parent_commentername", "糖糖");
    top.set("children", ArrayList(Array{ours, theirs}));
    return top;
}

class Comments : public test::Journey {
protected:
    Comments() { startLoggedIn(); }

    Comment& show(const ArrayList& comments, bool canComment = true, bool fitAll = true) {
        auto& page = create<Page>();
        auto& body = create<VGroup>();
        body.setVerticalScrollEnabled(true);
        page.setPageMiddle(body);
        open(page);
        list = body.build<Comment>();
        list->setWidth(body.width());
        list->setComments(comments);
        list->setCanComment(canComment);
        list->setNeedToRealHealHeight(fitAll);
        list->refresh();
        body.calculateWHAndUpdateScroll();
        app.settle();
        return *list;
    }

    // Needs a comment that has replies: `replyColumn()` is null for one without them, and it is
    // dereferenced here.
    QStringList lines() const { return app.textsIn(*app.find<CommentItem>().replyColumn()); }

    /// Answers the reply to `text` with the record the server would save.
    void answer(const QString& tapped, const QString& text, int id, int index = 0) {
        app.tap(tapped, index);
        app.typeInto(app.find<ReplyBar>().input(), text);
        // Queued before the tap on the send button, as that tap makes the call. The record has no
        // names, and the same parent id whichever line was tapped, so the names that the tests
        // then read in the new line do not come from the server. Callers settle the app before
        // they read the lines.
        app.server().once("saveComments", Fault::data(Record{{"id", id},
                                                             {"diary_id", 5},
                                                             {"parent_id", 1},
                                                             {"commenter", test::demo::babyId},
                                                             {"content", text}}));
        app.tap("发送");
    }

    Ref<Comment> list;
};

TEST(ReplyLines, NameTheAnsweredFamilyUnlessItIsOursOrTheWritersOwn) {
    // Our family is `babyId` and the writer is family 4. A parent of 3 is neither, so it is named;
    // a parent equal to either leaves the name out. In the last case the text is escaped as typed,
    // so the `&amp;` in it becomes `&amp;amp;`.
    const std::tuple<Value, const char*> cases[] = {
        {reply(1, 1, 4, "乐乐", "x", 3), "乐乐回复糖糖:x"},
        {reply(1, 1, 4, "乐乐", "x", test::demo::babyId), "乐乐:x"},
        {reply(1, 1, 4, "乐乐", "x", 4), "乐乐:x"},
        {reply(1, 1, 4, "乐乐", "x"), "乐乐:x"},
        {reply(1, 1, 4, "乐乐", "<a href='x'>&amp;</a>", nullptr),
         "乐乐回复糖糖:&lt;a href=&apos;x&apos;&gt;&amp;amp;&lt;/a&gt;"}};
    for (const auto& [record, text] : cases) {
        record.set("parent_commentername", "糖糖");
        QString expected = text;
        expected.replace("乐乐", "<font color='#0289f1'>乐乐</font>")
            .replace("糖糖", "<font color='#0289f1'>糖糖</font>");
        EXPECT_EQ(replyLineText(record, test::demo::babyId), expected);
    }
    Record marked = reply(1, 1, 4, "<i>乐乐</i>", "x", 3);
    marked.set("parent_commentername", "<u>糖糖</u>");
    EXPECT_EQ(replyLineText(marked, test::demo::babyId),
              "<font color='#0289f1'>&lt;i&gt;乐乐&lt;/i&gt;</font>回复"
              "<font color='#0289f1'>&lt;u&gt;糖糖&lt;/u&gt;</font>:x")
        << "names are text too";
}

TEST_F(Comments, AThreadIsFlattenedAndItsTextsStayText) {
    show(ArrayList(Array{thread()}));
    app.screenshot("comments");
    EXPECT_TRUE(app.shows("<b>hi</b>"));
    EXPECT_TRUE(app.showsPart("糖糖\u00A0\u00A01岁8月"));
    EXPECT_EQ(lines(), QStringList({"糖糖:A", "乐乐回复糖糖:B"}));
}

TEST_F(Comments, AWritersNameWithMarkupShowsAsTyped) {
    Record top = thread();
    top.set("name", "<b>糖糖</b>");
    show(ArrayList(Array{top}));
    EXPECT_TRUE(app.showsPart("<b>糖糖</b>\u00A0\u00A0"));
}

TEST_F(Comments, AMissingNameIsUnknownAndSoIsItsPrompt) {
    Record top = thread();
    top.remove("name");
    // `ArrayList` wraps the same children that `top` holds, so the removal reaches the record that
    // is shown.
    ArrayList(top["children"]).getItemAt(1).remove("parent_commentername");
    show(ArrayList(Array{top}));
    // The list writes 未知 into the record itself, rather than just showing it.
    EXPECT_EQ(top["name"], "未知");
    EXPECT_EQ(lines()[1], "乐乐回复未知:B");
    app.tap("回复");
    EXPECT_EQ(app.find<ReplyBar>().input().getValue(), "回复未知：");
}

TEST_F(Comments, TheGreyPromptMakesWayForATypedReplyInTheTextColour) {
    show(ArrayList(Array{thread()}));
    app.tap("回复");
    const TextArea& input = app.find<ReplyBar>().input();
    EXPECT_EQ(input.textField().defaultTextFormat().color, ReplyBar::kPromptColor);
    app.typeInto(app.find<ReplyBar>().input(), "好");
    EXPECT_EQ(input.getValue(), "好");
    EXPECT_EQ(input.textField().defaultTextFormat().color, Theme::fontColor);
}

TEST_F(Comments, ARepliesLineGoesRightAfterTheRepliesBeforeIt) {
    const Record top = thread();
    show(ArrayList(Array{top}));

    app.tap("糖糖:A");
    app.screenshot("comment-reply-bar");
    app.tapAt({360, 600});
    EXPECT_FALSE(app.shows("发送")) << "a tap beside the bar closes it";
    answer("糖糖:A", "C", 21);
    app.settle();
    EXPECT_EQ(lines(), QStringList({"糖糖:A", "豆豆的妈妈回复糖糖:C", "乐乐回复糖糖:B"}));
    const Value sent = app.server().lastCall("saveComments").args;
    // The arguments checked are the diary id, the id of the tapped reply (11, not the top
    // comment's 10) and the text.
    EXPECT_EQ(sent[0], 5);
    EXPECT_EQ(sent[4], 11);
    EXPECT_EQ(sent[5], "C");
    EXPECT_FALSE(app.shows("发送")) << "the bar closes";

    answer("乐乐回复糖糖:B", "<i>D</i>", 22);
    app.settle();
    EXPECT_EQ(lines().last(), "豆豆的妈妈回复乐乐:<i>D</i>");

    // 回复 answers the top comment, so the line names its writer 糖糖 and joins at the end. Two lines
    // from the thread and three sent make five.
    answer("回复", "E", 23);
    app.settle();
    EXPECT_EQ(lines().size(), 5);
    EXPECT_EQ(lines().last(), "豆豆的妈妈回复糖糖:E");
    // Of the three replies sent, one joined the children of the top record: 2 + 1 = 3. The reply
    // column shows more lines than this array holds.
    EXPECT_EQ(ArrayList(top["children"]).length(), 3);
    EXPECT_FALSE(top.has("commentNum"));
}

TEST_F(Comments, ACommentWithoutRepliesHoldsNoColumnUntilItsFirstReply) {
    show(ArrayList(Array{reply(1, 0, 3, "糖糖", "一")}));
    CommentItem& item = app.find<CommentItem>();
    EXPECT_EQ(item.replyColumn(), nullptr);
    const double bare = item.height();
    answer("一", "回", 31);
    app.settle();
    // Ends the test on failure, since `lines` would dereference the null column.
    ASSERT_NE(item.replyColumn(), nullptr);
    EXPECT_EQ(lines(), QStringList({"豆豆的妈妈回复糖糖:回"}));
    EXPECT_DOUBLE_EQ(item.height(), bare + item.replyColumn()->height());
}

TEST_F(Comments, TheUntouchedPromptOrANullSaveKeepsTheBar) {
    show(ArrayList(Array{thread()}));
    app.tap("回复");
    // The input still holds the prompt, which does not count as a reply, so no call goes out.
    app.tap("发送");
    EXPECT_TRUE(app.server().calls("saveComments").empty());

    app.typeInto(app.find<ReplyBar>().input(), "F");
    app.server().once("saveComments", Fault::data(nullptr));
    app.tap("发送");
    EXPECT_TRUE(app.shows("发送"));
    EXPECT_EQ(lines().size(), 2);
}

TEST_F(Comments, TheBarCentresALineOfTextBesideItsButton) {
    show(ArrayList(Array{thread()}));
    app.tap("回复");
    app.screenshot("reply-bar");
    const ReplyBar& bar = app.find<ReplyBar>();
    EXPECT_EQ(test::screenRect(bar), QRectF(0, 1180, 720, 100));
    TextArea& input = bar.input();
    // The bar spans 1180 to 1280 and the input 1200 to 1260, which leaves 20 above and below and
    // puts the centre at 1230, where the text is expected. The button starts 5 to the right of the
    // input: 10 + 615 + 5 = 630.
    EXPECT_EQ(test::screenRect(input), QRectF(10, 1200, 615, 60));
    EXPECT_EQ(test::screenRect(app.around("发送")), QRectF(630, 1200, 80, 60));
    // The bar is grey, and the input and the button have corners of twice the theme's radius.
    for (const QPointF grey : {QPointF(5, 1190), QPointF(11, 1201), QPointF(631, 1201)})
        EXPECT_EQ(app.colorAt(grey), 0xF3F3F3) << grey.x();
    EXPECT_EQ(input.textField().defaultTextFormat().leading, 10);
    EXPECT_NEAR(test::screenRect(input.textField()).center().y(), 1230, 1) << "the prompt";
    app.typeInto(input, "好");
    EXPECT_NEAR(test::screenRect(input.textField()).center().y(), 1230, 1) << "a typed line";
}

TEST_F(Comments, TheBarGrowsWithItsTextUntilItsLimit) {
    show(ArrayList(Array{thread()}));
    app.tap("回复");
    TextArea& input = app.find<ReplyBar>().input();
    const double lowest = input.height();
    app.typeInto(input, QString(60, QChar(u'长')));
    EXPECT_GT(input.height(), lowest);
    app.screenshot("reply-bar-grown");
    const double grown = input.height();
    app.stage().inputText(QString(600, QChar(u'长')));
    app.settle();
    // Makes sure that the text really passes the limit; otherwise the unchanged height below would
    // prove nothing.
    EXPECT_GT(input.textHeight(), scaled(260));
    EXPECT_DOUBLE_EQ(input.height(), grown) << "a text past the tallest keeps the height it had";
    EXPECT_DOUBLE_EQ(app.find<ReplyBar>().height(), grown + scaled(40));
    EXPECT_DOUBLE_EQ(app.find<ReplyBar>().bottomEdge(), app.stage().height()) << "it stays at the bottom";
}

TEST_F(Comments, AReadOnlyListTakesNoTap) {
    show(ArrayList(Array{thread()}), false);
    EXPECT_FALSE(app.shows("回复"));
    app.tap("<b>hi</b>");
    app.tap("糖糖:A");
    EXPECT_FALSE(app.shows("发送"));
}

TEST_F(Comments, ACutListEndsBelowItsThirdItemUntilANewCommentComes) {
    ArrayList five;
    for (int id = 1; id <= 5; ++id) five.addItem(reply(id, 0, 3, "糖糖", QString("第%1条").arg(id)));
    Comment& comments = show(five, true, false);
    const auto& items = comments.childrenOf<CommentItem>();
    EXPECT_DOUBLE_EQ(comments.height(), items[2]->bottomEdge());

    app.tap("第1条");
    app.typeInto(app.find<ReplyBar>().input(), "回");
    app.server().once("saveComments", Fault::data(reply(30, 1, 1, "", "回")));
    app.tap("发送");
    EXPECT_DOUBLE_EQ(comments.height(), comments.childrenOf<CommentItem>().back()->bottomEdge())
        << "a reply makes the list show every comment";

    // The new comment goes to the front and makes the list 6 long, as the reply sent before is not
    // counted among the comments.
    comments.refreshComment(reply(6, 0, 1, "豆豆的妈妈", "新的"), false);
    EXPECT_EQ(comments.childrenOf<CommentItem>().front()->comment()["content"], "新的");
    EXPECT_DOUBLE_EQ(comments.height(), comments.childrenOf<CommentItem>().back()->bottomEdge());
    EXPECT_EQ(ArrayList(comments.comments()).length(), 6);

    // Null comments are taken as an empty list, which has no height after the refresh.
    comments.setComments(nullptr);
    comments.refresh();
    EXPECT_EQ(comments.height(), 0);
}

TEST_F(Comments, TwoCommentsOfAListCutAfterThreeBothShow) {
    Comment& comments = show(ArrayList(Array{thread(), reply(2, 0, 3, "糖糖", "二")}), true, false);
    EXPECT_EQ(comments.displayCommentNum(), 2);
    EXPECT_DOUBLE_EQ(comments.height(), comments.childrenOf<CommentItem>().back()->bottomEdge());
}

}  // namespace
}  // namespace yumo::comment
