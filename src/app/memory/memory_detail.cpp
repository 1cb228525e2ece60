/*
 * Builds the detail views of a diary, a task execution and a homework execution from shared
 * blocks. A refresh drops the old children, places the head, lets the virtual createBody() stack
 * the rest and fits the height to the final bottom. A block takes a top and returns where the next
 * may start, so the order of the nested calls is the order on screen. The blocks read the same
 * record and the current width, so both must be set before the refresh.
 */
#include "app/memory/memory_detail.h"

#include "app/comment/comment.h"
#include "app/content_image_viewer.h"
#include "app/palette.h"
#include "app/tool.h"
#include "app/user/user_service.h"

namespace yumo::memory {
namespace {

using user::UserService;

constexpr double kInset = 20;
constexpr double kPortraitSide = 80;
constexpr double kPortraitGap = 15;
constexpr double kDateWidth = 220;
constexpr double kGap = 20;
constexpr double kLineHeight = 50;
constexpr double kIconSide = 32;
constexpr double kIconGap = 8;
constexpr double kCountWidth = 70;
constexpr double kMoodLabelWidth = 160;
constexpr double kMoodSide = 35;

double inset() {
    return scaled(kInset);
}

Args greyText(int fontSize = Theme::fontSize) {
    return {prop::fontSize = fontSize, prop::fontColor = palette::secondaryText, prop::leftMargin = 0,
            prop::rightMargin = 0};
}

}  // namespace

QString classTimeText(const Value& record) {
    const QDateTime start = Tool::dateOf(record["attend_time"]);
    const QDateTime end = Tool::dateOf(record["finish_time"]);
    QString text;
    if (start.isValid()) text += Tool::getWeekStr(start) + start.toString("HH:mm");
    // The tilde belongs to the end time, so a record with only an end of 10:30 reads "~10:30".
    if (end.isValid()) text += "~" + end.toString("HH:mm");
    return text;
}

QString taskInfoText(const Value& record) {
    return "第" + Tool::getCircleNumOrDigits(record["sid"].toInt()) + "次：" +
           record["resultName"].toString();
}

MemoryDetail::MemoryDetail() {
    setBackground(false);
}

void MemoryDetail::refresh() {
    UIComponent::refresh();
    // Without this a second refresh would stack a new set of blocks over the old one.
    clearChildren();
    layout(createBody(createTop(inset())));
}

double MemoryDetail::createBody(double top) {
    double bottom = createContentImageViewer(top);
    // A blank location is left out whole, so neither a lone icon nor an empty line remains.
    if (!data()["location"].isBlank()) bottom = createLocation(bottom, data()["location"].toString());
    return createCommentList(createCommentAndPraiseIcon(bottom));
}

double MemoryDetail::createTop(double top) {
    const double side = scaled(kPortraitSide);
    Tool::createPortrait(UserService::currentBabyPortrait(), side, inset(), top,
                         UserService::defaultBabyImage, this);
    const double x = inset() + side + scaled(kPortraitGap);
    const double dateWidth = scaled(kDateWidth);
    // The text takes what the portrait and the date leave. At width 720 and scale 1 it starts at
    // 115 and is 365 wide, ending at 480, where the date column begins.
    const double textWidth = width() - x - inset() - dateWidth;
    Tool::createLabel(data()["bname"], textWidth, side / 2, x, top,
                      {prop::leftMargin = 0, prop::rightMargin = 0}, this);
    const QDateTime dateline = Tool::dateOf(data()["dateline"]);
    // Name and age each take half of the portrait's height, so together they are as tall as the
    // picture.
    Tool::createLabel(UserService::getCurrentBabyAgeText(dateline), textWidth, side / 2, x, top + side / 2,
                      greyText(Theme::fontSize_small), this);
    Tool::createLabel(Tool::getDateString(dateline, "yyyy-MM-dd HH:mm"), dateWidth, side / 2,
                      width() - inset() - dateWidth, top,
                      {prop::fontSize = Theme::fontSize_small, prop::fontColor = palette::disabled,
                       prop::horizontalAlign = HAlign::Right, prop::leftMargin = 0, prop::rightMargin = 0},
                      this);
    return top + side;
}

double MemoryDetail::createContentImageViewer(double top) {
    auto& viewer = create<ContentImageViewer>(ContentImageViewer::Options{.left = inset(), .right = inset()});
    viewer.setData(data());
    viewer.setBackground(false);
    viewer.setWidth(width());
    viewer.setY(top + scaled(kGap));
    // Refreshed before its bottom edge is read, because no height is set here and the next block
    // depends on it.
    viewer.refresh();
    addChild(viewer);
    return viewer.bottomEdge();
}

double MemoryDetail::createLocation(double top, const QString& text) {
    const double y = top + scaled(kGap / 2);
    const double side = scaled(kIconSide);
    const double lineHeight = scaled(kLineHeight);
    // The icon is centred on the text line: 32 in a line of 50 leaves 9 above and below.
    Tool::createImage2("images/memory/dz.png", side, side, inset(), y + (lineHeight - side) / 2, {}, this);
    const double x = inset() + side + scaled(kIconGap);
    Tool::createLabel(text, width() - x - inset(), lineHeight, x, y,
                      {prop::fontSize = Theme::fontSize_small, prop::fontColor = palette::disabled,
                       prop::leftMargin = 0, prop::rightMargin = 0},
                      this);
    return y + lineHeight;
}

double MemoryDetail::createCommentAndPraiseIcon(double top) {
    const double y = top + scaled(kGap / 2);
    const double side = scaled(kIconSide);
    const double lineHeight = scaled(kLineHeight);
    // The badges are laid from right to left, with this as the edge still free. At width 720 and
    // scale 1 the comment count spans 630 to 700 with its icon at 590; the praise count then spans
    // 500 to 570 with its icon at 460.
    double right = width() - inset();
    const auto addBadge = [&](const char* picture, const Value& count) {
        const double countWidth = scaled(kCountWidth);
        Tool::createLabel(QString::number(count.toInt()), countWidth, lineHeight, right - countWidth, y,
                          greyText(Theme::fontSize_small), this);
        right -= countWidth + scaled(kIconGap) + side;
        Tool::createImage2(picture, side, side, right, y + (lineHeight - side) / 2, {}, this);
        right -= scaled(kGap);
    };
    addBadge("images/memory/comment.png", data()["commentNum"]);
    addBadge("images/memory/praise.png", data()["praiseNum"]);
    return y + lineHeight;
}

double MemoryDetail::createCommentList(double top) {
    // Without comments the block takes no space and hands its top on unchanged.
    if (ArrayList(data()["comments"]).isEmpty()) return top;
    auto& list = create<comment::Comment>();
    list.setWidth(width());
    list.setY(top);
    list.setCanComment(false);
    list.setComments(data()["comments"]);
    list.refresh();
    addChild(list);
    return list.bottomEdge();
}

double MemoryDetail::createTaskInfo(double top) {
    const double y = top + scaled(kGap);
    Tool::createParagraph(taskInfoText(data()), width() - 2 * inset(), inset(), y,
                          {prop::fontColor = palette::accent}, this);
    return y + scaled(kLineHeight);
}

double MemoryDetail::createMoodAndCounts(double top) {
    // Both parts start at the same top and share a row. When there is no mood, createMood()
    // returns that top, so the bottom of the counts decides.
    return std::max(createMood(top), createCommentAndPraiseIcon(top));
}

double MemoryDetail::createMood(double top) {
    const int mood = data()["heart_id"].toInt();
    // An entry recorded without a mood has none of the six pictures, so it shows no caption and no empty box.
    if (mood <= 0) return top;
    const double y = top + scaled(kGap / 2);
    const double lineHeight = scaled(kLineHeight);
    Label& caption =
        Tool::createLabel("宝宝的心情", scaled(kMoodLabelWidth), lineHeight, inset(), y, greyText(), this);
    // Shrinks the caption to its text before its right edge is read, so the picture stands right
    // after the words and not at the end of the reserved width.
    caption.fitWidth();
    const double side = scaled(kMoodSide);
    // The mood's number is the name of its picture: 3 loads images/task/mood/3.png.
    Tool::createImage2(QString("images/task/mood/%1.png").arg(mood), side, side,
                       caption.rightEdge() + scaled(kIconGap), y + (lineHeight - side) / 2, {}, this);
    return y + lineHeight;
}

double MemoryDetail::createGapUI(double top) {
    const double y = top + scaled(kGap / 2);
    // Darker than the list lines, so that it shows over the background picture.
    addChild(Tool::createGapUI(palette::outline, width(), 1, 1, 0, y, inset(), inset()));
    // The line's own position is returned without space below it, because the block that follows
    // adds its own gap.
    return y;
}

// Uses the same portrait size and gap as createTop(), so the teacher's text lines up with the
// baby's name above.
double MemoryDetail::createCourseInfo(double top) {
    const double y = top + scaled(kGap / 2);
    const double side = scaled(kPortraitSide);
    Tool::createPortrait(Tool::getUrl("yumo_member", data()["teacher_id"], "png"), side, inset(), y,
                         "images/course/defaultTeaImg.png", this);
    const double x = inset() + side + scaled(kPortraitGap);
    const double textWidth = width() - x - inset();
    Tool::createLabel(data()["teacher_name"], textWidth, side / 2, x, y, {prop::leftMargin = 0}, this);
    // Two no-break spaces keep the class title and the time apart without allowing a line break
    // between them.
    Tool::createLabel(data()["class_title"].toString() + QString(2, QChar(0x00A0)) + classTimeText(data()),
                      textWidth, side / 2, x, y + side / 2, greyText(Theme::fontSize_small), this);
    return y + side;
}

QString MemoryDetail::organisationText() const {
    return data()["org_name"].toString() + "(" + data()["org_location"].toString() + ")";
}

void MemoryDetail::layout(double bottom) {
    // Leaves one gap below the last element. The width is passed on unchanged.
    sizeChange(width(), bottom + scaled(kGap));
}

double TaskMemoryDetail::createBody(double top) {
    // The execution line comes before the content, and a separator divides both from the mood and
    // the counts.
    double bottom = createContentImageViewer(createTaskInfo(top));
    bottom = createGapUI(bottom);
    return createCommentList(createMoodAndCounts(bottom));
}

// Replaces the body of the task view rather than extending it: the course and the organisation go
// between two separators, ahead of the mood row.
double WorkMemoryDetail::createBody(double top) {
    double bottom = createContentImageViewer(createTaskInfo(top));
    bottom = createCourseInfo(createGapUI(bottom));
    bottom = createGapUI(createLocation(bottom, organisationText()));
    return createCommentList(createMoodAndCounts(bottom));
}

}  // namespace yumo::memory
