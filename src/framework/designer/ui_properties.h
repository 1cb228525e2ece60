#pragma once

#include <QHash>
#include <QString>
#include <initializer_list>
#include <vector>

#include "framework/array_list.h"

namespace kelo {

/// Which rows a builder of `UIProperties` gives: one flag per row, passed by position like
/// `UIProperties::skin({true, true, false})`, where the flags left out take the builder's defaults; or picked
/// by name from the defaults, like `UIProperties::text(Flags::without({"underline"}))`.
///
/// A flag is a value, and counts as set by its truth value. `basic` also takes a ready row for `value`.
class Flags {
public:
    Flags() = default;
    Flags(std::initializer_list<Value> positional) : positional_(positional) {}

    /// The defaults, but the named rows left out.
    static Flags without(std::initializer_list<const char*> names);
    /// Only the named rows.
    static Flags only(std::initializer_list<const char*> names);
    /// Also sets one flag by name, whatever the rest says.
    Flags with(const char* name, const Value& flag = true) const;

    /// The flag at that position of the builder, under that name.
    Value resolve(const QString& name, int position, bool byDefault) const;

private:
    enum class Mode { Positional, Without, Only };

    Mode mode_ = Mode::Positional;
    std::vector<Value> positional_;
    QHash<QString, Value> named_;
};

/// The designer's catalogue of property rows. Each builder describes one family of a component's editable
/// properties: for each property a caption (`label`), the class path of its editor (`classPath`), the
/// editor's settings (`args`, whose `valueField` names the property) and the caption of its group
/// (`propertiesGroup`). Every call builds a new list of new rows, which the caller may change.
///
/// Most editors that the rows name are not in this framework; the rows only name them. The sizes are plain
/// units, not scaled to the screen.
class UIProperties {
public:
    static constexpr double w = 300;
    static constexpr double switchW = 150;
    static constexpr double colorW = 60;
    static constexpr Color backColor = 0x626262;
    static constexpr Color fntColor = 0xE1E1E1;
    static constexpr double fntSize = 13;

    /// Writes the caption into every row of the list.
    static void setPropretiesGroup(const ArrayList& arr, const QString& groupName);

    // Builders that components call
    static ArrayList basic(const Flags& flags = {});
    static ArrayList skin(const Flags& flags = {});
    static ArrayList text(const Flags& flags = {});
    static ArrayList layOut(const Flags& flags = {});
    static ArrayList selectedNum(const Flags& flags = {});
    static ArrayList checkBoxAndRadioButton(const Flags& flags = {});
    static ArrayList dataProviderProperties(const Flags& flags = {});
    static ArrayList numericStepperProperties(const Flags& flags = {});
    static ArrayList textInputProperties(const Flags& flags = {});
    static ArrayList scan(const Flags& flags = {});
    static ArrayList media(const Flags& flags = {});
    static ArrayList icon(const Flags& flags = {});
    static ArrayList horizontalContainer(const Flags& flags = {});
    static ArrayList verticalContainer(const Flags& flags = {});

    // Builders for kinds of component that a designer may bring along
    static ArrayList app(const Flags& flags = {});
    static ArrayList Switch(const Flags& flags = {});
    static ArrayList comboBoxAndNumericStepper(const Flags& flags = {});
    static ArrayList cascade(const Flags& flags = {});
    static ArrayList dateFieldProperties(const Flags& flags = {});
    static ArrayList lineProperties(const Flags& flags = {});
    static ArrayList workFlowNode(const Flags& flags = {});
    static ArrayList workFlowSelectNode(const Flags& flags = {});
    static ArrayList workFlowArrow(const Flags& flags = {});
    static ArrayList workFlowTaskNode(const Flags& flags = {});
    static ArrayList workFlow(const Flags& flags = {});
    static ArrayList imageReader(const Flags& flags = {});
    static ArrayList scroll(const Flags& flags = {});
    static ArrayList between(const Flags& flags = {});
    static ArrayList dataViewer(const Flags& flags = {});
    static ArrayList daoAbleViewer(const Flags& flags = {});
};

}  // namespace kelo
