/*
 * Shows one diary record on a page of its own, with its pictures, mood, praise and comments.
 * RecordDetail::refresh builds the page once, places a RecordItem2 for the record and then asks
 * the server for the comments, which go below it. The two buttons of RecordItem2 send a praise or
 * a comment. After a successful answer the new count is written into the record's data, then onto
 * the button, and then handed to the other screens that show the record. Those screens are found
 * by their depth in the page stack, so the hand-over depends on how the page was opened.
 */
#include "app/task/record/record_detail.h"

#include "app/comment/comment.h"
#include "app/comment/comment_service.h"
#include "app/comment/reply_bar.h"
#include "app/content_image_viewer.h"
#include "app/diary/diary_service.h"
#include "app/head/head.h"
#include "app/markup.h"
#include "app/palette.h"
#include "app/task/details/task_detail.h"
#include "app/task/grow_task.h"
#include "app/task/line/task_trends.h"
#include "app/task/record/task_do_middle.h"
#include "app/task/task_texts.h"
#include "app/tool.h"
#include "app/user/user_service.h"
#include "framework/component/icon.h"
#include "framework/component/text_area.h"
#include "framework/component/v_group.h"
#include "framework/reflect/describe.h"
#include "framework/system/application.h"

namespace yumo::task::record {
namespace {

using user::UserService;

constexpr Color kCountBackground = 0xF5F5F5;
constexpr Color kPressed = 0xF6F6F6;
constexpr double kInset = 20;
constexpr double kButtonHeight = 50;

/// The page that lies `depth` below this one in its stack, if its middle part is a `T`.
template <class T>
T* middleBelow(UIComponent& page, int depth) {
    // The stack, the page at that depth and its middle part are checked in turn, so callers need
    // only test the final pointer for null.
    Ref<Application> stack = page.application();
    if (!stack) return nullptr;
    auto* below = stack->pageFromTop<Page>(depth);
    return below ? below->getPageMiddleUI<T>() : nullptr;
}

}  // namespace

// The icon is created with width 0 because the width depends on the count's text. It is set
// afterwards to the text width plus 30 for the picture side and 10 of padding at each end, so a
// count of 128 gets a wider button than a count of 7.
Icon& countButton(const QString& picture, const Value& count) {
    Icon& button = Tool::createIcon(
        {prop::icon = picture, prop::direction = IconDirection::Right, prop::iconPadding = scaled(10),
         prop::fontColor = Theme::systemColor, prop::background = true,
         prop::backgroundColor = kCountBackground, prop::backgroundAlpha = 1,
         prop::cornerRadius = 2 * Theme::cornerRadius, prop::border = true, prop::borderSize = 1,
         prop::borderColor = palette::outline, prop::mouseOverrideEffect = true,
         prop::mouseOverColor = kPressed, prop::leftMargin = scaled(5)},
        QString::number(count.toInt()), 0, scaled(kButtonHeight));
    button.setWidth(button.textWidth() + scaled(30) + 2 * scaled(10));
    // Lays the button out again, now that its real width is known.
    button.refresh();
    return button;
}

// ---- RecordItem2

RecordItem2::RecordItem2() {
    setArgs({prop::width = scaled(720), prop::backgroundColor = palette::white, prop::backgroundAlpha = 1});
}

// Only records tagged "任务" get a result line. With sid 3 the markup reads "第", the number 3, "次：",
// the result name, a line break and then the content; other records give the content alone. The
// content goes through markup::plain because the label that shows it reads HTML.
QString RecordItem2::messageMarkup(const Value& record) {
    const markup::Style grey{.color = palette::secondaryText};
    const markup::Style accent{.color = Theme::systemColor};
    QString content = markup::plain(record["content"]);
    if (record["tag"].toString() != "任务") return content;
    QString result = markup::styled(record["resultName"], accent) + markup::lineBreak + content;
    const int sid = record["sid"].toInt();
    // Without a usable execution number the "第…次：" part is left out, but the result name still
    // stands above the content.
    if (record["sid"].isNull() || sid < 1) return result;
    // Beyond the circled numbers the plain digits stand.
    return markup::styled("第", grey) + markup::styled(Tool::getCircleNumOrDigits(sid), accent) +
           markup::styled("次：", grey) + result;
}

// Rebuilds the view from top to bottom. Each part is placed by the bottom edge of the one before,
// so the order of the steps is also the layout, and moving one means reworking the offsets after
// it.
void RecordItem2::refresh() {
    clearChildren();
    UIComponent::refresh();
    const double w = width();
    const double inset = scaled(kInset);
    const double headerBottom = addHeader();
    Label& message = Tool::createLabel(
        messageMarkup(data()), w - 2 * inset, 0, inset, headerBottom + scaled(10),
        {prop::isHtmlText = true, prop::multiline = true, prop::wordWrap = true, prop::leading = scaled(15),
         prop::leftMargin = 0, prop::rightMargin = 0, prop::verticalAlign = VAlign::Top},
        this);
    message.setMouseEnabled(false);
    // The label was created with height 0, since its height is known only once the text has
    // wrapped to the given width. It must be sized here, because the pictures are placed by its
    // bottom edge.
    message.sizeChange(message.width(), message.textHeight() + scaled(20));

    auto& pictures = create<ContentImageViewer>();
    // The text already stands in the label above, so the viewer shows the pictures without it.
    pictures.options().needContent = false;
    pictures.setData(Record{{"files", data()["files"]}, {"id", data()["id"]}});
    pictures.setWidth(w - 2 * inset);
    pictures.moveTo(inset, message.bottomEdge() + scaled(5));
    pictures.refresh();
    // A record without pictures folds the viewer to height 0, which lets the divider follow the
    // text closely. This has to come after the viewer's refresh and before its bottom edge is
    // read.
    if (data()["files"].size() == 0) pictures.setHeight(0);
    addChild(pictures);

    const double dividerTop = pictures.bottomEdge() + scaled(20);
    addChild(Tool::createGapUI(palette::divider, w - 2 * inset, scaled(1), 1, inset, dividerTop));
    double y = dividerTop + scaled(10);
    // The mood number also picks the picture: heart_id 3 shows images/task/mood/3.png. A value of
    // 0 or less leaves out both caption and picture.
    const int mood = data()["heart_id"].toInt();
    if (mood > 0) {
        const Label& caption =
            Tool::createLabel("宝宝的心情", scaled(160), scaled(60), inset, y,
                              {prop::fontColor = palette::secondaryText, prop::leftMargin = 0}, this);
        Tool::createImage2(QString("images/task/mood/%1.png").arg(mood), scaled(35), scaled(35),
                           caption.rightEdge() + scaled(10), y + scaled(60 - 35) / 2, {}, this);
        // Works together with the 25 that addButtons takes off again: 30 - 25 puts the buttons 5
        // below the top of the caption. Being 50 high, they sit centred in its 60. Change one of
        // the two numbers and the other must follow.
        y += scaled(30);
    }
    addButtons(y, mood > 0);
    // The height comes from the comment button, so addButtons has to have run first.
    sizeChange(width(), comment_->bottomEdge() + scaled(10));
}

// Draws the portrait with name and age on the left and the date on the right, and answers the
// bottom edge from which the message is placed. The 210 kept free is the width of the date: at a
// width of 720 the portrait part runs from 20 to 490 and the date from 490 to 700.
double RecordItem2::addHeader() {
    const double inset = scaled(kInset);
    const QDateTime dateline = Tool::dateOf(data()["dateline"]);
    // The record's own date is passed rather than today's, so the age belongs to the day of the
    // record.
    const QString age = UserService::getAgeText(Tool::dateOf(data()["birthday"]), dateline);
    const QString names =
        "<font face='" + Theme::fontFamily + "'>" + markup::plain(data()["bname"]) + "</font>" +
        markup::lineBreak +
        markup::styled(age, {.color = palette::secondaryText, .size = Theme::fontSize_small});
    Icon& header =
        Tool::createIcon({prop::icon = diaryPortrait(data()), prop::direction = IconDirection::Right,
                          prop::isHtmlText = true, prop::multiline = true, prop::leading = scaled(10),
                          prop::leftMargin = scaled(10), prop::circularCuttingRadius = 0,
                          prop::iconFillMode = FillMode::Clip, prop::horizontalAlign = HAlign::Left},
                         names, width() - 2 * inset - scaled(210), scaled(80));
    header.moveTo(inset, scaled(10));
    addChild(header);
    Tool::createLabel(Tool::getDateString(dateline, "yyyy-MM-dd HH:mm"), width() - inset - header.rightEdge(),
                      scaled(80), header.rightEdge(), scaled(10),
                      {prop::fontColor = palette::secondaryText, prop::fontSize = Theme::fontSize_small,
                       prop::horizontalAlign = HAlign::Right, prop::leftMargin = 0, prop::rightMargin = 0},
                      this);
    return header.bottomEdge();
}

// Places the buttons from the right edge inwards. The praise button comes first because the
// comment button is positioned from its left edge, and both widths vary with their counts.
void RecordItem2::addButtons(double y, bool besideMood) {
    const double top = besideMood ? y - scaled(25) : y;
    praise_ = countButton("images/task/praise.png", data()["praiseNum"]);
    praise_->moveTo(width() - scaled(kInset) - praise_->width(), top);
    praise_->setClick([this] { praise(); });
    addChild(*praise_);
    comment_ = countButton("images/task/comment.png", data()["commentNum"]);
    comment_->moveTo(praise_->x() - scaled(10) - comment_->width(), top);
    comment_->setClick([this] { comment(); });
    addChild(*comment_);
}

void RecordItem2::praise() {
    // One praise a showing of the page, whatever the answer.
    if (praise_->alpha() == 0.5) return;
    // The half-faded look is also the flag tested above. It is set before the request goes out, so
    // a second click while the answer is pending sends nothing.
    praise_->setAlpha(0.5);
    diary::DiaryService::praise2(data()["id"].toInt(), guard(this, [this](const Value& counted) {
                                     // A refused praise leaves the count as it was, and the button
                                     // stays faded.
                                     if (!counted.toBool()) return;
                                     const int num = data()["praiseNum"].toInt() + 1;
                                     // The count goes into the data as well as onto the button,
                                     // because a later refresh builds the button anew from the
                                     // data.
                                     data().set("praiseNum", num);
                                     praise_->setValue(QString::number(num));
                                     refreshPraiseNum(num);
                                 }));
}

// Opens the reply bar with a prompt that vanishes on focus and returns afterwards. The prompt is
// real text in the field, which is why send has to compare against it.
void RecordItem2::comment() {
    const QString prompt = RecordDetail::kPrompt;
    // The handler outlives this call, so it holds its own copy of the prompt. It finds the text
    // through the button's parent, which must contain a component named "content".
    const auto send = [this, prompt](UIComponent& button) {
        const QString text = button.getParent()->getComponentValue("content").toString();
        if (text.isEmpty() || text == prompt) return;
        comment::CommentService::saveComments(data()["id"].toInt(), 0, text,
                                              guard(this, [this](const Value& reply) {
                                                  // On a null reply saved is not called, so neither
                                                  // the list nor the count changes.
                                                  if (!reply.isNull()) saved(reply);
                                              }));
    };
    RecordDetail::replyClick(prompt, comment::ReplyBar::hidePrompt(prompt),
                             comment::ReplyBar::restorePrompt(prompt), send);
}

// Completes the server's reply with the user's name, portrait and area, so that the comment can be
// shown at once without loading the list again. The fields must be set before showComment and
// refreshCommentNum, which pass the same value on.
void RecordItem2::saved(const Value& comment) {
    comment::ReplyBar::close();
    const Value user = UserService::currentUser();
    // The user's own name; a user who has none yet is shown as the server shows them, such as "豆豆的妈妈",
    // rather than as "未知".
    comment.set("name", UserService::currentUserName());
    comment.set("portrait", UserService::currentUserPortrait());
    comment.set("area", user["area"]);
    // Outside a RecordDetail there is no list to add to, but the count below still goes up.
    if (auto* page = UIComponent::enclosing<RecordDetail>(*this)) page->showComment(comment);
    const int num = data()["commentNum"].toInt() + 1;
    data().set("commentNum", num);
    comment_->setValue(QString::number(num));
    refreshCommentNum(comment, num);
}

// Hands on the new total rather than a step of one, so a screen that is told twice still shows the
// right number.
void RecordItem2::refreshPraiseNum(int num) {
    head::Head::refreshCommentAndPraiseNum(data()["id"].toInt(), "praiseNum", num);
    auto* page = UIComponent::enclosing<RecordDetail>(*this);
    if (!page) return;
    if (auto* feed = middleBelow<line::TaskTrends>(*page, 1)) {
        feed->refreshCommentAndPraiseNum(data()["id"].toInt(), "praiseNum", num);
    }
}

// Expects the feed one page below and the task page two below, as when the record was opened from
// a task's feed. Without a feed directly below, the task page is not looked for at all.
void RecordItem2::refreshCommentNum(const Value& comment, int num) {
    head::Head::refreshCommentAndPraiseNum(data()["id"].toInt(), "commentNum", num);
    // GrowTask is addressed by the id of the baby's task, unlike the other receivers, which go by
    // the id of the record.
    GrowTask::refreshCommentNum(data()["baby_task_id"].toInt());
    auto* page = UIComponent::enclosing<RecordDetail>(*this);
    if (!page) return;
    auto* feed = middleBelow<line::TaskTrends>(*page, 1);
    if (!feed) return;
    feed->refreshCommentAndPraiseNum(data()["id"].toInt(), "commentNum", num);
    Ref<Application> stack = page->application();
    if (auto* taskPage = stack ? stack->pageFromTop<details::TaskDetail>(2) : nullptr) {
        // The task page may be showing another middle part, in which case there is no comment list
        // to update.
        if (auto* status = taskPage->getPageMiddleUI<TaskDoMiddle>()) status->refreshComment(comment);
    }
}

// ---- RecordDetail

const ClassInfo& RecordDetail::staticClass() {
    static const ClassInfo info = Describe<RecordDetail, Page>("kelo.yumo.task.record.RecordDetail")
                                      .field("taskName", &RecordDetail::taskName);
    return info;
}

RecordDetail::RecordDetail() {
    setTitle("详情");
}

void RecordDetail::replyClick(const QString& defaultText, const Handler& focusIn, const Handler& focusOut,
                              const Handler& send) {
    comment::ReplyBar::show(defaultText, focusIn, focusOut, send);
}

void RecordDetail::refresh() {
    // pm_ doubles as the mark that the page has been built. Later calls only refresh the page
    // frame and neither add a second record view nor ask for the comments again.
    if (!pm_) {
        pm_ = create<VGroup>();
        pm_->setArgs({prop::width = width(), prop::verticalScrollEnabled = true, prop::background = true,
                      prop::backgroundColor = 0xF6F6F6, prop::backgroundAlpha = 1});
        setPageMiddle(*pm_);
        Page::refresh();
        if (!taskName.isEmpty()) {
            Tool::createLabel(taskName, width(), scaled(80), 0, 0,
                              {prop::fontSize = Theme::fontSize_big, prop::bold = true,
                               prop::horizontalAlign = HAlign::Center},
                              pm_.get());
        }
        auto& view = create<RecordItem2>();
        // Width and data go in before the view is attached, because its refresh computes the whole
        // layout from them.
        view.setWidth(width());
        view.setData(data());
        pm_->attach(view);
        // Asked for after the record is attached, so the comment list is appended below it.
        comment::CommentService::getComments(
            data()["id"].toInt(), guard(this, [this](const Value& comments) { addComments(comments); }));
        return;
    }
    Page::refresh();
}

// Makes the list on the first call and replaces its content on later ones, so the page holds a
// single list however often this runs.
void RecordDetail::addComments(const Value& comments) {
    if (comments_) {
        // A comment saved meanwhile made the list; the server's answer holds it too.
        comments_->setComments(comments);
        comments_->refresh();
        comments_->fitItems();
        return;
    }
    comments_ = create<comment::Comment>();
    comments_->setWidth(width());
    comments_->setComments(comments);
    comments_->setDiaryIds(Array{data()["id"]});
    comments_->refresh();
    pm_->addChild(*comments_);
}

void RecordDetail::showComment(const Value& comment) {
    // An empty list makes sure that comments_ exists before it is used in the next line.
    if (!comments_) addComments(ArrayList());
    comments_->refreshComment(comment);
}

}  // namespace yumo::task::record
