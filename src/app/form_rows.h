#pragma once

#include <QDateTime>
#include <functional>

#include "app/app_types.h"
#include "framework/component/form.h"
#include "framework/component/form_item.h"

namespace kelo {
class Image;
class TextInput;
}  // namespace kelo

// The rows that the app's forms are made of, and the pickers that they open.
namespace yumo::forms {

/// How the date picker writes a day, and how the server wants a birthday.
inline constexpr const char* kPickerDate = "yyyy年MM月dd日";
inline constexpr const char* kServerDate = "yyyy-MM-dd";

/// Appends a row that holds the component. The bag gives at least its `label` and its `valueField`.
FormItem& addRow(Form& form, UIComponent& component, const Args& row);

/// A borderless field in the rows' font. With a tip, it is required.
TextInput& createInput(const QString& requiredTip = {}, const Args& args = {});
/// The ">" at the end of a row that leads on.
Image& createArrow();
/// The arrow's room, empty, for a row without one: its value, however long, ends with those of the rows
/// with an arrow.
UIComponent& createArrowSpace();
/// The bag of a row whose caption, without colon, begins at the rows' margin whatever its length, rather
/// than ending where the caption column ends. What the bag already gives stays.
Args withLeftCaption(const Args& row);

/// Opens the date wheels on the row's date, or on today when it shows none, with today the latest choice;
/// each move writes the date into the row.
void pickPastDate(FormItem& row);
/// The same, with another latest choice.
void pickDate(FormItem& row, const QDateTime& latest);
/// Pushes a page that lists the labels of a dictionary, the row's own marked. Leaving that page, with a tap
/// or without, writes the marked label into the row.
void pickFromDictionary(FormItem& row, const QString& dicName);

/// Rewrites the picker's date text in another pattern.
QString fromPickerDate(const Value& text, const QString& format = kServerDate);
/// The storage key of the picture in a portrait row; empty for the default picture.
QString portraitKey(const Value& shown);

}  // namespace yumo::forms
