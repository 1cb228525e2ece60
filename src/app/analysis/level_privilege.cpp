/*
 * Shows the growth levels as a bar of six cells to a page, with arrows to turn the pages and a
 * note below. LevelPrivilege takes the level table and the baby from UserService, turns one page
 * of it into records and hands them to LevelBar, which makes a new LevelItem for each. Each cell
 * paints how much of its level has been reached, and a click on it changes the note.
 * currentStartIndex, the level of the first cell, ties the arrows, the records and the bar
 * together.
 */
#include "app/analysis/level_privilege.h"

#include "app/markup.h"
#include "app/palette.h"
#include "app/tool.h"
#include "app/user/user_service.h"

namespace yumo::analysis {
namespace {

using user::UserService;

constexpr int kCellsShown = 6;
constexpr double kBarHeight = 70;
constexpr double kArrowWidth = 64;
constexpr double kNoteHeight = 90;
constexpr Color kGrey = 0xDFDFDF;
constexpr Color kGreen = 0x84C368;
constexpr double kSmallerScale = 0.8;

int babyLevel() {
    return UserService::currentBaby()["level"].toInt();
}

}  // namespace

LevelItem::LevelItem() {
    setBorder(false);
}

void LevelItem::refresh() {
    UIComponent::refresh();
    // The label is made once, but its text is set on each refresh from the cell's fields, so these
    // have to be filled first.
    if (!text_) {
        text_ = Tool::createLabel(
            {}, width(), height(), 0, 0,
            {prop::isHtmlText = true, prop::multiline = true, prop::horizontalAlign = HAlign::Center,
             prop::fontColor = palette::white, prop::leading = scaled(5)},
            this);
    }
    text_->setValue(markup::styled("LV" + QString::number(level), {.size = Theme::fontSize}) +
                    markup::lineBreak +
                    markup::styled(Value(level_growthValue).toString(),
                                   {.size = static_cast<int>(kSmallerScale * Theme::fontSize)}));
}

// growthValue is the growth gained within this level, not the baby's total, and is measured
// against the span to the next level. With thresholds 100 and 200 and a gain of 30, a cell 120
// wide is green up to 36.
void LevelItem::_drawSkin(const SkinColors& /*colors*/) {
    const double span = next_level_growthValue - level_growthValue;
    platform::Graphics& surface = graphics();
    surface.clear().clearStroke();
    // The last level has 0 as its next threshold and so no positive span; it is painted grey here,
    // and the division below never meets a span of 0.
    if (growthValue <= 0 || span <= 0) {
        surface.setFill({kGrey}).drawRect({0, 0, width(), height()});
        return;
    }
    if (growthValue >= span) {
        surface.setFill({kGreen}).drawRect({0, 0, width(), height()});
        return;
    }
    const double tip = width() * growthValue / span;
    // The point is a sixth of the height long. For a smaller gain the shoulder is held at 0, so
    // the rectangle never gets a negative width.
    const double shoulder = std::max(0.0, tip - height() / 6);
    const double middle = height() / 2;
    // The grey part under the reached one, and the reached one as a rectangle and its point, so that only the
    // point's slopes are smoothed and the cell's straight edges stay on whole pixels beside the separators.
    surface.setFill({kGrey})
        .drawRect({0, 0, width(), height()})
        .setFill({kGreen})
        .drawRect({0, 0, shoulder, height()})
        .drawPolygon({{shoulder, 0}, {tip, middle}, {shoulder, height()}});
}

LevelBar::LevelBar() {
    setArgs({prop::height = scaled(kBarHeight), prop::background = false, prop::gap = 0});
}

void LevelBar::refresh() {
    HGroup::refresh();
    // The cells are rebuilt from lvs each time, so nothing set on an old cell survives a refresh.
    clearChildren();
    const double separator = scaled(1);
    // Six cells and the five separators between them fill the bar: at a scale of 1, (592 - 5) / 6
    // is about 97.8. The width does not depend on the number of records, so a short last page
    // leaves room on the right.
    const double cellWidth = (width() - (kCellsShown - 1) * separator) / kCellsShown;
    for (const Value& record : lvs) {
        // A separator goes before each cell but the first, so none trails after the last.
        if (numChildren() > 0) addChild(Tool::createGapUI(palette::white, separator, height()));
        createItem(record, cellWidth);
    }
}

void LevelBar::createItem(const Value& record, double width) {
    auto& cell = create<LevelItem>();
    cell.level = record["level"].toInt();
    cell.level_growthValue = record["level_growthValue"].toNumber();
    cell.growthValue = record["growthValue"].toNumber();
    cell.next_level_growthValue = record["next_level_growthValue"].toNumber();
    cell.setSize(width, height());
    // The handler is copied to the cell as it is made, so itemClick has to be set before the bar
    // refreshes.
    if (itemClick) cell.setClick(itemClick);
    attach(cell);
}

LevelPrivilege::LevelPrivilege() {
    setArgs({prop::width = scaled(720), prop::verticalScrollEnabled = true, prop::top = scaled(40),
             prop::left = 0, prop::right = 0, prop::backgroundColor = 0xF7F7F7, prop::backgroundAlpha = 1});
    setScrollRefresh([this](LevelPrivilege&, bool pulledDown) {
        if (pulledDown) refreshValue();
    });
}

void LevelPrivilege::refresh() {
    VGroup::refresh();
    if (!levelBar_) {
        auto& row = create<UIComponent>();
        row.setArgs({prop::width = width(), prop::height = scaled(kBarHeight), prop::background = false});
        row.refresh();
        const Args pressed{prop::mouseOverrideEffect = true, prop::background = true,
                           prop::backgroundAlpha = 0, prop::mouseOverColor = kGrey, prop::mouseOverAlpha = 1};
        Tool::createImage2("images/usercenter/left.png", scaled(kArrowWidth), scaled(kBarHeight), 0, 0,
                           pressed, &row, [this] { pre(); });
        auto& bar = create<LevelBar>();
        // Leaves room for one arrow on either side.
        bar.setWidth(width() - 2 * scaled(kArrowWidth));
        bar.moveTo(scaled(kArrowWidth), 0);
        bar.itemClick = [this](LevelItem& cell) { levelItemClick(cell); };
        levelBar_ = row.attach(bar);
        Tool::createImage2("images/arrow.png", scaled(kArrowWidth), scaled(kBarHeight),
                           width() - scaled(kArrowWidth), 0, pressed, &row, [this] { next(); });
        addChild(row);
        noteLab_ = Tool::createLabel(
            {}, width(), scaled(kNoteHeight), 0, 0,
            {prop::isHtmlText = true, prop::background = true, prop::backgroundColor = palette::white,
             prop::fontColor = palette::secondaryText, prop::leftMargin = scaled(40)},
            this);
        addChild(Tool::createImage("images/growthanalysis/level.png", width(), scaled(690), 0, 0, nullptr));
    }
    // Runs on every refresh, while the parts above are built once.
    refreshValue();
}

// An index in the table is the level itself. Without a table the result is empty, and a last page
// may hold fewer than six records.
Array LevelPrivilege::getLvs() const {
    Array records;
    const ArrayList table(UserService::currentLvs());
    if (UserService::currentLvs().isNull()) return records;
    const int level = babyLevel();
    const double grown = UserService::currentBaby()["growthValue"].toNumber();
    for (int index = currentStartIndex; index < currentStartIndex + kCellsShown && index < table.length();
         ++index) {
        const double threshold = table.getItemAt(index)["growthValue"].toNumber();
        const Record record{{"level", index}, {"level_growthValue", threshold}};
        records.append(record);
        // The last level has no next threshold; the two zeros make its cell grey.
        if (index == table.length() - 1) {
            record.set("next_level_growthValue", 0);
            record.set("growthValue", 0);
            break;
        }
        const double next = table.getItemAt(index + 1)["growthValue"].toNumber();
        record.set("next_level_growthValue", next);
        // Levels below the baby's count as full, its own gets the growth above its threshold, and
        // higher ones get 0. With thresholds 0, 100, 300 and 600, level 1 and a growth of 150, the
        // gains are 100 of 100, 50 of 200 and 0 of 300.
        record.set("growthValue", index < level ? next - threshold : index == level ? grown - threshold : 0);
    }
    return records;
}

void LevelPrivilege::refreshValue() {
    const int level = babyLevel();
    // Turns to the page that holds the baby's level: level 14 gives 14 - 2 = 12, so the bar starts
    // at LV12.
    if (level >= kCellsShown) currentStartIndex = level - level % kCellsShown;
    rebuildBar();
    showNextPrivilege();
}

void LevelPrivilege::rebuildBar() {
    // The bar reads lvs only while it refreshes, so the records have to be in place first.
    levelBar_->lvs = getLvs();
    levelBar_->refresh();
}

void LevelPrivilege::showNextPrivilege() {
    const Value baby = UserService::currentBaby();
    // The note gives what is still missing, not the threshold: 300 - 180 leaves 120.
    const double needed = baby["level2_growthValue"].toNumber() - baby["growthValue"].toNumber();
    noteLab_->setValue(
        "下次获得特权在" + markup::styled("LV" + QString::number(babyLevel() + 1), {.color = 0x84C368}) +
        "，还需" + markup::styled(Value(needed).toString() + "个", {.color = palette::accent}) + "成长值");
}

void LevelPrivilege::pre() {
    // Pages start at multiples of six, so stepping back meets 0 exactly and the index does not
    // turn negative.
    if (currentStartIndex == 0) return;
    currentStartIndex -= kCellsShown;
    rebuildBar();
}

void LevelPrivilege::next() {
    const Value table = UserService::currentLvs();
    // Stops once the page reaches the end of the table. With 16 levels the starts are 0, 6 and 12,
    // as 12 is not below 16 - 6 = 10; with 12 levels the last start is 6.
    if (table.isNull() || currentStartIndex >= ArrayList(table).length() - kCellsShown) return;
    currentStartIndex += kCellsShown;
    rebuildBar();
}

// The baby's own level brings back the note on the growth still needed; other cells give their
// full threshold, whether or not it has been reached.
void LevelPrivilege::levelItemClick(LevelItem& cell) {
    if (cell.level == babyLevel()) return showNextPrivilege();
    noteLab_->setValue(markup::plain("到达LV" + QString::number(cell.level) + "等级，需" +
                                     Value(cell.level_growthValue).toString() + "个成长值"));
}

}  // namespace yumo::analysis
