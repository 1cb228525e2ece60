/*
 * Builds the age filter and translates between its text and the two panes that edit it. AgeSelect
 * splits the text it is given into a group for the left column and a value for the right pane.
 * Tapping a group empties that value and replaces the pane, with AgePeriodsSelect for the range
 * group and MonthOrAge for the others. The confirm button sits in the right pane and calls back
 * into AgeSelect, which reads the pane's value, joins it with the group and hands the result to
 * confirmComplete. Texts set from outside become visible at the next refresh of AgeSelect.
 */
#include "app/task/list/age_select.h"

#include "app/palette.h"
#include "app/tool.h"
#include "app/user/user_service.h"
#include "framework/component/number_choser.h"
#include "framework/system/pop_up.h"

namespace yumo::task::list {
namespace {

using user::UserService;

constexpr double kGroupHeight = 100;
// Two units more than the height, which leaves room for the line between two groups.
constexpr double kGroupStep = 102;
constexpr Color kColumnBackground = 0xE6E6E6;
constexpr Color kConfirmColor = 0x84C368;
constexpr Color kGrey = 0xCCCCCC;
constexpr double kMonthWidth = 170;
constexpr double kButtonHeight = 60;
constexpr double kMonthMargin = 60;
constexpr double kRowGap = 45;

Label& addButton(UIComponent& parent, const QString& text, double width, double height, Color background,
                 Color fontColor, bool bordered) {
    Label& button = Tool::createLabel(
        text, scaled(width), scaled(height), 0, 0,
        {prop::background = true, prop::backgroundColor = background, prop::backgroundAlpha = 1,
         prop::fontColor = fontColor, prop::horizontalAlign = HAlign::Center,
         prop::cornerRadius = 2 * Theme::cornerRadius, prop::border = bordered, prop::borderColor = kGrey,
         prop::fontSize = Theme::fontSize_big, prop::mouseOverrideEffect = true},
        &parent);
    return button;
}

}  // namespace

namespace age {

// These labels double as keys: showChosen, join and createRightUI compare against the same texts,
// so a changed label must change there too.
QStringList groups() {
    return {range, "0岁", "1岁", "2岁", "3岁", "4岁", "5岁", oldest};
}

// Without "岁" the whole text is taken as months. The last character is cut off as the unit, and
// zero months become an empty month, so "3岁" and "3岁0月" both give ("3岁", "").
std::pair<QString, QString> split(const QString& text) {
    const qsizetype yearEnd = text.indexOf("岁");
    const int wholeYears = yearEnd < 0 ? 0 : text.left(yearEnd).toInt();
    const QString rest = yearEnd < 0 ? text : text.mid(yearEnd + 1);
    const int months = rest.isEmpty() ? 0 : rest.left(rest.size() - 1).toInt();
    return {QString::number(wholeYears) + "岁", months == 0 ? QString() : QString::number(months) + "月"};
}

// "2岁" with "3月" gives "2岁3月", and "0岁" with "5月" gives just "5月".
QString join(const QString& group, const QString& month) {
    if (month.isEmpty() && group != oldest) return group;
    if (group == "0岁") return month;
    // The label "6~7岁" never leaves as it stands, because AgeSelect::setValue would take its "~"
    // for a range. Without a month it becomes "6岁", with "4月" it becomes "6岁4月".
    if (group == oldest) return "6岁" + month;
    return group + month;
}

int years(const QString& text) {
    const qsizetype yearEnd = text.indexOf("岁");
    return yearEnd < 0 ? 0 : text.left(yearEnd).toInt();
}

}  // namespace age

// ---- AgeList

AgeList::AgeList() {
    setArgs({prop::backgroundColor = kColumnBackground, prop::backgroundAlpha = 1});
}

void AgeList::refresh() {
    clearChildren();
    UIComponent::refresh();
    const QStringList labels = age::groups();
    for (int index = 0; index < labels.size(); ++index) {
        const double top = index * scaled(kGroupStep);
        Label& label = Tool::createLabel(
            labels[index], width(), scaled(kGroupHeight), 0, top,
            {prop::horizontalAlign = HAlign::Center, prop::background = true, prop::backgroundAlpha = 0},
            this);
        label.setClick([this, text = labels[index]] { itemClick(text); });
        // The line fills the step's spare units: the second group starts at 102 and its line
        // covers 100 to 102.
        if (index > 0) addChild(Tool::createGapUI(palette::white, width(), scaled(2), 1, 0, top - scaled(2)));
    }
    showChosen();
}

// A blank group keeps the earlier choice. Before the first refresh there are no labels to color,
// and refresh catches up by calling showChosen at its end.
void AgeList::setValue(const Value& group) {
    if (group.isBlank()) return;
    item_ = group.toString();
    showChosen();
}

void AgeList::itemClick(const QString& label) {
    item_ = label;
    showChosen();
    if (clickComplete) clickComplete(label);
}

void AgeList::showChosen() {
    for (Label* label : childrenOf<Label>()) {
        const Color color = label->getText() == item_ ? palette::accent : palette::black;
        // Labels that have the right color already are skipped, so a tap redraws just the old and
        // the new choice.
        if (label->fontColor() == color) continue;
        label->setFontColor(color);
        label->refresh();
    }
}

// ---- MonthOrAge

MonthOrAge::MonthOrAge() {
    setArgs({prop::backgroundColor = palette::white, prop::backgroundAlpha = 1});
}

// Lays the months out in two columns, even indexes on the left and odd ones on the right. With no
// months there is no confirm button either.
void MonthOrAge::refresh() {
    clearChildren();
    UIComponent::refresh();
    if (dataProvider.isEmpty()) return;
    const double buttonWidth = scaled(kMonthWidth);
    const double buttonHeight = scaled(kButtonHeight);
    double top = scaled(kMonthMargin);
    double rowTop = top;
    for (int index = 0; index < dataProvider.size(); ++index) {
        const QString& month = dataProvider[index];
        const bool chosen = month == selectedAge_;
        Label& button =
            addButton(*this, month, kMonthWidth, kButtonHeight, chosen ? palette::accent : palette::white,
                      chosen ? palette::white : palette::black, true);
        // The data marks this as a month button. The confirm button has none, which is how choose
        // leaves it alone.
        button.setData(month);
        button.setClick([this, month] { choose(month); });
        rowTop = top;
        if (dataProvider.size() == 1) {
            button.moveTo((width() - buttonWidth) / 2, top);
        } else if (index % 2 == 0) {
            button.moveTo(scaled(kMonthMargin), top);
        } else {
            button.moveTo(width() - scaled(kMonthMargin) - buttonWidth, top);
            // The row ends after its right button, so top moves on here, while rowTop still holds
            // the row of the last button placed.
            top += buttonHeight + scaled(kRowGap);
        }
    }
    Label& ok = addButton(*this, "确认", 200, kButtonHeight, kConfirmColor, palette::white, false);
    // For eleven months the last one stands alone in the sixth row, at 60 + 5 * 105 = 585. The
    // confirm button then goes to 690, which is 45 below that row's lower edge.
    ok.moveTo((width() - ok.width()) / 2, rowTop + scaled(kMonthMargin + kRowGap));
    ok.setClick([this] {
        if (confirm) confirm();
    });
}

// Recolors the existing buttons instead of building them anew. Tapping the chosen month again
// keeps it chosen.
void MonthOrAge::choose(const QString& month) {
    selectedAge_ = month;
    for (Label* button : childrenOf<Label>()) {
        if (button->data().isNull()) continue;
        const bool chosen = button->data().toString() == month;
        button->setBackgroundColor(chosen ? palette::accent : palette::white);
        button->setFontColor(chosen ? palette::white : palette::black);
        button->refresh();
    }
}

// ---- AgePeriodsSelect

AgePeriodsSelect::AgePeriodsSelect() {
    setArgs({prop::backgroundColor = palette::white, prop::backgroundAlpha = 1});
}

void AgePeriodsSelect::refresh() {
    UIComponent::refresh();
    // The controls are built once; a later refresh just writes the two ages into the chips.
    if (!startLabel_) {
        Label& title =
            Tool::createLabel("按年龄段筛选", width() - scaled(80), scaled(60), scaled(40), scaled(60),
                              {prop::fontSize = Theme::fontSize_big, prop::leftMargin = 0}, this);
        const double rowTop = title.bottomEdge() + scaled(10);
        const auto chip = [&](bool start) -> Label& {
            Label& label = Tool::createLabel(
                {}, scaled(160), scaled(60), 0, rowTop,
                {prop::background = true, prop::backgroundColor = kGrey, prop::backgroundAlpha = 1,
                 prop::fontColor = palette::accent, prop::horizontalAlign = HAlign::Center,
                 prop::cornerRadius = 2 * Theme::cornerRadius},
                this);
            label.setClick([this, start] { openPicker(start); });
            return label;
        };
        startLabel_ = chip(true);
        startLabel_->setX(scaled(40));
        endLabel_ = chip(false);
        endLabel_->setX(width() - scaled(40) - endLabel_->width());
        Label& to = Tool::createLabel("至", 0, scaled(60), 0, rowTop, {prop::fontColor = kGrey}, this);
        to.fitWidth();
        to.setX((width() - to.width()) / 2);
        Label& ok = addButton(*this, "确认", 200, 70, kConfirmColor, palette::white, false);
        ok.moveTo((width() - ok.width()) / 2, (height() - ok.height()) / 2);
        ok.setClick([this] {
            if (confirm) confirm();
        });
    }
    startLabel_->setValue(startAge_);
    endLabel_->setValue(endAge_);
}

// The full range from "0岁" to "10岁" gives an empty text. Otherwise "1岁" and "3岁" give "1岁~3岁", and
// if one end is empty the other stands alone without "~".
Value AgePeriodsSelect::getValue() const {
    if (startAge_ == youngest && endAge_ == oldest) return QString();
    QString text = startAge_;
    if (!startAge_.isEmpty() && !endAge_.isEmpty()) text += "~";
    return text + endAge_;
}

// A blank range keeps the ends as they are, at first the full range. A text without "~" leaves the
// end empty, since value(1) past the list's end gives an empty string.
void AgePeriodsSelect::setValue(const Value& range) {
    if (range.isBlank()) return;
    const QStringList parts = range.toString().split("~");
    startAge_ = parts.value(0);
    endAge_ = parts.value(1);
}

bool AgePeriodsSelect::acceptsStart(const QString& picked) const {
    // A start above the end is never taken, also while the end is the oldest age.
    return UserService::getMonthAge2(picked) <= UserService::getMonthAge2(endAge_);
}

// While the start is the youngest age there is nothing to compare. Otherwise an end equal to the
// start is still taken.
bool AgePeriodsSelect::acceptsEnd(const QString& picked) const {
    return startAge_ == youngest || UserService::getMonthAge2(picked) >= UserService::getMonthAge2(startAge_);
}

// A refused pick changes neither the age nor the chip. The chip may not exist yet, in which case
// refresh shows the age later.
void AgePeriodsSelect::pick(bool start, const QString& picked) {
    if (picked.isEmpty() || !(start ? acceptsStart(picked) : acceptsEnd(picked))) return;
    (start ? startAge_ : endAge_) = picked;
    if (Label* label = (start ? startLabel_ : endLabel_).get()) label->setValue(picked);
}

void AgePeriodsSelect::openPicker(bool start) {
    auto& picker = create<NumberChoser>();
    int minimum = 0;
    // Inside this class the name means its own "10岁", not the group "6~7岁" of the age namespace,
    // so the wheel reaches 10.
    int maximum = age::years(oldest);
    // The wheels bound whole years only. With an end of "3岁5月" the start wheel stops at 3, yet
    // "3岁9月" can still be dialed; acceptsStart turns that one down.
    if (start && endAge_ != oldest) maximum = age::years(endAge_);
    if (!start && startAge_ != youngest) minimum = age::years(startAge_);
    picker.setMinimum(minimum);
    picker.setMaximum(maximum);
    picker.setFirstUnit("岁");
    Array months;
    for (int month = 0; month <= 12; ++month) months.append(month);
    picker.setSecondDataProvider(months);
    picker.setSecondUnit("月");
    picker.setHeight(7 * Theme::componentHeight);
    picker.setChange([this, start](NumberChoser& wheels) { pick(start, wheels.selectedItem()); });
    picker.showAtBottom();
}

// ---- AgeSelect

AgeSelect::AgeSelect() {
    setArgs({prop::background = true, prop::backgroundColor = palette::white, prop::backgroundAlpha = 1,
             prop::verticalScrollEnabled = true});
    ageList_ = create<AgeList>();
    ageList_->setWidth(scaled(240));
    ageList_->clickComplete = [this](const QString& label) { leftClickComplete(label); };
}

// Stores and splits the text without drawing. A blank text keeps the former value.
void AgeSelect::setValue(const Value& text) {
    if (text.isBlank()) return;
    value_ = text.toString();
    // Ranges must be caught before split, which would cut "1岁~3岁" at the first "岁", fail to read
    // "~3" as a number and return just "1岁".
    if (value_.contains("~")) {
        currentleftValue_ = age::range;
        currentRightValue_ = value_;
        return;
    }
    std::tie(currentleftValue_, currentRightValue_) = age::split(value_);
}

void AgeSelect::refresh() {
    Container::refresh();
    graphics().setStroke({scaled(1), kGrey}).drawLine({0, 0}, {width(), 0});
    ageList_->setSize(width() / 3, height());
    ageList_->setValue(currentleftValue_);
    if (!ageList_->parent()) addChild(*ageList_);
    ageList_->refresh();
    // A text without a month, such as "1岁", opens with the right side empty. The pane, and the
    // confirm button in it, then comes with the first tap on a group.
    if (!currentRightValue_.isEmpty()) createRightUI();
}

void AgeSelect::createRightUI() {
    // The old pane is taken out and destroyed first, so there is one right pane at a time and
    // confirm reads the visible one.
    if (rightUI_) {
        if (rightUI_->parent()) removeChild(*rightUI_);
        rightUI_->destory();
        rightUI_ = nullptr;
    }
    const auto done = [this] { confirm(); };
    if (currentleftValue_ == age::range) {
        auto& range = create<AgePeriodsSelect>();
        if (currentRightValue_.isEmpty() || currentRightValue_.contains("~"))
            range.setValue(currentRightValue_);
        range.confirm = done;
        rightUI_ = range;
    } else {
        auto& months = create<MonthOrAge>();
        // Months 0 and 12 are left out as whole years: choosing no month stands for the group
        // itself.
        for (int month = 1; month <= 11; ++month) months.dataProvider.append(QString::number(month) + "月");
        months.setValue(currentRightValue_);
        months.confirm = done;
        rightUI_ = months;
    }
    // Position and size are set before attaching, because both panes lay out their children from
    // their own width.
    rightUI_->moveTo(ageList_->width(), 0);
    rightUI_->setSize(width() - ageList_->width(), height());
    attach(*rightUI_);
}

void AgeSelect::leftClickComplete(const QString& label) {
    currentleftValue_ = label;
    // The month belongs to the former group. After "1岁" with "5月", tapping "2岁" and confirming at
    // once gives "2岁".
    currentRightValue_.clear();
    createRightUI();
}

void AgeSelect::confirm() {
    currentRightValue_ = rightUI_ ? rightUI_->getValue().toString() : QString();
    // A range is handed on as the pane gives it, so confirming the full range hands back an empty
    // text. Other groups go through join.
    value_ = currentleftValue_ == age::range ? currentRightValue_
                                             : age::join(currentleftValue_, currentRightValue_);
    if (confirmComplete) confirmComplete(value_);
}

}  // namespace yumo::task::list
