/*
 * Collects four choices about how a task went, as the second step of a wizard. CharacterVGroup
 * shows one label per question and opens a single shared grid beneath the tapped one. Choosing a
 * cell sends its text back through selectedComplete, and the row keeps that text in its label and
 * the id beside it. TaskCharacter hosts the rows under the step bar, and its next turns them into
 * ids, refuses to go on while one is 0, and hands the rest to TaskResult.
 */
#include "app/task/execute/task_character.h"

#include "app/palette.h"
#include "app/task/details/icon_h_group.h"
#include "app/task/execute/task_result.h"
#include "app/tool.h"
#include "app/user/user_service.h"
#include "framework/component/icon.h"
#include "framework/system/alert.h"
#include "framework/system/application.h"

namespace yumo::task::execute {
namespace {

using user::UserService;

constexpr Color kGridBackground = 0xFAFAFA;
constexpr Color kRowText = 0x4B4B4B;
constexpr double kCell = 150;
constexpr double kRowHeight = 80;

}  // namespace

// ---- SingelCharacterTable

SingelCharacterTable::SingelCharacterTable() {
    // The side insets settle the number of columns: 720 less twice 120 leaves 480, which is
    // exactly three cells of 150 with two gaps of 15. Changing one of these numbers changes how
    // many cells fit in a row.
    setArgs({prop::width = scaled(720), prop::left = scaled(120), prop::right = scaled(120),
             prop::top = scaled(20), prop::bottom = scaled(20), prop::gridWidth = scaled(kCell),
             prop::gridHeight = scaled(kCell), prop::gridHGap = scaled(15), prop::gridVGap = scaled(10),
             prop::border = false, prop::background = true, prop::backgroundColor = kGridBackground,
             prop::backgroundAlpha = 1});
    setOrientation(Orientation::Horizontal);
}

void SingelCharacterTable::refresh() {
    clearChildren();
    Table::refresh();
    const std::vector<Value> items = icons.source().items();
    // Without items the height stays as it was, and the row count below is never asked of child
    // -1.
    if (items.empty()) return;
    const double side = scaled(kCell - 10);
    for (const Value& item : items) {
        if (item.isText()) {
            createLabel(item.toString(), side);
        } else {
            createIcon(item, side);
        }
    }
    // The row of the last child serves as the number of rows. With 2 rows at a scale of 1, the
    // cells take 2 * 150 + 10 = 310, and the insets of 20 above and below make it 350 before the
    // border.
    const int lines = getChildRow(numChildren() - 1);
    const double cellsBottom = lines * gridHeight() + (lines - 1) * gridVGap();
    sizeChange(width(), cellsBottom + top() + bottom() + 2 * getBorderSize());
}

Value SingelCharacterTable::getValue() const {
    // A table that has no cells yet answers null even if a value was set. Otherwise a selected
    // icon comes first, then the last label with a border, then the stored choice, which covers a
    // value that matches no cell.
    if (numChildren() == 0) return nullptr;
    for (Icon* cell : childrenOf<Icon>()) {
        if (cell->selected()) return cell->getValue();
    }
    Value marked = nullptr;
    for (Label* cell : childrenOf<Label>()) {
        if (cell->border()) marked = cell->getValue();
    }
    return marked.isNull() ? chosen_ : marked;
}

void SingelCharacterTable::createLabel(const QString& text, double side) {
    Label& cell = Tool::createLabel(text, side, side, 0, 0,
                                    {prop::alpha = unselectAlpna, prop::fontColor = palette::black,
                                     prop::horizontalAlign = HAlign::Center, prop::multiline = true,
                                     prop::wordWrap = true, prop::borderColor = Theme::systemColor},
                                    nullptr);
    // The caller's arguments override the defaults above, but come before the marking below, so a
    // chosen cell still gets its full alpha and its border.
    if (!labelArgs.isEmpty()) cell.setArgs(labelArgs);
    if (text == chosen_.toString()) {
        cell.setAlpha(1);
        cell.setBorder(true);
        if (cell.background()) cell.setBackgroundColor(selectBackgroundColor);
        cell.refresh();
    }
    cell.setClick([this, text](Label& tapped) { choose(tapped, text); });
    addChild(cell);
}

void SingelCharacterTable::createIcon(const Value& item, double side) {
    Icon& cell =
        Tool::createIcon({prop::icon = item[iconField], prop::fontColor = palette::black,
                          prop::horizontalAlign = HAlign::Center, prop::border = true,
                          prop::borderSize = 2 * Theme::borderSize, prop::background = true,
                          prop::backgroundColor = kGridBackground, prop::backgroundAlpha = 1,
                          prop::alpha = unselectAlpna, prop::selectedBorderColor = Theme::systemColor},
                         item[labelField], side, side);
    const QString text = item[labelField].toString();
    // The null test keeps a cell with an empty text from passing for chosen while nothing is.
    if (!chosen_.isNull() && text == chosen_.toString()) {
        cell.setAlpha(1);
        cell.setSelected(true);
    }
    cell.setClick([this, text](Icon& tapped) { choose(tapped, text); });
    addChild(cell);
}

void SingelCharacterTable::choose(UIComponent& tapped, const QString& text) {
    chosen_ = text;
    // Text and index are both stored before selectedComplete runs, because CharacterVGroup reads
    // chosenIndex() inside that callback.
    chosenIndex_ = getChildIndex(tapped);
    // All cells are restyled, not just the tapped one, so that the former choice loses its mark.
    for (UIComponent* cell : childrenOf<UIComponent>()) {
        const bool on = cell == &tapped;
        cell->setAlpha(on ? 1 : unselectAlpna);
        if (auto* icon = dynamic_cast<Icon*>(cell)) {
            icon->setSelected(on);
        } else if (auto* label = dynamic_cast<Label*>(cell)) {
            label->setBorder(on);
            if (label->background())
                label->setBackgroundColor(on ? selectBackgroundColor : unselectBackgroundColor);
            label->drawSkin();
        }
    }
    if (selectedComplete) selectedComplete(text);
}

// ---- CharacterVGroup

CharacterVGroup::CharacterVGroup() {
    setArgs({prop::width = scaled(720), prop::verticalScrollEnabled = true});
    // A row holds its dictionary name, its picture folder, the number of ids counted from 1, and
    // its key in the result. rowClick keeps pointers to these rows, so none may be added or
    // removed once the labels can be tapped.
    rows_ = {{"陪伴人", "partner", 6, "accompanyId", {}, {}},
             {"主动性", "active", 2, "initiativeId", {}, {}},
             {"独立性", "independence", 3, "independId", {}, {}},
             {"心理情绪", "mood", 6, "heartId", {}, {}}};
    for (Row& row : rows_) {
        for (int id = 1; id <= row.count; ++id) {
            row.items.addItem(Record{{"icon", QString("images/task/%1/%2.png").arg(row.folder).arg(id)},
                                     {"value", UserService::getDicValue(row.name, id)}});
        }
        // The first row has no line above it, so the labels start out as children 0, 2, 4 and 6.
        if (&row != &rows_.front()) addChild(Tool::createGapUI(palette::disabled, width(), scaled(2)));
        row.label = Tool::createLabel(
            row.name, width(), scaled(kRowHeight), 0, 0,
            {prop::background = true, prop::backgroundColor = palette::white, prop::backgroundAlpha = 1,
             prop::fontColor = kRowText, prop::horizontalAlign = HAlign::Center, prop::data = nullptr},
            this);
        row.label->setClick([this](Label& tapped) { rowClick(tapped); });
    }
}

CharacterVGroup::Row& CharacterVGroup::rowOf(const Label& label) {
    for (Row& row : rows_) {
        if (row.label.get() == &label) return row;
    }
    return rows_.front();
}

void CharacterVGroup::rowClick(Label& tapped) {
    const int rowIndex = getChildIndex(tapped);
    // The grid already stands under this row, so a second tap leaves it open and unchanged.
    if (table_ && table_->parent() && getChildIndex(*table_) == rowIndex + 1) return;
    if (!table_) table_ = create<SingelCharacterTable>();
    if (table_->parent()) removeChild(*table_);
    Row& row = rowOf(tapped);
    table_->icons = row.items;
    // Items and value go in before the refresh, which builds the cells and marks the chosen one as
    // it goes.
    table_->setValue(tapped.data());
    // Cell i shows the id i + 1.
    table_->selectedComplete = [this, chosen = &row, label = Weak<Label>(tapped)](const QString& text) {
        // The grid keeps this callback after the tap is over, so the label is held weakly and
        // checked before use.
        if (!label.isAlive()) return;
        label->setData(text);
        chosen->chosenId = table_->chosenIndex() + 1;
    };
    table_->refresh();
    // The index is asked for again, because removing the grid may have moved the label. With the
    // grid at 1 under the first row, the second label is child 3; after the removal it is child 2,
    // and the grid goes in at 3.
    addChildAt(*table_, getChildIndex(tapped) + 1);
}

Value CharacterVGroup::getValue() const {
    Record ids;
    for (const Row& row : rows_) {
        const Value text = row.label->data();
        // A cell of an id that the dictionary lacks has an empty text, and choosing it chooses nothing.
        const bool tapped = !text.isBlank() && row.chosenId > 0 &&
                            UserService::getDicValue(row.name, row.chosenId) == text.toString();
        // The id remembered from the tap wins while its dictionary text still equals the label's,
        // which keeps entries with the same text apart. For the fourth cell the index is 3 and the
        // id 4. In other cases the id is looked up from the text alone.
        ids.set(row.key, tapped ? row.chosenId : UserService::getDicId(row.name, text));
    }
    return ids;
}

void CharacterVGroup::setValue(const Value& ids) {
    // Null leaves the present choices standing instead of clearing them.
    if (ids.isNull()) return;
    for (Row& row : rows_) {
        row.label->setData(UserService::getDicValue(row.name, ids[row.key]));
        // Text and id are set together, as getValue accepts the id only if it fits the text.
        row.chosenId = ids[row.key].toInt();
        row.label->refresh();
    }
}

// ---- TaskCharacter

TaskCharacter::TaskCharacter(const Value& task, const Value& input) : saveData(input) {
    setData(task);
    setTitle("任务状态");
}

void TaskCharacter::refresh() {
    // The parts of the page are made once, so choices survive later refreshes.
    if (!cv_) {
        auto& middle = create<VGroup>();
        middle.setArgs({prop::width = scaled(720), prop::verticalScrollEnabled = false,
                        prop::background = true, prop::backgroundColor = 0xFAFAFA,
                        prop::backgroundAlpha = 1});
        middle.addChild(details::IconHGroup::createStepBar(2, scaled(720)));
        middle.addChild(Tool::createGapUI(palette::disabled, scaled(720), scaled(2)));
        cv_ = create<CharacterVGroup>();
        setPageMiddle(middle);
        setPageBottom(Tool::createPageButtom_Button("去选择宝贝表现", [this] { next(); }));
        middleForGroup_ = middle;
    }
    Page::refresh();
    // The rows join after the page's own refresh, because their height is taken from the middle
    // part. The 152 deducted are the step bar's 150 and the line of 2 below it.
    if (middleForGroup_ && !cv_->parent()) {
        VGroup& middle = *middleForGroup_;
        cv_->setHeight(middle.height() - scaled(152));
        middle.attach(*cv_);
    }
}

void TaskCharacter::next() {
    const Value ids = cv_->getValue();
    static const std::pair<const char*, const char*> checks[] = {{"accompanyId", "请选择陪伴人！"},
                                                                 {"initiativeId", "请选择主动性！"},
                                                                 {"independId", "请选择独立性！"},
                                                                 {"heartId", "请选择心理情绪！"}};
    for (const auto& [key, alert] : checks) {
        // An id of 0 means that nothing is chosen. The first such row in the order of the list
        // gives the one alert shown, and the method ends there.
        if (ids[key].toInt() == 0) return Alert::show(alert);
    }
    // Copied only after all four have passed, so a refused attempt leaves saveData as it was.
    for (const auto& [key, alert] : checks) saveData.set(key, ids[key]);
    if (Ref<Application> stack = application()) stack->addPage(create<TaskResult>(data(), saveData));
}

}  // namespace yumo::task::execute
