/*
 * Builds form rows and the pickers that fill them. A picker starts from the value its row shows
 * and writes the choice back with `setValue`, so the row itself is the only store between the two.
 * The last two functions turn such shown values into what is sent on: a date in another pattern,
 * or a picture's storage key.
 */
#include "app/form_rows.h"

#include "app/palette.h"
#include "app/tool.h"
#include "app/user/user_service.h"
#include "framework/component/date_choser.h"
#include "framework/component/list.h"
#include "framework/component/page.h"
#include "framework/component/text_input.h"
#include "framework/system/application.h"
#include "framework/system/kelo_system.h"
#include "framework/tools/date_util.h"
#include "framework/tools/object_util.h"
#include "framework/tools/qiniu.h"

namespace yumo::forms {
namespace {

using user::UserService;

constexpr double kArrowWidth = 60;
constexpr double kArrowHeight = 32;
constexpr double kCaptionMargin = 20;

}  // namespace

FormItem& addRow(Form& form, UIComponent& component, const Args& row) {
    auto& item = create<FormItem>();
    item.setWidth(form.displayAreaWidth());
    item.setBorderColor(palette::outline);
    item.setComponent(component);
    // The caller's bag is applied last, so it can override the width and border colour set above.
    item.setArgs(row);
    return form.attach(item);
}

TextInput& createInput(const QString& requiredTip, const Args& args) {
    auto& input = create<TextInput>();
    input.setArgs({prop::border = false, prop::fontSize = Theme::fontSize_big,
                   prop::required = !requiredTip.isEmpty(), prop::validateTip = requiredTip});
    // Comes after the defaults, so a caller may replace any of them, even `required`.
    input.setArgs(args);
    return input;
}

Image& createArrow() {
    return Tool::createImage2("images/more.png", scaled(kArrowWidth), scaled(kArrowHeight), 0, 0, {},
                              nullptr);
}

UIComponent& createArrowSpace() {
    auto& space = create<UIComponent>();
    space.setArgs(
        {prop::width = scaled(kArrowWidth), prop::height = scaled(kArrowHeight), prop::background = false});
    return space;
}

Args withLeftCaption(const Args& row) {
    const Args look{prop::horizontalAlign = HAlign::Left, prop::leftMargin = scaled(kCaptionMargin)};
    // The row's entries are copied over the two defaults, so a `leftMargin` given by the caller
    // replaces the 20 set here.
    ObjectUtil::putAll(look, row);
    return look;
}

void pickPastDate(FormItem& row) {
    // The limit comes from the server's date and not from the device's clock, which the user can
    // change.
    pickDate(row, KeloSystem::serverDate());
}

void pickDate(FormItem& row, const QDateTime& latest) {
    auto& picker = create<DateChoser>();
    // The row's text must be in the `kPickerDate` pattern for its date to be found.
    picker.setMaximumDate(latest);
    // The wheels start on the date that the row shows, such as a stored one; on today when it shows none.
    picker.setDefaultDate(DateUtil::unformatDate(row.getValue().toString(), kPickerDate));
    // The callback holds the row by reference, so it is bound to the row through `guard`.
    picker.setChange(guard(&row, [&row](DateChoser& wheels) { row.setValue(wheels.selectedDate()); }));
    picker.showAtBottom();
}

void pickFromDictionary(FormItem& row, const QString& dicName) {
    auto& list = create<List>();
    list.setDataProvider(UserService::getDicLabelList(dicName));
    list.setValue(row.getValue());
    // A tap only goes back; the value is written by the `setBeforeBack` handler below, so a tap
    // and a plain return share one path.
    list.setClickComplete([&list] { list.application()->back(); });

    auto& page = create<Page>();
    page.setTitle(dicName);
    page.setPageMiddle(list);
    page.setBeforeBack(guard(&row, [&row, &list] { row.setValue(list.getValue()); }));
    row.application()->addPage(page);
}

// With the default format, "2015年03月09日" becomes "2015-03-09".
QString fromPickerDate(const Value& text, const QString& format) {
    return DateUtil::formatDate(DateUtil::unformatDate(text.toString(), kPickerDate), format);
}

QString portraitKey(const Value& shown) {
    // A value that is not text, such as null, also gives an empty key.
    return shown.isText() && shown != UserService::defaultBabyImage ? Qiniu::getKey(shown).toString()
                                                                    : QString();
}

}  // namespace yumo::forms
