/*
 * Produces lists of rows that describe property editors, each made row a Record with its arguments
 * and, where given, a caption, a class path and a group. A builder hands its table and the
 * caller's `Flags` to `build`, which settles the flags, then walks the rows in table order and
 * drops those whose flag is off. `makeRow` turns a kept row into a Record by laying its own
 * settings over the standard ones of its editor. The table's group is written last, on rows
 * without their own. A table is built at its first use and kept, while `makeRow` makes new Records
 * on each call.
 */
#include "framework/designer/ui_properties.h"

#include <utility>

#include "framework/system/theme.h"
#include "framework/tools/date_util.h"
#include "framework/tools/math_util.h"
#include "framework/tools/reg_exps.h"

// The catalogue is data: each builder is a table of its flags and one of its rows, and one routine builds
// any of them.
namespace kelo {

// ---- Flags

Flags Flags::without(std::initializer_list<const char*> names) {
    // Listed names are off and the rest fall through to the defaults of the table. On the basic
    // table `without({"click"})` leaves `x` on, but `valueType` stays off because that is its
    // default.
    Flags flags;
    flags.mode_ = Mode::Without;
    for (const char* name : names) flags.named_.insert(name, false);
    return flags;
}

Flags Flags::only(std::initializer_list<const char*> names) {
    // Unlisted names resolve to false even where the table's default is true. On the basic table
    // `only({"click"})` gives three rows, since `beginPrintEvent` and `endPrintEvent` are guarded
    // by `click` too.
    Flags flags;
    flags.mode_ = Mode::Only;
    for (const char* name : names) flags.named_.insert(name, true);
    return flags;
}

// Works on a copy, so one set of flags can serve as the base of several variants. The mode is kept
// and an earlier entry of the same name is replaced: `only({"x"}).with("y", true)` turns on both
// `x` and `y`. The flag is a `Value` and not a bool, because `build` accepts a Record as a ready
// row for the flag named by `takesRow`.
Flags Flags::with(const char* name, const Value& flag) const {
    Flags flags = *this;
    flags.named_.insert(name, flag);
    return flags;
}

// Settles one flag in the order name, mode, position, default. `position` is the index in the
// table's flag list, not in its rows. With three positional values on the basic table, `x`, `y`
// and `width` take them, while `height`, at position 3, gets its default.
Value Flags::resolve(const QString& name, int position, bool byDefault) const {
    // Must stay first: a named entry wins in each mode, which is how `with` can override a
    // positional value or add a name to an `only` set.
    if (const auto found = named_.constFind(name); found != named_.cend()) return *found;
    if (mode_ == Mode::Only) return false;
    // The positional list may be shorter than the table; positions past its end go on to the
    // default instead of reading outside the list.
    if (mode_ == Mode::Positional && position < std::ssize(positional_)) return positional_[position];
    return byDefault;
}

namespace {

// ---- The editors

enum class Editor {
    // An editor settles two things about a row: its class path in `classPathOf` and its starting
    // arguments in `standardSettings`. A new value needs a case in both, or it ends at their last
    // returns with no class path and no settings.
    Text,
    Number,
    Switch,
    Choice,
    Colour,
    Date,
    Json,
    FieldChoice,
    Button,
    // Has no standard settings, so a row with this editor must bring its own colours, font size
    // and border, as `pathSettings` does.
    Browse,
    // Gets the arguments of a text box but no class path. The four limits of the between table use
    // it.
    Bare,
    // Leaves nothing but `valueField` in the arguments unless the row adds settings. The rows here
    // that use it have no caption either, so they carry a key and perhaps a group.
    None
};

/// What a choice offers. A list of its own is built anew on every call.
enum class Items {
    // A choice with this value gets no `dataProvider` from `makeRow`; `executor` in the task node
    // table is such a row.
    None,
    ValueTypes,
    Regs,
    Fonts,
    // The plain, cell and icon variants of an alignment store the same values, such as "left",
    // "center" and "right", and differ in their captions alone. The same holds for the two lists
    // of fill modes.
    HAlign,
    VAlign,
    Orientation,
    CellVAlign,
    CellHAlign,
    FillModes,
    LabelSide,
    ValueSource,
    DatePatterns,
    LineDirection,
    AutoSelect,
    IconDirection,
    IconFillModes,
    IconVAlign,
    IconHAlign,
    ScrollPolicy,
    ScrollDirection,
    RangeType,
};

using Settings = std::vector<std::pair<const char*, Value>>;
/// Items as (stored value, caption).
using ItemTable = std::vector<std::pair<const char*, const char*>>;

/// A setting of this value takes a standard setting away.
const Value kLeaveOut;

// Null tells `makeRow` to write no `classPath` at all. The switch has no `default`, so a compiler
// can warn about an enumerator without a case.
const char* classPathOf(Editor editor) {
    switch (editor) {
        case Editor::Text: return "TextInput";
        case Editor::Number: return "NumericStepper";
        case Editor::Switch: return "Switch";
        case Editor::Choice: return "ComboBox";
        case Editor::Colour: return "ColorPicker";
        case Editor::Date: return "DateField";
        case Editor::Json: return "JSONTextInput";
        case Editor::FieldChoice: return "kelo.framework.design.ValueFieldsComboBox";
        case Editor::Button: return "LinkButton";
        case Editor::Browse: return "Scan";
        case Editor::Bare:
        case Editor::None: return nullptr;
    }
    return nullptr;
}

// The arguments that a row of this editor starts with. `makeRow` sets these before the row's own
// settings, so a row can override any of them by repeating the key, or remove one with
// `kLeaveOut`.
Settings standardSettings(Editor editor) {
    using P = UIProperties;
    // Shared by several editors below. The `UIProperties` values are read on each call here,
    // whereas those that `pathSettings` puts into a static table are read once, when that table is
    // built.
    Settings text{{"width", P::w},
                  {"backgroundColor", P::backColor},
                  {"border", false},
                  {"fontColor", P::fntColor},
                  {"fontSize", P::fntSize}};
    switch (editor) {
        case Editor::Text:
        case Editor::Json:
        case Editor::Bare: return text;
        case Editor::Number:
            // Differs from the text settings in having no `border`, so a number row passes no
            // border argument unless it adds one.
            return {{"width", P::w},
                    {"backgroundColor", P::backColor},
                    {"fontColor", P::fntColor},
                    {"fontSize", P::fntSize}};
        case Editor::Switch:
            return {{"width", P::switchW}, {"fontSize", P::fntSize}, {"fontColor", P::fntColor}};
        case Editor::Choice:
        case Editor::FieldChoice:
            return {{"width", P::w},
                    {"backgroundColor", P::backColor},
                    {"fontColor", P::fntColor},
                    {"itemFontColor", 0},
                    {"fontSize", P::fntSize}};
        case Editor::Colour: return {{"width", P::colorW}};
        case Editor::Date: {
            // The text settings follow `iconVisible`. The two share no key, so the order does not
            // change the result.
            Settings date{{"iconVisible", false}};
            date.insert(date.end(), text.begin(), text.end());
            return date;
        }
        case Editor::Button:
        case Editor::Browse:
        case Editor::None: return {};
    }
    return {};
}

// Returns a reference into static storage, which stays valid for the whole run. Entries are
// vectors, so the items keep the order written here whatever the order of the hash.
const ItemTable& itemTable(Items items) {
    static const QHash<Items, ItemTable> tables{
        {Items::ValueTypes,
         {{"String", "字符串"}, {"Array", "数组"}, {"ArrayList", "列表"}, {"Object", "对象"}}},
        {Items::HAlign, {{"left", "居左"}, {"center", "居中"}, {"right", "居右"}}},
        {Items::VAlign, {{"top", "居上"}, {"center", "居中"}, {"bottom", "居下"}}},
        {Items::Orientation, {{"horizontal", "水平"}, {"vertical", "垂直"}}},
        {Items::CellVAlign, {{"top", "靠上"}, {"center", "居中"}, {"bottom", "靠下"}}},
        {Items::CellHAlign, {{"left", "靠左"}, {"center", "居中"}, {"right", "靠右"}}},
        {Items::FillModes,
         {{"adapt", "适应边界"},
          {"adapt_noZoom", "适应边界(不放大)"},
          {"clip", "适应(裁剪)"},
          {"scale", "缩放"},
          {"noScale", "原图"}}},
        {Items::LabelSide, {{"left", "靠左"}, {"right", "靠右"}}},
        {Items::ValueSource,
         {{"textField", "文本"},
          {"tempValue", "缓存"},
          {"selectedItem", "选中项"},
          {"dataProvider", "数据源"}}},
        {Items::LineDirection, {{"horizontal", "横向"}, {"vertical", "纵向"}}},
        {Items::AutoSelect,
         {{"none", "不进行自动选择"}, {"horizontal", " 水平拖拽选择"}, {"vertical", "垂直拖拽选择"}}},
        {Items::IconDirection, {{"right", "右边"}, {"bottom", "底部"}, {"none", "没有文本"}}},
        {Items::IconFillModes,
         {{"adapt", "适应边界"},
          {"adapt_noZoom", "适应边界且不放大"},
          {"clip", "修剪边缘填充"},
          {"scale", "缩放填充"},
          {"noScale", "原图大小填充"}}},
        {Items::IconVAlign, {{"top", "顶对齐"}, {"center", "中间对齐"}, {"bottom", "底对齐"}}},
        {Items::IconHAlign, {{"left", "左对齐"}, {"center", "中间对齐"}, {"right", "右对齐"}}},
        {Items::ScrollPolicy, {{"auto", "自动"}, {"on", "始终显示"}, {"off", "始终不显示"}}},
        {Items::ScrollDirection, {{"horizontal", "水平"}, {"vertical", "垂直"}}},
        {Items::RangeType, {{"date", "日期型"}, {"numeric", "数值型"}}},
    };
    // Static because a reference to it is returned; a plain local would dangle. A list without an
    // entry above thus reads as empty and does not fail.
    static const ItemTable none;
    const auto found = tables.constFind(items);
    return found == tables.cend() ? none : *found;
}

/// The font names and the date patterns are the shared lists themselves; the patterns of `RegExps` come as
/// the copy that it hands out.
ArrayList itemsOf(Items items) {
    // These three lists have no entry in `itemTable`, so they must be answered before the loop,
    // which would make an empty list of them. As the font and date lists are shared, a change made
    // through the returned list would show in other editors.
    switch (items) {
        case Items::Regs: return RegExps::regs();
        case Items::Fonts: return Theme::fontList();
        case Items::DatePatterns: return DateUtil::dateFormatList();
        default: break;
    }
    ArrayList list;
    // Turns the pair around into the named fields of an item: the first entry of `HAlign` becomes
    // label "居左" with value "left".
    for (const auto& [value, label] : itemTable(items))
        list.addItem(Record{{"label", label}, {"value", value}});
    return list;
}

// ---- The tables

struct FlagLine {
    // The text is held by pointer and not copied, so it must outlive the static table. String
    // literals do.
    const char* name;
    // Counts only when neither a named entry, nor the `only` mode, nor a positional value settles
    // the flag.
    bool byDefault;
};

/// A row whose `flag` is this one is always given.
constexpr const char* kNoFlag = "";

// One row, written in the tables as a braced list, so the order of the fields matters. After the
// items come three strings that are easy to mix up: flag, group, unless. A row that needs a group
// but no special flag writes `nullptr` first, as in `I::LabelSide, nullptr, "外观"`.
struct RowLine {
    // Becomes `valueField` in the arguments and, when `flag` is null, also names the guarding
    // flag.
    const char* key;
    /// Null for a row without a caption.
    const char* label;
    Editor editor;
    // Laid over the standard settings of the editor; where a key occurs twice, the later entry
    // wins.
    Settings settings = {};
    // Read for `Editor::Choice` and ignored for the other editors.
    Items items = Items::None;
    /// The flag that guards the row; null for the flag named like the key.
    const char* flag = nullptr;
    /// The row's own group, for a builder that gives each row its group.
    const char* group = nullptr;
    /// A flag that, when set, leaves the row out.
    const char* unless = nullptr;
};

// What one builder needs. Members are given in braces in this order, and the last two may be left
// off.
struct BuilderTable {
    // The order is part of how callers use a builder, since positional flags are matched by index.
    // Inserting a name in the middle shifts the meaning of the values after it; appending leaves
    // the existing positions alone.
    std::vector<FlagLine> flags;
    // The order of the output, independent of the flags: in the basic table `complex` is the flag
    // at index 4 but the thirteenth row.
    std::vector<RowLine> rows;
    /// Stamped on every row that has no group of its own; null for none.
    const char* group = nullptr;
    /// The flag that may be a ready row, given in place of the row that it guards.
    const char* takesRow = nullptr;
};

/// Flag names in their order, each run with one default.
std::vector<FlagLine> flags(std::initializer_list<std::pair<std::initializer_list<const char*>, bool>> runs) {
    // Positions run on across the runs: `{{"a", "b"}, true}, {{"c"}, false}` gives a at 0 and b at
    // 1, both on, and c at 2, off. A table therefore starts a new run wherever the default
    // changes, and may return to an earlier default, as the icon table does.
    std::vector<FlagLine> lines;
    for (const auto& [names, byDefault] : runs) {
        for (const char* name : names) lines.push_back({name, byDefault});
    }
    return lines;
}

// The same settings as `wideUpTo(10000)`. No minimum is passed, so the lower limit is left to the
// editor.
const Settings kWide{{"dropListEnabled", false}, {"maximum", 10000}};
// For values from 0 to 1 in steps of 0.1, with both ends given.
const Settings kAlpha{{"stepSize", 0.1}, {"minimum", 0}, {"maximum", 1}};
// Like `kAlpha` but without a `minimum`, so these rows leave the lower end to the editor.
const Settings kFraction{{"maximum", 1}, {"stepSize", 0.1}};
// Sets one argument and keeps the standard text settings, including `border` false.
const Settings kNoTip{{"oftenValidateAbled", false}};

// Sets the upper limit only; step, minimum and the drop list are left to the editor. Use
// `wideUpTo` or `listUpTo` where the drop list must be settled either way.
Settings upTo(double maximum) {
    return {{"maximum", maximum}};
}

// Turns the drop list off, as the tables do for ranges of up to 20000.
Settings wideUpTo(double maximum) {
    return {{"dropListEnabled", false}, {"maximum", maximum}};
}

// The counterpart of `wideUpTo` with the drop list on. Two rows of the data viewer use it.
Settings listUpTo(double maximum) {
    return {{"dropListEnabled", true}, {"maximum", maximum}};
}

// For rows whose value is itself a limit or a step of a number editor, so that the row's own range
// does not narrow what can be entered. The fine step admits values such as 0.0001.
Settings anyNumber() {
    return {{"stepSize", 0.0001},
            {"minimum", MathUtil::minNumber},
            {"maximum", MathUtil::maxNumber},
            {"dropListEnabled", false}};
}

// The full set of arguments for a path field, needed because `Editor::Browse` has no standard
// settings. It sets `editable` to true, where `Scan` reports false when nothing is set, and gives
// no width.
Settings pathSettings() {
    return {{"editable", true},
            {"backgroundColor", UIProperties::backColor},
            {"border", false},
            {"fontColor", UIProperties::fntColor},
            {"fontSize", UIProperties::fntSize},
            {"oftenValidateAbled", false}};
}

// Takes the first list by value and appends to that copy, so the caller's list is unchanged. A key
// in both stays twice in the result, and the one from `more` wins when `makeRow` sets them in
// order.
Settings plus(Settings settings, const Settings& more) {
    settings.insert(settings.end(), more.begin(), more.end());
    return settings;
}

using E = Editor;
using I = Items;

// The `click` flag guards three rows: its own and the two print events. `value` is the `takesRow`
// flag, so a caller can pass a finished row under that name; it then stands between `height` and
// `valueType`. The own `value` row shows an override: the text settings say `border` false, and
// the row turns it to true.
const BuilderTable& basicTable() {
    static const BuilderTable table{
        flags({{{"x", "y", "width", "height", "complex", "value", "valueField", "enabled", "visible", "reg",
                 "printVisible", "required", "validateTip", "click", "change", "title", "titleColor"},
                true},
               {{"printPageWidth", "printPageHeight", "valueType"}, false}}),
        {
            {"x", "X", E::Number, kWide},
            {"y", "Y", E::Number, kWide},
            {"width", "宽", E::Number, kWide},
            {"height", "高", E::Number, kWide},
            {"value", "值", E::Text, {{"border", true}, {"oftenValidateAbled", false}}},
            {"valueType", "值类型", E::Choice, {}, I::ValueTypes},
            {"valueField",
             "绑定",
             E::FieldChoice,
             {{"allowNull", true},
              {"nullItemLabel", ""},
              {"itemLabelField", "chineseName"},
              {"itemValueField", "name"}}},
            {"title", "标题", E::Text},
            {"reg", "正则", E::Choice, {{"allowNull", true}}, I::Regs},
            {"validateTip", "验证提示", E::Text},
            {"click", "单击", E::Text},
            {"change", "值改变", E::Text},
            {"complex", "复合组件", E::Switch},
            {"enabled", "可用", E::Switch},
            {"visible", "可见", E::Switch},
            {"printVisible", "打印可见", E::Switch},
            {"printPageWidth", "打印页宽", E::Number, kWide},
            {"printPageHeight", "打印页高", E::Number, kWide},
            {"beginPrintEvent", "打印开始", E::Text, {}, I::None, "click"},
            {"endPrintEvent", "打印结束", E::Text, {}, I::None, "click"},
            {"required", "必填", E::Switch},
            {"titleColor", "标题颜色", E::Colour},
        },
        "基本属性",
        "value"};
    return table;
}

// Flags and rows are ordered differently here: `backgroundColor` is the flag at index 1 but the
// seventh row. Positional callers must follow the flag list.
const BuilderTable& skinTable() {
    static const BuilderTable table{
        flags({{{"background", "backgroundColor", "backgroundAlpha", "border", "borderColor", "borderAlpha",
                 "borderSize", "cornerRadius", "mouseOverColor", "mouseOverAlpha"},
                true}}),
        {
            {"background", "背景", E::Switch},
            {"border", "边框", E::Switch},
            {"borderAlpha", "边框透明度", E::Number, kAlpha},
            {"borderSize", "边框厚度", E::Number, upTo(50)},
            {"cornerRadius", "边框圆角", E::Number, upTo(50)},
            {"backgroundAlpha", "背景透明度", E::Number, kAlpha},
            {"backgroundColor", "背景色", E::Colour},
            {"borderColor", "边框色", E::Colour},
            {"mouseOverColor", "经过颜色", E::Colour},
            {"mouseOverAlpha", "经过透明度", E::Number, kAlpha},
        },
        "外观"};
    return table;
}

// The flags all default to on, so a caller narrows the list with `without` or `only`. `fontSize`
// is held between 8 and 130, and `decimalDigits` to whole steps from 0 to 10.
const BuilderTable& textTable() {
    static const BuilderTable table{
        flags({{{"fontFamily",
                 "fontSize",
                 "fontColor",
                 "fontAlpha",
                 "editable",
                 "horizontalAlign",
                 "multiline",
                 "wordWrap",
                 "bold",
                 "italic",
                 "underline",
                 "leading",
                 "restrict",
                 "leftMargin",
                 "rightMargin",
                 "maxChars",
                 "selectable",
                 "oftenValidateAbled",
                 "isHtmlText",
                 "verticalAlign",
                 "displayAsPassword",
                 "mouseOverFontColor",
                 "mouseOverFontAlpha",
                 "decimalDigits"},
                true}}),
        {
            {"fontFamily", "字体", E::Choice, {}, I::Fonts},
            {"fontSize", "字号", E::Number, {{"minimum", 8}, {"maximum", 130}}},
            {"fontAlpha", "字体透明度", E::Number, kAlpha},
            {"horizontalAlign", "水平对齐", E::Choice, {}, I::HAlign},
            {"verticalAlign", "垂直对齐", E::Choice, {}, I::VAlign},
            {"fontColor", "字体颜色", E::Colour},
            {"multiline", "多行", E::Switch},
            {"wordWrap", "自动换行", E::Switch},
            {"bold", "粗体", E::Switch},
            {"italic", "斜体", E::Switch},
            {"editable", "编辑", E::Switch},
            {"underline", "下划线", E::Switch},
            {"leading", "行间距", E::Number, upTo(100)},
            {"leftMargin", "左边距", E::Number, upTo(50)},
            {"rightMargin", "右边距", E::Number, upTo(50)},
            {"restrict", "限制字符集", E::Text},
            {"maxChars", "最大字符数", E::Number, kWide},
            {"oftenValidateAbled", "实时验证", E::Switch},
            {"selectable", "是否可选", E::Switch},
            {"isHtmlText", "html文本", E::Switch},
            {"displayAsPassword", "密码形式", E::Switch},
            {"mouseOverFontColor", "经过字体色", E::Colour},
            {"mouseOverFontAlpha", "经过透明度", E::Number, kAlpha},
            {"decimalDigits", "小数位数", E::Number, {{"stepSize", 1}, {"minimum", 0}, {"maximum", 10}}},
        },
        "文本"};
    return table;
}

// Only the four margins are on by default; the alignment, gap, grid and fill rows must be asked
// for. `without({"left"})` gives `top`, `bottom` and `right`, while `with("gap", true)` on default
// flags adds the gap after the four margins.
const BuilderTable& layOutTable() {
    static const BuilderTable table{
        flags({{{"top", "bottom", "left", "right"}, true},
               {{"verticalAlign", "horizontalAlign", "gap", "orientation", "gridVGap", "gridHGap",
                 "gridWidth", "gridHeight", "gridVerticalAlign", "gridHorizontalAlign", "fillMode"},
                false}}),
        {
            {"top", "上边距", E::Number, upTo(300)},
            {"bottom", "下边距", E::Number, upTo(300)},
            {"left", "左边距", E::Number, upTo(300)},
            {"right", "右边距", E::Number, upTo(300)},
            {"verticalAlign", "垂直对齐", E::Choice, {}, I::VAlign},
            {"horizontalAlign", "水平对齐", E::Choice, {}, I::HAlign},
            {"gap", "间距", E::Number, upTo(200)},
            {"orientation", "布局", E::Choice, {}, I::Orientation},
            {"gridVGap", "垂直间距", E::Number, upTo(200)},
            {"gridHGap", "水平间距", E::Number, upTo(200)},
            {"gridWidth", "单元格宽", E::Number, upTo(400)},
            {"gridHeight", "单元格高", E::Number, upTo(400)},
            {"gridVerticalAlign", "单元格垂直对齐", E::Choice, {}, I::CellVAlign},
            {"gridHorizontalAlign", "单元格水平对齐", E::Choice, {}, I::CellHAlign},
            {"fillMode", "填充模式", E::Choice, {}, I::FillModes},
        },
        "布局"};
    return table;
}

const BuilderTable& selectedNumTable() {
    static const BuilderTable table{flags({{{"minSelected", "maxSelected"}, true}}),
                                    {
                                        {"minSelected", "最小个数", E::Number, upTo(50)},
                                        {"maxSelected", "最大个数", E::Number, upTo(200)},
                                    },
                                    "选中个数"};
    return table;
}

// There is no group for the table, because its rows belong to three different ones. A row added
// here without a group would carry no `propertiesGroup`.
const BuilderTable& checkBoxAndRadioButtonTable() {
    static const BuilderTable table{
        flags({{{"labelDirection", "label"}, true}, {{"chineseMode", "allowNull"}, false}}),
        {
            {"labelDirection", "标签方位", E::Choice, {}, I::LabelSide, nullptr, "外观"},
            {"label", "文本", E::Text, {}, I::None, nullptr, "文本"},
            {"chineseMode", "中文模式", E::Switch, {}, I::None, nullptr, "基本属性"},
            {"allowNull", "允许空", E::Switch, {}, I::None, nullptr, "基本属性"},
        }};
    return table;
}

// `loadFunction` and `loadChildren` share a caption and exclude each other: `loadChildren` is
// given only when its own flag is on and `loadFunction` is off. With both on, the `loadFunction`
// row alone appears. The `itemRenderer` row has neither caption nor class path, but still gets the
// group.
const BuilderTable& dataProviderPropertiesTable() {
    static const BuilderTable table{
        flags({{{"dataProvider", "itemValueField", "itemLabelField", "itemIconField", "itemNumber",
                 "defaultSelectedIndex", "defaultText"},
                true},
               {{"itemRenderer", "allowNull", "loadFunction", "loadChildren"}, false}}),
        {
            {"dataProvider", "数据源", E::Json},
            {"loadFunction", "加载方法", E::Text},
            {"loadChildren", "加载方法", E::Text, {}, I::None, nullptr, nullptr, "loadFunction"},
            {"itemValueField", "值属性名", E::Text},
            {"itemLabelField", "文本属性名", E::Text},
            {"itemIconField", "图标", E::Text},
            {"itemNumber", "选项个数", E::Number, upTo(100)},
            {"defaultSelectedIndex", "默认项位置", E::Number, {{"minimum", -1}, {"maximum", 500}}},
            {"defaultText", "默认文本", E::Text},
            {"allowNull", "允许空选", E::Switch},
            {"itemRenderer", nullptr, E::None},
        },
        "数据源"};
    return table;
}

// The keys `maximum`, `minimum` and `stepSize` name the properties being edited, while the same
// names inside `anyNumber()` configure the editors of those rows. The two must not be confused
// when a range is changed.
const BuilderTable& numericStepperPropertiesTable() {
    static const BuilderTable table{
        flags({{{"dropListEnabled", "maximum", "minimum", "stepSize", "unit"}, true}}),
        {
            {"dropListEnabled", "下拉表形式", E::Switch},
            {"maximum", "最大值", E::Number, anyNumber()},
            {"minimum", "最小值", E::Number, anyNumber()},
            {"stepSize", "步长", E::Number, anyNumber()},
            {"unit", "单位", E::Text},
        },
        "文本"};
    return table;
}

const BuilderTable& appTable() {
    static const BuilderTable table{flags({{{"mainMenu", "mainMenuStyle"}, true}}),
                                    {
                                        {"mainMenu", "主菜单", E::Text},
                                        {"mainMenuStyle", "主菜单样式", E::Text},
                                    },
                                    "应用属性"};
    return table;
}

// Both rows keep the text box arguments and add `oftenValidateAbled` false.
const BuilderTable& switchTable() {
    static const BuilderTable table{flags({{{"trueLabel", "falseLabel"}, true}}),
                                    {
                                        {"trueLabel", "true标签", E::Text, kNoTip},
                                        {"falseLabel", "false标签", E::Text, kNoTip},
                                    },
                                    "文本"};
    return table;
}

const BuilderTable& textInputPropertiesTable() {
    static const BuilderTable table{flags({{{"signStyle"}, true}}),
                                    {{"signStyle", "签名样式", E::Switch, {}, I::None, nullptr, "外观"}}};
    return table;
}

// `wayOfGetValue` is off by default and stands in a run of its own so that it keeps position 0. It
// has no group and neither has the table, so its Record carries no `propertiesGroup`; the other
// rows do.
const BuilderTable& comboBoxAndNumericStepperTable() {
    static const BuilderTable table{
        flags({{{"wayOfGetValue"}, false},
               {{"buttonColor", "buttonAlpha", "dropListEnabled", "popUpWidth"}, true}}),
        {
            {"wayOfGetValue", "取值方式", E::Choice, {}, I::ValueSource},
            {"buttonColor", "按钮颜色", E::Colour, {}, I::None, nullptr, "外观"},
            {"buttonAlpha", "按钮透明度", E::Number, kAlpha, I::None, nullptr, "外观"},
            {"dropListEnabled", "下拉列表", E::Switch, {}, I::None, nullptr, "外观"},
            {"popUpWidth", "选择框宽度", E::Number, upTo(300), I::None, nullptr, "外观"},
        }};
    return table;
}

// `level` is the one row off by default and the one that goes to the data group; it accepts 1 to
// 10. The others describe the look and name their group themselves.
const BuilderTable& cascadeTable() {
    static const BuilderTable table{
        flags({{{"rowHeight", "labelWidth", "comboBoxWidth", "horizontalGap", "verticalGap", "comboBoxAlpha"},
                true},
               {{"level"}, false}}),
        {
            {"rowHeight", "行高", E::Number, upTo(200), I::None, nullptr, "外观"},
            {"labelWidth", "标签宽度", E::Number, upTo(300), I::None, nullptr, "外观"},
            {"comboBoxWidth", "单选框宽度", E::Number, upTo(300), I::None, nullptr, "外观"},
            {"horizontalGap", "水平间距", E::Number, upTo(300), I::None, nullptr, "外观"},
            {"verticalGap", "垂直间距", E::Number, upTo(400), I::None, nullptr, "外观"},
            {"comboBoxAlpha", "组件透明度", E::Number, kAlpha, I::None, nullptr, "外观"},
            {"level", "级别", E::Number, {{"minimum", 1}, {"maximum", 10}}, I::None, nullptr, "数据源"},
        }};
    return table;
}

// The `iconVisible` row edits that property of the component. It is separate from the
// `iconVisible` argument that `standardSettings` sets to false for the two date editors in
// `minDate` and `maxDate`.
const BuilderTable& dateFieldPropertiesTable() {
    static const BuilderTable table{
        flags({{{"formatString", "minDate", "maxDate", "isShowTodayDate", "iconVisible"}, true}}),
        {
            {"formatString", "日期格式", E::Choice, {}, I::DatePatterns},
            {"minDate", "起始日期", E::Date},
            {"maxDate", "截止日期", E::Date},
            {"isShowTodayDate", "显示今天", E::Switch},
            {"iconVisible", "显示图标", E::Switch},
        },
        "文本"};
    return table;
}

// Each row names the same group itself, with the same result as a group on the table. `lineWeight`
// passes no range, so its limits are left to the number editor.
const BuilderTable& linePropertiesTable() {
    static const BuilderTable table{
        flags({{{"lineColor", "lineWeight", "lineAlpha", "direction"}, true}}),
        {
            {"lineColor", "线条颜色", E::Colour, {}, I::None, nullptr, "外观"},
            {"lineWeight", "线条粗细", E::Number, {}, I::None, nullptr, "外观"},
            {"lineAlpha", "线条透明度", E::Number, kFraction, I::None, nullptr, "外观"},
            {"direction", "线条方向", E::Choice, {}, I::LineDirection, nullptr, "外观"},
        }};
    return table;
}

// `id` and `arrowOutsId` are in the result although they have no editor: each is a Record with its
// key in the arguments and the group. Code that walks the rows must cope with a missing `label`
// and `classPath`.
const BuilderTable& workFlowNodeTable() {
    static const BuilderTable table{
        flags({{{"id", "afterServerAction", "afterClientAction", "arrowOutsId"}, true}}),
        {
            {"id", nullptr, E::None},
            {"afterServerAction", "后台方法", E::Text},
            {"afterClientAction", "前台方法", E::Text},
            {"arrowOutsId", nullptr, E::None},
        },
        "流程属性"};
    return table;
}

// The field choice has just its standard settings here, without the null item and field names that
// the `valueField` row of the basic table adds.
const BuilderTable& workFlowSelectNodeTable() {
    static const BuilderTable table{
        flags({{{"resultField"}, true}}), {{"resultField", "结果字段", E::FieldChoice}}, "流程属性"};
    return table;
}

// `condition` is a text box whose standard `border` is removed, so its arguments hold no `border`
// key at all, which differs from passing false. The three rows without an editor carry just their
// key and the group.
const BuilderTable& workFlowArrowTable() {
    static const BuilderTable table{
        flags({{{"id", "condition", "endComponentId", "arrowColor", "labelXY"}, true}}),
        {
            {"id", nullptr, E::None},
            {"labelXY", nullptr, E::None},
            {"condition", "条件", E::Text, {{"border", kLeaveOut}}},
            {"endComponentId", nullptr, E::None},
            {"arrowColor", "连接线颜色", E::Colour},
        },
        "流程属性"};
    return table;
}

// These keys include properties of `Scan`, such as `buttonClick` and `editable`. `buttonLabels`
// takes captions joined by ",", so "a,b" stands for two buttons. As a flag, `gap` has index 6 and
// `editable` comes last, at 7.
const BuilderTable& scanTable() {
    static const BuilderTable table{flags({{{"labelWidth", "buttonClick", "buttonLabels", "buttonGap",
                                             "buttonWidth", "labelName", "gap", "editable"},
                                            true}}),
                                    {
                                        {"labelWidth", "标签宽", E::Number, kWide},
                                        {"labelName", "标签值", E::Text},
                                        {"buttonLabels", "按钮标签", E::Text, kNoTip},
                                        {"buttonClick", "点击方法", E::Text},
                                        {"buttonGap", "按钮间隔", E::Number, upTo(20)},
                                        {"buttonWidth", "按钮宽", E::Number, kWide},
                                        {"gap", "输入框间隔", E::Number, upTo(20)},
                                        {"editable", "编辑", E::Switch},
                                    },
                                    "浏览属性"};
    return table;
}

// `executor` is a choice without items, so its arguments have no `dataProvider` and the entries
// must come from elsewhere. `viewPath` has no width, unlike the row of the same key in the
// workflow table.
const BuilderTable& workFlowTaskNodeTable() {
    static const BuilderTable table{flags({{{"executor", "editPropertyList", "viewPath", "effectTime",
                                             "autoSubmit", "needVerifyPassword2", "requestToReview"},
                                            true}}),
                                    {
                                        {"executor", "执行人", E::Choice},
                                        {"editPropertyList", "可编辑属性", E::Button},
                                        {"viewPath", "表单路径", E::Browse, pathSettings()},
                                        {"effectTime", "有效期", E::Number},
                                        {"autoSubmit", "自动提交", E::Switch},
                                        {"needVerifyPassword2", "密码验证", E::Switch},
                                        {"requestToReview", "请求审核", E::Switch},
                                    },
                                    "流程属性"};
    return table;
}

// Adds a width of 220 to the shared path settings, which have none. The flags begin with
// `resultField` while the rows begin with `executorList`, so a positional list follows the former
// order.
const BuilderTable& workFlowTable() {
    static const BuilderTable table{
        flags({{{"resultField", "viewPath", "executorList"}, true}}),
        {
            {"executorList", "执行人列表", E::Button},
            {"viewPath", "表单路径", E::Browse, plus(pathSettings(), {{"width", 220}})},
            {"resultField", "结果字段", E::FieldChoice},
        },
        "流程属性"};
    return table;
}

// The volume runs from 0 to 1 in steps of 0.1. The buffer time is limited to 1 to 60 in whole
// steps.
const BuilderTable& mediaTable() {
    static const BuilderTable table{
        flags({{{"volume", "muted", "loop", "autoPlay", "bufferTime"}, true}}),
        {
            {"volume", "音量", E::Number, kAlpha},
            {"muted", "静音", E::Switch},
            {"loop", "循环播放", E::Switch},
            {"autoPlay", "自动播放", E::Switch},
            {"bufferTime", "缓冲时间(秒)", E::Number, {{"minimum", 1}, {"maximum", 60}, {"stepSize", 1}}},
        },
        "媒体属性"};
    return table;
}

// The flags change default twice, on, off, on, because the two selected-border flags follow the
// two optional colours in position; merging the runs would move their indexes. The path row lists
// its arguments in full, as its editor has none. It leaves `editable` out, for which `Scan`
// reports false, and names the same button caption that `Scan` falls back on.
const BuilderTable& iconTable() {
    static const BuilderTable table{
        flags({{{"icon", "autoSelectMode", "direction", "selected", "iconFillMode", "checkColor", "needCheck",
                 "selectedColor", "selectedAlpha", "selectedFontColor", "iconVerticalAlign",
                 "iconHorizontalAlign", "selectedChange", "targetColor"},
                true},
               {{"mouseOverTargetColor", "selectedTargetColor"}, false},
               {{"selectedBorderColor", "selectedBorderAlpha"}, true}}),
        {
            {"icon",
             "图标路径",
             E::Browse,
             {{"buttonLabels", "浏览"},
              {"width", 220},
              {"backgroundColor", UIProperties::backColor},
              {"border", false},
              {"fontColor", 0},
              {"fontSize", UIProperties::fntSize}}},
            {"autoSelectMode", "选择模式", E::Choice, {}, I::AutoSelect},
            {"direction", "方向", E::Choice, {}, I::IconDirection},
            {"iconFillMode", "填充模式", E::Choice, {}, I::IconFillModes},
            {"needCheck", "需要对号", E::Switch},
            {"selected", "是否选中", E::Switch},
            {"checkColor", "对号颜色", E::Colour},
            {"selectedColor", "选中背景色", E::Colour},
            {"selectedAlpha", "选中透明度", E::Number, kFraction},
            {"selectedBorderColor", "选中边框色", E::Colour},
            {"selectedBorderAlpha", "选中边框透明", E::Number, kFraction},
            {"selectedFontColor", "选中字体色", E::Colour},
            {"iconVerticalAlign", "垂直对齐", E::Choice, {}, I::IconVAlign},
            {"iconHorizontalAlign", "水平对齐", E::Choice, {}, I::IconHAlign},
            {"selectedChange", "状态改变", E::Text},
            {"targetColor", "图标颜色", E::Colour},
            {"mouseOverTargetColor", "经过图标颜色", E::Colour},
            {"selectedTargetColor", "选中图标颜色", E::Colour},
        },
        "图标属性"};
    return table;
}

// Uses the same group name as the basic table, so rows of both builders carry equal
// `propertiesGroup` values.
const BuilderTable& imageReaderTable() {
    static const BuilderTable table{flags({{{"buttonHeight", "buttonWidth", "buttons"}, true}}),
                                    {
                                        {"buttonHeight", "按钮高度", E::Number, kWide},
                                        {"buttonWidth", "按钮宽度", E::Number, kWide},
                                        {"buttons", "按钮", E::Button},
                                    },
                                    "基本属性"};
    return table;
}

/// The keys of one scroll axis.
struct AxisKeys {
    // Filled by position and unpacked by position in `axisTable`, so the order here, in the
    // unpacking and in both callers must agree. The members are all of one type, so a swap
    // compiles without complaint.
    const char* line;
    const char* page;
    const char* policy;
    const char* position;
    const char* acceleration;
    const char* offRoll;
};

/// The twin builders of the two scroll axes.
BuilderTable axisTable(const AxisKeys& keys, const char* group) {
    // The references point into a temporary of the caller. That is enough, because the table
    // copies the pointers and the literals behind them outlive it.
    const auto& [line, page, policy, position, acceleration, offRoll] = keys;
    // The six keys serve both as flag names and as row keys, in the same order, so position and
    // row agree here. Captions are shared by both axes; the group tells them apart.
    return {flags({{{line, page, policy, position, acceleration, offRoll}, true}}),
            {
                {line, "箭头滚动量", E::Number, wideUpTo(1000)},
                {page, "滑道滚动量", E::Number, wideUpTo(20000)},
                {policy, "滚动条样式", E::Choice, {}, I::ScrollPolicy},
                {position, "当前位置", E::Number, wideUpTo(20000)},
                {acceleration, "滑动加速度", E::Number, {{"maximum", 10}, {"stepSize", 0.1}}},
                {offRoll, "允许滚动", E::Switch},
            },
            group};
}

// The static is filled from a call, so `axisTable` runs once for each axis and not at every build.
const BuilderTable& horizontalContainerTable() {
    static const BuilderTable table =
        axisTable({"horizontalLineScrollSize", "horizontalPageScrollSize", "horizontalScrollPolicy",
                   "horizontalScrollPosition", "horizontalAcceleration", "allowHorizontalOffRoll"},
                  "水平滚动条");
    return table;
}

const BuilderTable& verticalContainerTable() {
    static const BuilderTable table =
        axisTable({"verticalLineScrollSize", "verticalPageScrollSize", "verticalScrollPolicy",
                   "verticalScrollPosition", "verticalAcceleration", "allowVerticalOffRoll"},
                  "垂直滚动条");
    return table;
}

// Has no group, neither on the table nor on its rows, so the Records lack `propertiesGroup`; a
// caller who wants one can use `setPropretiesGroup`.
const BuilderTable& scrollTable() {
    static const BuilderTable table{
        flags({{{"direction", "lineScrollSize", "maxScrollPosition", "minScrollPosition", "pageScrollSize",
                 "pageSize", "scrollPosition", "contentWidth", "contentHeight"},
                true}}),
        {
            {"direction", "滚动条方向", E::Choice, {}, I::ScrollDirection},
            {"lineScrollSize", "箭头滚动量", E::Number, wideUpTo(1000)},
            {"maxScrollPosition", "滚动最大值", E::Number, wideUpTo(20000)},
            {"minScrollPosition", "滚动最小值", E::Number, wideUpTo(20000)},
            {"pageScrollSize", "滑道滚动量", E::Number, wideUpTo(20000)},
            {"pageSize", "一页行数", E::Number, wideUpTo(20000)},
            {"scrollPosition", "当前位置", E::Number, wideUpTo(20000)},
            {"contentWidth", "容器宽度", E::Number, wideUpTo(20000)},
            {"contentHeight", "容器高度", E::Number, wideUpTo(20000)},
        }};
    return table;
}

// `type` is off by default. `startValueField` and `endValueField` guard no row in this table but
// hold the indexes 10 and 11, so `labelWidth` is at 12; taking them out would shift the positional
// values after them. The four limits have no class path, only the text box arguments.
const BuilderTable& betweenTable() {
    static const BuilderTable table{
        flags({{{"type"}, false},
               {{"startLabel", "endLabel", "startMin", "startMax", "endMin", "endMax", "needButtonIcon",
                 "dateFormatString", "numStepSize", "startValueField", "endValueField", "labelWidth",
                 "validateDoubleComponent"},
                true}}),
        {
            {"type", "区间类型", E::Choice, {}, I::RangeType},
            {"startLabel", "起始标签", E::Text},
            {"endLabel", "结束标签", E::Text},
            {"startMin", "起始最小值", E::Bare},
            {"startMax", "起始最大值", E::Bare},
            {"endMin", "结束最小值", E::Bare},
            {"endMax", "结束最大值", E::Bare},
            {"dateFormatString", "日期格式", E::Choice, {}, I::DatePatterns},
            {"numStepSize", "数值步长", E::Number, upTo(100)},
            {"needButtonIcon", "右侧图标", E::Switch},
            {"labelWidth", "标签宽度", E::Number, upTo(100)},
            {"validateDoubleComponent", "验证双组件", E::Switch},
        },
        "区间属性"};
    return table;
}

/// A row of the data viewer: a switch unless told otherwise, given without a flag.
RowLine viewRow(const char* key, const char* label, Editor editor = E::Switch, Settings settings = {},
                Items items = I::None) {
    // `kNoFlag` makes the row independent of the caller's flags: even `only({})` keeps it. The
    // group is left null, so the row gets the group of the table.
    return {key, label, editor, std::move(settings), items, kNoFlag};
}

RowLine headRow(const char* key, const char* label, Editor editor = E::Switch, Settings settings = {},
                Items items = I::None) {
    // As `viewRow`, but with its own group, which keeps `build` from stamping the table's group on
    // it.
    return {key, label, editor, std::move(settings), items, kNoFlag, "数据表头属性"};
}

// Just four rows can be switched: the two providers, on by default, and the two search forms, off
// by default. The others are given in each call. Turning `headProvider` off removes its button but
// not the other heading rows, which have no flag.
const BuilderTable& dataViewerTable() {
    // Overrides the standard `border` false of a text box with true, as the `value` row of the
    // basic table does.
    const Settings freeText{{"border", true}, {"oftenValidateAbled", false}};
    static const BuilderTable table{
        flags({{{"dataProvider", "headProvider"}, true},
               {{"showSearchFormOnTop", "showSearchAsIndexFormOnTop"}, false}}),
        {
            {"dataProvider", "数据源", E::Json},
            viewRow("multiPage", "多页显示"),
            viewRow("pageLength", "页数据量", E::Number, wideUpTo(20000)),
            viewRow("itemEditAbleField", "行编辑字段", E::Text),
            viewRow("showSelectColumn", "显示选中列"),
            viewRow("showSelectAllMenu", "显示全选"),
            viewRow("showInvertSelectAllMenu", "显示反选"),
            viewRow("showCustomHeader", "定制表头"),
            viewRow("showSelectHeader", "选择表头"),
            viewRow("dataGridSelectedField", "选择列名称", E::Text),
            viewRow("showOperationColumn", "显示操作列"),
            viewRow("operationLabel", "操作列文本", E::Text, freeText),
            viewRow("operationColumnWidth", "操作列宽度", E::Number, listUpTo(100000)),
            viewRow("createOperationLabelFunction", "创建操作文本", E::Text, freeText),
            viewRow("showMoveColumn", "显示移动列"),
            viewRow("popupWindowMode", "按钮式菜单"),
            viewRow("showMenuOnTop", "上方显示菜单"),
            viewRow("showAddFormOnTop", "新增表单"),
            {"showSearchFormOnTop", "查询表单", E::Switch},
            {"showSearchAsIndexFormOnTop", "索引表单", E::Switch},
            viewRow("showDeleteMenu", "显示删除"),
            viewRow("showAddMenu", "显示添加"),
            viewRow("showSaveMenu", "显示保存"),
            viewRow("showExportExcel", "导出Excel"),
            viewRow("showImportExcel", "导入Excel"),
            viewRow("showExportData", "导出数据"),
            viewRow("showImportData", "导入数据"),
            viewRow("dataChanged", "数据改变", E::Text),
            viewRow("showToFirstAndToLast", "首页尾页"),
            viewRow("sortable", "可排序"),
            viewRow("sortFields", "排序字段", E::Json),
            viewRow("descending", "降序排列"),
            viewRow("showFuzzySearch", "模糊检索"),
            viewRow("bottomBorder", "网格线(底)"),
            viewRow("gridLineColor", "网格颜色", E::Colour),
            viewRow("bottomBorderColor", "网格色(底)", E::Colour),
            viewRow("dataGridBorderSize", "内边框粗细", E::Number, listUpTo(20)),
            viewRow("dataGridBorderColor", "内边框颜色", E::Colour),
            viewRow("selectedLineBackgroudcolor", "选择行颜色", E::Colour),
            viewRow("mouseOverLineBackgroudcolor", "经过行颜色", E::Colour),
            viewRow("evenLineBackgroudcolor", "偶数行颜色", E::Colour),
            viewRow("oddLineBackgroudcolor", "奇数行颜色", E::Colour),
            viewRow("printGridBackground", "打印表背景"),
            viewRow("canUpdate", "更新"),
            viewRow("editable", "全局编辑"),
            viewRow("directAdd", "直接添加"),
            viewRow("limitEnabled", "权限设置"),
            viewRow("formLabelWidth", "表单标签宽", E::Number, wideUpTo(2000)),
            viewRow("menuBetweenDataGrid", "菜单距表格", E::Number, wideUpTo(2000)),
            viewRow("rowHeight", "行高", E::Number, wideUpTo(2000)),
            viewRow("pageGroupHeight", "分页高度", E::Number, wideUpTo(2000)),
            {"headProvider",
             "数据表头",
             E::Button,
             {{"fontSize", UIProperties::fntSize}},
             I::None,
             nullptr,
             "数据表头属性"},
            headRow("dataGridFieldVisible", "强显字段", E::Json, kNoTip),
            headRow("headBackgroundColor", "表头背景色", E::Colour),
            headRow("headHeight", "表头高度", E::Number, wideUpTo(2000)),
            headRow("canMoveColumn", "交换列位置"),
            headRow("canResizeColumn", "改变列宽度"),
            headRow("headFontFamily", "字体", E::Choice, {}, I::Fonts),
            headRow("headFontSize", "字号", E::Number, {{"minimum", 8}, {"maximum", 130}}),
            headRow("headFontAlpha", "字体透明度", E::Number, kAlpha),
            headRow("headTextAlign", "水平对齐", E::Choice, {}, I::HAlign),
            headRow("headFontColor", "字体颜色", E::Colour),
            headRow("headMultiline", "文本多行"),
            headRow("headWordWrap", "自动换行"),
            headRow("headSelectable", "选择文本"),
            headRow("headBold", "文本粗体"),
            headRow("headItalic", "文本斜体"),
            headRow("headLeading", "文本行间距", E::Number, upTo(100)),
            headRow("headLeftMargin", "文本左边距", E::Number, upTo(50)),
            headRow("headRightMargin", "文本右边距", E::Number, upTo(50)),
        },
        "数据视图属性"};
    return table;
}

// `searchClick` has no row here but holds position 1, so `showDataOnRefresh` is at 2. The class
// path row comes after `excelHasKuid` although its flag stands before it.
const BuilderTable& daoAbleViewerTable() {
    static const BuilderTable table{
        flags({{{"showSearchMenu", "searchClick", "showDataOnRefresh", "daoAbleClassPath", "excelHasKuid",
                 "showSearchAsIndexMenu", "useDaoExportExcel"},
                true}}),
        {
            {"showSearchMenu", "显示搜索", E::Switch},
            {"showDataOnRefresh", "刷新时显示数据", E::Switch},
            {"excelHasKuid", "导出Kuid", E::Switch},
            {"daoAbleClassPath", "持久类路径", E::Text},
            {"showSearchAsIndexMenu", "索引查询", E::Switch},
            {"useDaoExportExcel", "Dao导Excel", E::Switch},
        },
        "数据视图属性"};
    return table;
}

// ---- Building

Record makeRow(const RowLine& table) {
    // Starts from the key, then adds the layers in order. For `leading` of the text table the
    // arguments end as `valueField` "leading", the four standard number settings and `maximum`
    // 100, with the class path "NumericStepper".
    Record args{{"valueField", table.key}};
    // Must run before the row's own settings; the other way round the standard values would win,
    // and `kLeaveOut` would find nothing to remove.
    for (const auto& [key, value] : standardSettings(table.editor)) args.set(key, value);
    for (const auto& [key, value] : table.settings) {
        // This is how `kLeaveOut` works: the key is taken out of the arguments, not stored with an
        // absent value.
        if (value.isAbsent()) {
            args.remove(key);
        } else {
            args.set(key, value);
        }
    }
    // Set after the row's settings, so the items win over a `dataProvider` given there. The test
    // on the items keeps a choice without a list free of the key, instead of giving it an empty
    // list.
    if (table.editor == Editor::Choice && table.items != Items::None)
        args.set("dataProvider", itemsOf(table.items));

    Record row;
    // Without a caption the key is not written at all, so a reader can tell it from a blank
    // caption.
    if (table.label) row.set("label", table.label);
    if (const char* classPath = classPathOf(table.editor)) row.set("classPath", classPath);
    row.set("args", args);
    // The caption that a button row shows is passed as the row's value, next to the arguments and
    // not inside them.
    if (table.editor == Editor::Button) row.set("value", "设置");
    if (table.group) row.set("propertiesGroup", table.group);
    return row;
}

// Builds the rows in two passes, because a row may depend on a flag other than its own: `unless`
// and a shared guard such as `click` need the flags settled beforehand. With no row kept, the
// result is an empty list.
ArrayList build(const BuilderTable& table, const Flags& given) {
    QHash<QString, Value> flagValues;
    for (int at = 0; at < std::ssize(table.flags); ++at) {
        const FlagLine& flag = table.flags[at];
        // `at` is the index over all runs of flags, which is what a positional list refers to.
        flagValues.insert(flag.name, given.resolve(flag.name, at, flag.byDefault));
    }

    ArrayList rows;
    // Collects the rows that take the table's group. The stamp at the end is written through this
    // list, so it relies on both lists holding the same Records and not copies.
    const ArrayList stamped;
    for (const RowLine& row : table.rows) {
        const QString flagName = row.flag ? row.flag : row.key;
        // A guard must be listed among the table's flags. A name that is not there yields a
        // default-built `Value`, and no default from the table applies.
        const Value flag = flagName.isEmpty() ? Value(true) : flagValues.value(flagName);
        // Comes before the other checks, so a row that is excluded this way stays out even when
        // its own flag is on.
        if (row.unless && flagValues.value(row.unless).toBool()) continue;
        // Must precede the test for true or false: here the flag is the row. The Record is taken
        // as it is, without `makeRow`, and is stamped too, so a group that it brought is replaced
        // by the table's. A plain true or false falls through and is handled like other flags.
        if (table.takesRow && flagName == table.takesRow && flag.isRecord()) {
            rows.addItem(flag);
            stamped.addItem(flag);
            continue;
        }
        if (!flag.toBool()) continue;
        const Record made = makeRow(row);
        rows.addItem(made);
        // Rows with their own group must be kept out, since `setPropretiesGroup` overwrites
        // without looking at what is there.
        if (!row.group) stamped.addItem(made);
    }
    if (table.group) UIProperties::setPropretiesGroup(stamped, table.group);
    return rows;
}

}  // namespace

// Replaces the group of every row in the list, including one that was set before; an empty list is
// left as it is. `build` uses it for the table's group, so the key must match the one that
// `makeRow` writes.
void UIProperties::setPropretiesGroup(const ArrayList& arr, const QString& groupName) {
    for (const Value& row : arr) row.set("propertiesGroup", groupName);
}

// Defines one public builder as a call of `build` on its table. A new builder takes three things:
// a table function, a line below and a declaration in `UIProperties`. The table is named without
// parentheses, as the macro adds the call.
#define KELO_BUILDER(name, table)                      \
    ArrayList UIProperties::name(const Flags& flags) { \
        return build(table(), flags);                  \
    }

// The first argument is the public name and the second the table function. `Switch` has a capital
// because `switch` is a keyword and cannot name a method.
KELO_BUILDER(basic, basicTable)
KELO_BUILDER(skin, skinTable)
KELO_BUILDER(text, textTable)
KELO_BUILDER(layOut, layOutTable)
KELO_BUILDER(selectedNum, selectedNumTable)
KELO_BUILDER(checkBoxAndRadioButton, checkBoxAndRadioButtonTable)
KELO_BUILDER(dataProviderProperties, dataProviderPropertiesTable)
KELO_BUILDER(numericStepperProperties, numericStepperPropertiesTable)
KELO_BUILDER(textInputProperties, textInputPropertiesTable)
KELO_BUILDER(scan, scanTable)
KELO_BUILDER(media, mediaTable)
KELO_BUILDER(icon, iconTable)
KELO_BUILDER(horizontalContainer, horizontalContainerTable)
KELO_BUILDER(verticalContainer, verticalContainerTable)
KELO_BUILDER(app, appTable)
KELO_BUILDER(Switch, switchTable)
KELO_BUILDER(comboBoxAndNumericStepper, comboBoxAndNumericStepperTable)
KELO_BUILDER(cascade, cascadeTable)
KELO_BUILDER(dateFieldProperties, dateFieldPropertiesTable)
KELO_BUILDER(lineProperties, linePropertiesTable)
KELO_BUILDER(workFlowNode, workFlowNodeTable)
KELO_BUILDER(workFlowSelectNode, workFlowSelectNodeTable)
KELO_BUILDER(workFlowArrow, workFlowArrowTable)
KELO_BUILDER(workFlowTaskNode, workFlowTaskNodeTable)
KELO_BUILDER(workFlow, workFlowTable)
KELO_BUILDER(imageReader, imageReaderTable)
KELO_BUILDER(scroll, scrollTable)
KELO_BUILDER(between, betweenTable)
KELO_BUILDER(dataViewer, dataViewerTable)
KELO_BUILDER(daoAbleViewer, daoAbleViewerTable)

#undef KELO_BUILDER

}  // namespace kelo
