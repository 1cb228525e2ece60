/*
 * Draws one homework card from its record: a picture on the left if there is one, title and
 * ability text beside it, a progress box, a foot line and a badge in the top right corner. The
 * text methods and `showsPicture` make the decisions, and `refresh` only places what they answer.
 * `refresh` clears the card before it draws, so after a change of the record it is enough to call
 * it again. Whether there is a picture settles both where the texts start and how long they may
 * be.
 */
#include "app/course/task/course_task_item.h"

#include "app/course/course_rules.h"
#include "app/palette.h"
#include "app/task/task_texts.h"
#include "app/tool.h"
#include "framework/reflect/describe.h"

namespace yumo::course::task {
namespace {

constexpr double kHeight = 200;
constexpr double kInset = 20;
constexpr double kPicture = 160;
constexpr double kStripHeight = 36;
constexpr double kTitleHeight = 46;
constexpr double kFootHeight = 40;
constexpr double kBadgeWidth = 100;
constexpr double kBadgeHeight = 100;
constexpr double kProgressWidth = 90;
constexpr double kProgressHeight = 40;
constexpr Color kProgressColor = 0xF5A623;

}  // namespace

const ClassInfo& CourseTaskItem::staticClass() {
    static const ClassInfo info =
        Describe<CourseTaskItem, UIComponent>("kelo.yumo.course.task.CourseTaskItem");
    return info;
}

CourseTaskItem::CourseTaskItem() {
    setArgs({prop::backgroundAlpha = 1, prop::border = true, prop::borderColor = palette::outline,
             prop::cornerRadius = Theme::cornerRadius, prop::mouseOverrideEffect = true,
             prop::mouseOverColor = palette::divider});
}

// A height that was set wins over the default of 200 units. The picture's centring and the foot
// line both reckon from this value.
double CourseTaskItem::height() const {
    return height_.value_or(scaled(kHeight));
}

QString CourseTaskItem::badgeOf(const QString& state) {
    namespace states = yumo::task::state;
    // The table is built on the first call and then kept. A state missing from it yields an empty
    // name, which must not be turned into a path.
    static const QHash<QString, QString> badges{
        {states::running, "doing"}, {states::completed, "success"},  {states::endedEarly, "advanced"},
        {states::failed, "fail"},   {states::notStarted, "nostart"}, {states::notExecuted, "nodo"}};
    const QString name = badges.value(state);
    return name.isEmpty() ? QString() : "images/task/" + name + ".png";
}

bool CourseTaskItem::showsPicture() const {
    // The type is checked before the value: an `icon` that is a text, even one of digits, counts
    // as no picture.
    return displayImage_ && data()["icon"].isNumber() && data()["icon"].toNumber() > 0;
}

QString CourseTaskItem::titleText() const {
    // The picture moves the start of the texts from 20 to 200 units, so the title has to make do
    // with 13 instead of 21.
    const int longest = showsPicture() ? 13 : 21;
    return cut(data()["name"].toString(), longest, longest);
}

QString CourseTaskItem::abilityShown() const {
    // Without a picture the cut starts at 29 units but keeps 32.
    return showsPicture() ? cut(abilityText(data()), 21, 21) : cut(abilityText(data()), 28, 32);
}

// A running homework shows its progress even at zero, as in "0/7". A failed one shows it only
// after at least one execution: 3 of 7 gives "3/7", 0 of 7 gives nothing. Other states give an
// empty text, which also tells `refresh` to leave out the box.
QString CourseTaskItem::progressText() const {
    const QString state = data()["state"].toString();
    const int done = data()["executeNum"].toInt();
    if (state != yumo::task::state::running && !(state == yumo::task::state::failed && done > 0)) return {};
    return QString::number(done) + "/" + data()["cycle_daysnum"].toString();
}

void CourseTaskItem::refresh() {
    UIComponent::refresh();
    // Cards already drawn come here again through `redrawCards`; without this the new labels would
    // pile up on the old.
    clearChildren();
    const double inset = scaled(kInset);
    // With a picture the texts start at 20 + 160 + 20 = 200 units, otherwise at 20.
    const double x = showsPicture() ? addPicture() + inset : inset;
    const double textWidth = width() - x - inset;
    // Half the badge's width is kept off the title, whose box ends 20 + 50 = 70 units before the
    // card's right edge.
    Tool::createLabel(titleText(), textWidth - scaled(kBadgeWidth) / 2, scaled(kTitleHeight), x, inset,
                      {prop::bold = true, prop::leftMargin = 0}, this);
    // The foot line is measured from the bottom and the ability text fills what remains. At the
    // default height, before scaling, the foot starts at 200 - 20 - 40 = 140 and the text at 20 +
    // 46 = 66, which leaves it 74.
    const double footY = height() - inset - scaled(kFootHeight);
    const double abilityY = inset + scaled(kTitleHeight);
    const QString progress = progressText();
    // The progress box and an inset, 90 + 20 units, come off the width so that the wrapped text
    // does not run into the box.
    const double abilityWidth = progress.isEmpty() ? textWidth : textWidth - scaled(kProgressWidth) - inset;
    Tool::createLabel(abilityShown(), abilityWidth, footY - abilityY, x, abilityY,
                      {prop::multiline = true, prop::wordWrap = true, prop::verticalAlign = VAlign::Top,
                       prop::leftMargin = 0, prop::rightMargin = 0, prop::fontColor = palette::secondaryText,
                       prop::fontSize = Theme::fontSize_small},
                      this);
    if (!progress.isEmpty()) {
        // The box stands directly on the foot line: its top is one box height above `footY`, at
        // 100 units on a card of default height.
        Tool::createLabel(
            progress, scaled(kProgressWidth), scaled(kProgressHeight),
            width() - inset - scaled(kProgressWidth), footY - scaled(kProgressHeight),
            {prop::border = true, prop::borderColor = kProgressColor, prop::fontColor = kProgressColor,
             prop::cornerRadius = Theme::cornerRadius, prop::horizontalAlign = HAlign::Center},
            this);
    }
    addFootLine(x, footY);
    const QString badge = badgeOf(data()["state"].toString());
    if (!badge.isEmpty()) {
        Tool::createImage2(badge, scaled(kBadgeWidth), scaled(kBadgeHeight), width() - scaled(kBadgeWidth), 0,
                           {}, this);
    }
}

/// Answers where the picture ends.
double CourseTaskItem::addPicture() {
    // The picture is centred vertically, at (200 - 160) / 2 = 20 units by default. The strip with
    // `lastType` is laid over its lowest 36 units, so it is added after the picture.
    const double inset = scaled(kInset);
    const double side = scaled(kPicture);
    const double y = (height() - side) / 2;
    Tool::createImage2(data()["icon"], side, side, inset, y,
                       {prop::fillMode = FillMode::Clip, prop::background = true,
                        prop::backgroundColor = palette::emptyFrame},
                       this);
    Tool::createLabel(data()["lastType"], side, scaled(kStripHeight), inset, y + side - scaled(kStripHeight),
                      {prop::background = true, prop::backgroundColor = palette::black,
                       prop::backgroundAlpha = 0.5, prop::fontColor = palette::white,
                       prop::fontSize = Theme::fontSize_small, prop::horizontalAlign = HAlign::Center},
                      this);
    return inset + side;
}

// Lays the pieces out from left to right. Both helpers share `right`, the place where the next
// piece starts, and move it on, so the order of the calls is the order on the card.
void CourseTaskItem::addFootLine(double x, double y) {
    const Args style{prop::fontSize = Theme::fontSize_small, prop::fontColor = palette::secondaryText,
                     prop::leftMargin = 0, prop::rightMargin = 0};
    const double height = scaled(kFootHeight);
    const double gap = scaled(12);
    double right = x;
    const auto addText = [&](const Value& text, Color color) {
        // The label starts with no width and gets it from its text in `fitWidth`; its right edge
        // can be read only after that.
        Label& label = Tool::createLabel(text, 0, height, right, y, style, this);
        label.setFontColor(color);
        label.refresh();
        label.fitWidth();
        right = label.rightEdge() + gap;
    };
    const auto addDivider = [&] {
        // Half as high as the line and a quarter of it down, the divider sits in the middle: 20 of
        // 40 units, starting at 10.
        addChild(Tool::createGapUI(palette::outline, 1, height / 2, 1, right, y + height / 4));
        right += gap;
    };
    addText(data()["organization_name"], palette::secondaryText);
    // A blank organisation gets no divider, so the line does not open with one.
    if (!data()["organization_name"].isBlank()) addDivider();
    addText(data()["author_name"], palette::secondaryText);
    if (!data()["content"].isBlank()) {
        addDivider();
        addText("老师已评", palette::accent);
    }
}

}  // namespace yumo::course::task
