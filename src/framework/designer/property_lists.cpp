#include "framework/designer/property_lists.h"

#include <QHash>
#include <functional>
#include <optional>

#include "framework/component/check_box.h"
#include "framework/component/check_box_group.h"
#include "framework/component/container.h"
#include "framework/component/h_group.h"
#include "framework/component/icon.h"
#include "framework/component/image.h"
#include "framework/component/label.h"
#include "framework/component/link_button.h"
#include "framework/component/menu_icon.h"
#include "framework/component/numeric_stepper.h"
#include "framework/component/radio_button.h"
#include "framework/component/radio_button_group.h"
#include "framework/component/slider/slider.h"
#include "framework/component/table.h"
#include "framework/component/text.h"
#include "framework/component/text_area.h"
#include "framework/component/text_input.h"
#include "framework/component/v_group.h"
#include "framework/component/videoplayer/video_player.h"
#include "framework/designer/scan.h"
#include "framework/designer/ui_properties.h"
#include "framework/reflect/reflect.h"

namespace kelo {
namespace {

using P = UIProperties;
using Rows = std::function<ArrayList(const UIComponent&)>;

constexpr const char* kFileChooser = "kelo.framework.file.AFile";

ArrayList pictureExtensions() {
    return ArrayList(Array{"jpg", "jpeg", "png", "gif"});
}

ArrayList join(std::initializer_list<ArrayList> lists) {
    ArrayList all;
    for (const ArrayList& list : lists) all.addAll(list);
    return all;
}

int indexOfKey(const ArrayList& rows, const QString& key) {
    for (int at = 0; at < rows.length(); ++at) {
        if (rows.getItemAt(at)["args"]["valueField"] == key) return at;
    }
    return -1;
}

/// Gives the row of `key` another editor, in the same place and group.
void changeEditor(const ArrayList& rows, const QString& key, const QString& classPath, const Record& args) {
    const int at = indexOfKey(rows, key);
    if (at < 0) return;
    const Value row = rows.getItemAt(at);
    args.set("valueField", key);
    row.set("classPath", classPath);
    row.set("args", args);
}

/// The value row of a component whose value is a path: a browse field.
void browseValue(const ArrayList& rows, const ArrayList& extensions) {
    changeEditor(rows, "value", "Scan",
                 {{"valueField", "value"},
                  {"buttonLabels", "浏览"},
                  {"fontColor", 0},
                  {"buttonClick", PropertyLists::browseFor(extensions)}});
}

void browseIcon(const ArrayList& rows) {
    const int at = indexOfKey(rows, "icon");
    if (at >= 0) rows.getItemAt(at)["args"].set("buttonClick", PropertyLists::browseFor(pictureExtensions()));
}

ArrayList componentRows(const UIComponent&) {
    return join({P::basic(), P::skin()});
}

ArrayList textRows(const UIComponent& component) {
    return join({componentRows(component), P::text()});
}

ArrayList containerRows(const UIComponent&) {
    return join(
        {P::basic(Flags::without({"value", "valueField", "reg", "validateTip", "click", "change", "required"})
                      .with("printPageWidth")
                      .with("printPageHeight")),
         P::skin(), P::layOut(), P::verticalContainer(), P::horizontalContainer()});
}

ArrayList choiceGroupRows(const UIComponent&) {
    return join(
        {P::basic(Flags::without({"value", "reg", "click", "complex"})), P::skin(),
         P::text(Flags::only({"fontFamily", "fontSize", "fontAlpha", "fontColor"})),
         P::layOut(Flags::only({"orientation", "gridVGap", "gridHGap", "gridWidth", "gridHeight"})),
         P::dataProviderProperties(Flags::only({"dataProvider", "itemValueField", "itemLabelField"}))});
}

ArrayList labelRows(const UIComponent&) {
    return join({P::basic(Flags::without({"title", "complex", "titleColor"})), P::skin(),
                 P::text(Flags::without({"underline", "restrict", "maxChars", "oftenValidateAbled",
                                         "isHtmlText", "displayAsPassword"}))});
}

ArrayList linkButtonRows(const UIComponent&) {
    return join(
        {P::basic(
             Flags::without({"title", "reg", "validateTip", "change", "complex", "required", "titleColor"})),
         P::skin(),
         P::text(Flags::without({"horizontalAlign", "verticalAlign", "multiline", "wordWrap", "editable",
                                 "leading", "leftMargin", "rightMargin", "restrict", "maxChars",
                                 "oftenValidateAbled", "selectable", "displayAsPassword"}))});
}

ArrayList iconRows(const UIComponent&) {
    ArrayList rows =
        join({P::basic(Flags::without({"title", "reg", "validateTip", "complex", "titleColor"})), P::skin(),
              P::text(Flags::without({"leading", "restrict", "maxChars", "oftenValidateAbled", "isHtmlText",
                                      "displayAsPassword"})),
              P::icon()});
    browseIcon(rows);
    return rows;
}

ArrayList menuIconRows(const UIComponent&) {
    ArrayList rows = join(
        {P::basic(Flags::only({"x", "y", "width", "height", "enabled", "visible", "printVisible"})),
         P::text(Flags::without({"fontSize", "horizontalAlign", "verticalAlign", "multiline", "wordWrap",
                                 "underline", "leading", "restrict", "maxChars", "oftenValidateAbled",
                                 "isHtmlText", "displayAsPassword"})),
         P::skin(),
         P::icon({true, false, true, false, true, false, false, false, false, false, false, false, false})});
    browseIcon(rows);
    rows.addItem(Record{{"label", "是否反色"},
                        {"classPath", "Switch"},
                        {"args", Record{{"valueField", "invert"},
                                        {"width", P::switchW},
                                        {"fontSize", P::fntSize},
                                        {"fontColor", P::fntColor}}},
                        {"propertiesGroup", "图标属性"}});
    return rows;
}

ArrayList imageRows(const UIComponent&) {
    ArrayList rows =
        join({P::basic(Flags::without({"title", "reg", "validateTip", "complex", "required", "titleColor"})),
              P::skin(), P::layOut(Flags::only({"verticalAlign", "horizontalAlign", "fillMode"}))});
    browseValue(rows, pictureExtensions());
    return rows;
}

ArrayList checkBoxRows(const UIComponent&) {
    ArrayList rows =
        join({P::basic(Flags::without(
                  {"title", "reg", "validateTip", "click", "complex", "required", "titleColor"})),
              P::skin(Flags::without({"border", "borderAlpha", "borderSize", "cornerRadius", "borderColor"})),
              P::text(Flags::without({"horizontalAlign", "verticalAlign", "multiline", "wordWrap", "editable",
                                      "leading", "leftMargin", "rightMargin", "restrict", "maxChars",
                                      "oftenValidateAbled", "isHtmlText", "displayAsPassword"})),
              P::checkBoxAndRadioButton(Flags().with("chineseMode"))});
    changeEditor(rows, "value", "Switch",
                 {{"valueField", "value"},
                  {"width", P::switchW},
                  {"fontSize", P::fntSize},
                  {"fontColor", P::fntColor}});
    return rows;
}

ArrayList numericStepperRows(const UIComponent& component) {
    ArrayList rows = join({P::basic(Flags::without({"title", "reg", "complex", "titleColor"})), P::skin(),
                           P::text(Flags::without({"underline", "restrict", "maxChars", "oftenValidateAbled",
                                                   "isHtmlText", "displayAsPassword"})),
                           P::numericStepperProperties({false})});
    const auto& stepper = dynamic_cast<const NumericStepper&>(component);
    changeEditor(rows, "value", "NumericStepper",
                 {{"valueField", "value"},
                  {"width", P::w},
                  {"backgroundColor", P::backColor},
                  {"fontColor", P::fntColor},
                  {"fontSize", P::fntSize},
                  {"dropListEnabled", false},
                  {"minimum", stepper.minimum()},
                  {"maximum", stepper.maximum()},
                  {"stepSize", stepper.stepSize()}});
    return rows;
}

ArrayList textAreaRows(const UIComponent&) {
    return join(
        {P::basic(Flags::without({"title", "reg", "click", "change", "titleColor"})), P::skin(), P::layOut(),
         P::verticalContainer(), P::horizontalContainer(),
         P::text(Flags::without({"horizontalAlign", "verticalAlign", "multiline", "leftMargin", "rightMargin",
                                 "oftenValidateAbled", "isHtmlText", "displayAsPassword",
                                 "mouseOverFontColor", "mouseOverFontAlpha", "decimalDigits"}))});
}

ArrayList videoPlayerRows(const UIComponent&) {
    ArrayList rows = join({P::basic(Flags::without({"title", "reg", "validateTip", "click", "complex",
                                                    "required", "titleColor"})),
                           P::skin(), P::media()});
    browseValue(rows, ArrayList(Array{"flv", "f4v", "mp4"}));
    return rows;
}

ArrayList scanRows(const UIComponent&) {
    return join({P::basic(Flags::only(
                     {"x", "y", "width", "height", "valueField", "enabled", "visible", "printVisible"})),
                 P::skin(Flags::without({"mouseOverColor", "mouseOverAlpha"})),
                 P::text(Flags::only(
                     {"fontFamily", "fontSize", "fontAlpha", "fontColor", "bold", "italic", "editable"})),
                 P::scan({false, true, true, true, true, false, false, false})});
}

struct Entry {
    /// Empty: the rows of the base.
    Rows rows;
    /// Unset: as the base.
    std::optional<bool> storesChildren;
};

const QHash<const ClassInfo*, Entry>& table() {
    static const QHash<const ClassInfo*, Entry> entries{
        {&UIComponent::staticClass(), {componentRows, false}},
        {&Text::staticClass(), {textRows, false}},
        {&TextInput::staticClass(),
         {[](const UIComponent& component) {
              return join({textRows(component), P::textInputProperties()});
          },
          {}}},
        {&Label::staticClass(), {labelRows, {}}},
        {&LinkButton::staticClass(), {linkButtonRows, {}}},
        {&Icon::staticClass(), {iconRows, {}}},
        {&MenuIcon::staticClass(), {menuIconRows, {}}},
        {&Image::staticClass(), {imageRows, false}},
        {&Container::staticClass(), {containerRows, true}},
        {&VGroup::staticClass(),
         {[](const UIComponent& component) {
              return join({containerRows(component), P::layOut(Flags::only({"horizontalAlign", "gap"}))});
          },
          {}}},
        {&HGroup::staticClass(),
         {[](const UIComponent& component) {
              return join({containerRows(component), P::layOut(Flags::only({"verticalAlign", "gap"}))});
          },
          {}}},
        {&Table::staticClass(),
         {[](const UIComponent& component) {
              return join(
                  {containerRows(component),
                   P::layOut(Flags::only({"orientation", "gridVGap", "gridHGap", "gridWidth", "gridHeight",
                                          "gridVerticalAlign", "gridHorizontalAlign"}))});
          },
          {}}},
        {&CheckBox::staticClass(), {checkBoxRows, {}}},
        {&RadioButton::staticClass(),
         {[](const UIComponent& component) {
              return join({textRows(component), P::checkBoxAndRadioButton()});
          },
          {}}},
        {&RadioButtonGroup::staticClass(), {choiceGroupRows, false}},
        {&CheckBoxGroup::staticClass(),
         {[](const UIComponent& component) {
              return join({choiceGroupRows(component), P::selectedNum()});
          },
          false}},
        {&NumericStepper::staticClass(), {numericStepperRows, {}}},
        {&TextArea::staticClass(), {textAreaRows, false}},
        {&VideoPlayer::staticClass(), {videoPlayerRows, false}},
        {&Slider::staticClass(), {{}, false}},
        {&Scan::staticClass(), {scanRows, {}}},
    };
    return entries;
}

/// The nearest entry, from the class up, that answers.
template <class Answer>
Answer lookUp(const UIComponent& component, const std::function<std::optional<Answer>(const Entry&)>& ask) {
    for (const ClassInfo* type = &component.classInfo(); type; type = type->base()) {
        if (const auto found = table().constFind(type); found != table().cend()) {
            if (std::optional<Answer> answer = ask(*found)) return *answer;
        }
    }
    return ask(table().value(&UIComponent::staticClass())).value();
}

}  // namespace

ArrayList PropertyLists::of(const UIComponent& component) {
    return lookUp<ArrayList>(component, [&](const Entry& entry) -> std::optional<ArrayList> {
        if (!entry.rows) return std::nullopt;
        return entry.rows(component);
    });
}

bool PropertyLists::storesChildren(const UIComponent& component) {
    return lookUp<bool>(component, [](const Entry& entry) { return entry.storesChildren; });
}

Function PropertyLists::browseFor(const ArrayList& extensions) {
    return [extensions](UIComponent& field) {
        const ClassInfo* chooser = Reflect::getClassByClassPath(kFileChooser);
        const Function select = chooser ? chooser->staticMember("selectFilePath").toFunction() : Function();
        if (!select) return;
        const Function choose = [target = Weak<UIComponent>(field)](const Value& path) {
            if (target.isAlive()) target->setValue(path);
        };
        select.call({"", "", choose, extensions});
    };
}

}  // namespace kelo
