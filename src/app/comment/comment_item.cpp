/*
 * Draws one top-level comment with its replies and handles answering any of them. `refresh` places
 * header, link and content at fixed offsets, then flattens the reply tree into one column below.
 * Taps on the link, the content or a reply line end in `replyClick`, which opens the reply bar; a
 * saved answer comes back through `placeReply` and is inserted without a rebuild. Records are
 * shared with the components as their data and are changed in place, so a name filled in here is
 * the one later prompts use.
 */
#include "app/comment/comment_item.h"

#include "app/comment/comment.h"
#include "app/comment/comment_service.h"
#include "app/comment/reply_bar.h"
#include "app/markup.h"
#include "app/palette.h"
#include "app/tool.h"
#include "app/user/user_service.h"
#include "framework/component/text_area.h"
#include "framework/component/v_group.h"

namespace yumo::comment {
namespace {

using user::UserService;

constexpr double kInset = 20;
constexpr double kPortraitSide = 80;
constexpr double kPortraitGap = 15;
constexpr double kNameLineHeight = 44;
constexpr double kDateLineHeight = 36;
constexpr double kLinkWidth = 90;
constexpr double kGap = 10;
constexpr Color kNameBlue = 0x0289F1;
constexpr const char* kUnknown = "未知";
/// Two no-break spaces between a name and the age.
const QString kNameGap = QString(2, QChar(0x00A0));

// Writes into the record itself, so later readers see the substitute as well. Only null is
// replaced; an empty name stays empty.
void markUnknown(const Value& record, const char* key) {
    if (record[key].isNull()) record.set(key, kUnknown);
}

QString blue(const Value& text) {
    return markup::styled(text, {.color = kNameBlue});
}

/// A tap target that lights up while touched, when replies are allowed.
Args tapArgs(bool canComment) {
    return {prop::background = true, prop::backgroundAlpha = 0, prop::mouseOverColor = palette::divider,
            prop::mouseOverAlpha = 1, prop::mouseOverrideEffect = canComment};
}

}  // namespace

// Names the person answered only when that tells the reader something. A reply by A to B reads
// "A回复B:…"; when B is the current baby or A itself, or no parent is recorded, it reads "A:…".
QString replyLineText(const Value& record, const Value& currentBabyId) {
    const Value parent = record["parent_commenter"];
    const bool answersAnother = record.has("parent_commenter") && !parent.looselyEquals(currentBabyId) &&
                                !parent.looselyEquals(record["commenter"]);
    const QString head = answersAnother ? blue(record["name"]) + "回复" + blue(record["parent_commentername"])
                                        : blue(record["name"]);
    return head + ":" + markup::plain(record["content"]);
}

CommentItem::CommentItem() {
    setBackground(false);
}

void CommentItem::refresh() {
    clearChildren();
    // The old column went with the children, so the reference is dropped to make `column` build a
    // new one below the new content.
    column_ = nullptr;
    // Comes first because it replaces a null name, which the prompt for the link and the content
    // reads from the same record.
    addHeader();
    if (canComment_) addReplyLink();
    addContent();
    if (ArrayList(comment_["children"]).length() > 0) {
        findReply(comment_["children"], column());
        column_->toRealHealHeight();
    }
    reSize();
}

// Created on first need, so a comment without replies has none until the first answer arrives. It
// takes its place and width from `content_`, which must exist by then.
VGroup& CommentItem::column() {
    if (!column_) {
        column_ =
            build<VGroup>({prop::x = content_->x(), prop::y = content_->bottomEdge(),
                           prop::width = content_->width(), prop::height = 0, prop::background = false});
    }
    return *column_;
}

void CommentItem::addHeader() {
    const double inset = scaled(kInset);
    const double side = scaled(kPortraitSide);
    Tool::createPortrait(UserService::portraitOf(comment_["portrait"]), side, inset, inset,
                         UserService::defaultBabyImage, this);
    markUnknown(comment_, "name");
    const double x = inset + side + scaled(kPortraitGap);
    // What remains beside the portrait. Before scaling, x is 20 + 80 + 15 = 115, so a width of 640
    // leaves 415 with the link and 505 without it.
    const double textWidth = width() - x - inset - (canComment_ ? scaled(kLinkWidth) : 0);
    const QString age = UserService::getAgeTextByMonth(comment_["baby_age"].toInt());
    Tool::createLabel(
        markup::plain(comment_["name"]) + kNameGap + markup::styled(age, {.color = palette::secondaryText}),
        textWidth, scaled(kNameLineHeight), x, inset,
        {prop::isHtmlText = true, prop::leftMargin = 0, prop::rightMargin = 0}, this);
    Tool::createLabel(Tool::getDateString(Tool::dateOf(comment_["dateline"])), textWidth,
                      scaled(kDateLineHeight), x, inset + scaled(kNameLineHeight),
                      {prop::fontSize = Theme::fontSize_small, prop::fontColor = palette::secondaryText,
                       prop::leftMargin = 0, prop::rightMargin = 0},
                      this);
}

void CommentItem::addReplyLink() {
    const double linkWidth = scaled(kLinkWidth);
    Label& link = Tool::createLabel("回复", linkWidth, scaled(kNameLineHeight),
                                    width() - scaled(kInset) - linkWidth, scaled(kInset),
                                    {prop::fontColor = palette::accent, prop::horizontalAlign = HAlign::Right,
                                     prop::rightMargin = 0, prop::data = comment_},
                                    this);
    link.setClick([this](UIComponent& tapped) { replyClick(tapped); });
}

void CommentItem::addContent() {
    const double inset = scaled(kInset);
    const double x = inset + scaled(kPortraitSide) + scaled(kPortraitGap);
    // Below both header lines: 20 + 44 + 36 + 10 = 110 before scaling, which also clears the
    // portrait ending at 100.
    const double y = inset + scaled(kNameLineHeight) + scaled(kDateLineHeight) + scaled(kGap);
    Args args = tapArgs(canComment_);
    args.set(prop::data.name, comment_);
    content_ = Tool::createParagraph(comment_["content"], width() - x - inset, x, y, args, this);
    content_->setClick([this](UIComponent& tapped) { replyClick(tapped); });
}

// Walks depth first, so each reply is followed by its own answers before the next sibling. If a
// has the answer b and c comes after a, the lines are a, b, c. A reply without children ends its
// branch.
void CommentItem::findReply(const Value& list, VGroup& column) {
    for (const Value& reply : ArrayList(list)) {
        createReplyLabel(reply, column);
        findReply(reply["children"], column);
    }
}

Label& CommentItem::createReplyLabel(const Value& record, VGroup& column, int index) {
    markUnknown(record, "parent_commentername");
    markUnknown(record, "name");
    Args args = tapArgs(canComment_);
    args.set(prop::isHtmlText.name, true);
    args.set(prop::data.name, record);
    Label& line = Tool::createParagraph(replyLineText(record, UserService::currentBabyId()), column.width(),
                                        0, 0, args, nullptr);
    line.setClick([this](UIComponent& tapped) { replyClick(tapped); });
    // An index outside the column, such as the default -1 or one past the end, appends the line.
    if (index < 0 || index >= column.numChildren()) {
        column.addChild(line);
    } else {
        column.addChildAt(line, index);
    }
    // While `Comment` creates the item it has no parent yet, and `refresh` fits it once at the
    // end. A line added later has to resize from the inside out: column, item, then list, each
    // reading the height of the one before.
    if (auto* list = dynamic_cast<Comment*>(getParent())) {
        column.toRealHealHeight();
        reSize();
        list->fitItems();
    }
    return line;
}

void CommentItem::replyClick(UIComponent& tapped) {
    if (!canComment_) return;
    const Value asked = tapped.data();
    const QString prompt = "回复" + asked["name"].toString() + "：";
    // The link is recognised by exclusion: it is neither the content nor a line in the column.
    const bool isLink = &tapped != content_.get() && tapped.getParent() != column_.get();
    // Only a reply line has a place in the column. The link and the content stand for the
    // top-level comment and give -1, which later means the end.
    const int tappedIndex =
        asked["parent_id"].toInt() > 0 && !isLink && column_ ? column_->getChildIndex(tapped) : -1;
    // Captures copies, since the bar calls this after `replyClick` has returned.
    const auto send = [this, asked, prompt, tappedIndex](UIComponent& button) {
        const QString text = button.getParent()->getComponentValue("content").toString();
        // The bar can still contain its prompt, which counts as having typed nothing.
        if (text.isEmpty() || text == prompt) return;
        CommentService::saveComments(diaryId_, asked["id"].toInt(), text,
                                     guard(this, [this, asked, tappedIndex](const Value& reply) {
                                         // Any other result leaves the bar open with the text,
                                         // because closing it is left to `placeReply`.
                                         if (reply.isRecord()) placeReply(asked, reply, tappedIndex);
                                     }));
    };
    ReplyBar::show(prompt, ReplyBar::hidePrompt(prompt), ReplyBar::restorePrompt(prompt), send);
}

void CommentItem::placeReply(const Value& asked, const Value& reply, int tappedIndex) {
    ReplyBar::close();
    // The name the user is shown by: a user who has none yet reads as the list reads them after a reload,
    // such as "豆豆的妈妈", rather than as "未知".
    reply.set("name", UserService::currentUserName());
    // `replyLineText` needs the commenter and name of the person answered, so both are set before
    // the line is created.
    reply.set("parent_commenter", asked["commenter"]);
    reply.set("parent_commentername", asked["name"]);
    // The first answer needs a list stored in the record; the append below then reaches `asked` as
    // well.
    if (!asked["children"].isList()) asked.set("children", ArrayList());
    const ArrayList siblings(asked["children"]);
    siblings.addItem(reply);
    const bool atEnd = asked["parent_id"].toInt() == 0 || tappedIndex < 0;
    // The length already includes the new reply. For a tapped line at 2 with one earlier answer at
    // 3, the length is 2 and the new line goes to 4, below that answer; with no earlier answer it
    // goes to 3.
    createReplyLabel(reply, column(), atEnd ? -1 : tappedIndex + siblings.length());
}

// Children sit at fixed positions, so the height follows from the lowest edge among them plus one
// inset, whichever child that is.
void CommentItem::reSize() {
    double bottom = 0;
    for (const auto& child : children())
        bottom = std::max(bottom, static_cast<UIComponent&>(*child).bottomEdge());
    sizeChange(width(), bottom + scaled(kInset));
}

void CommentItem::_drawSkin(const SkinColors& colors) {
    UIComponent::_drawSkin(colors);
    graphics().setStroke({1, palette::divider, 1}).drawLine({0, height() - 1}, {width(), height() - 1});
}

}  // namespace yumo::comment
