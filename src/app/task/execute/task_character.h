#pragma once

#include <functional>

#include "app/app_types.h"
#include "framework/component/page.h"
#include "framework/component/table.h"
#include "framework/component/v_group.h"

namespace kelo {
class Label;
}

namespace yumo::task::execute {

/// A single-choice grid of picture cells (object items) or text cells (text items).
class SingelCharacterTable : public Table {
public:
    SingelCharacterTable();

    ArrayList icons;
    /// Called with the chosen text after every tap on a cell.
    std::function<void(const QString&)> selectedComplete;
    QString iconField = "icon";
    QString labelField = "value";
    Args labelArgs;
    double unselectAlpna = 0.5;
    Color unselectBackgroundColor = 0xFFFFFF;
    Color selectBackgroundColor = Theme::systemColor;

    void refresh() override;
    using Table::getValue;
    using Table::setValue;
    /// Null without cells.
    Value getValue() const override;
    /// Shows at the next `refresh`.
    void setValue(const Value& text) override { chosen_ = text; }
    bool complex() const override { return false; }
    /// The place of the last tapped cell, -1 before the first tap.
    int chosenIndex() const { return chosenIndex_; }

private:
    void createLabel(const QString& text, double side);
    void createIcon(const Value& item, double side);
    void choose(UIComponent& cell, const QString& text);

    Value chosen_ = nullptr;
    int chosenIndex_ = -1;
};

/// The four trait rows, and the one grid of choices that opens under the tapped row.
class CharacterVGroup : public VGroup {
public:
    CharacterVGroup();

    /// The ids of the chosen texts, 0 for none.
    Value getValue() const override;
    void setValue(const Value& ids) override;
    using VGroup::getValue;
    using VGroup::setValue;
    bool complex() const override { return false; }

    /// The rows "陪伴人", "主动性", "独立性" and "心理情绪"; each keeps its chosen text in its `data`.
    Label& partnerLabel() const { return *rows_[0].label; }
    Label& activeLabel() const { return *rows_[1].label; }
    Label& independenceLabel() const { return *rows_[2].label; }
    Label& moodLabel() const { return *rows_[3].label; }
    /// The grid, once a row has been tapped.
    SingelCharacterTable* table() const { return table_.get(); }
    void rowClick(Label& row);

private:
    struct Row {
        const char* name;
        const char* folder;
        int count;
        const char* key;
        Ref<Label> label;
        ArrayList items;
        /// The id of the tapped cell, which tells apart two ids that share a text.
        int chosenId = 0;
    };

    Row& rowOf(const Label& label);

    std::vector<Row> rows_;
    Ref<SingelCharacterTable> table_;
};

/// Step 2 of recording an execution: the four traits.
class TaskCharacter : public Page {
public:
    TaskCharacter(const Value& task, const Value& saveData);

    Value saveData;

    void refresh() override;
    void next();
    CharacterVGroup& cv() const { return *cv_; }

private:
    Ref<CharacterVGroup> cv_;
    Weak<VGroup> middleForGroup_;
};

}  // namespace yumo::task::execute
