#pragma once

#include <QDateTime>
#include <QString>

#include "app/app_types.h"
#include "framework/component/form_item.h"

namespace kelo {
class Form;
class VGroup;
}  // namespace kelo

// What the pages of illness cases and medicines share.
namespace yumo::health::illcase {

/// The day the baby fell ill, or of the visit, and the cure date, as the rows show them.
QString illDay(const Value& record, const QString& format = "yyyy年MM月dd日");
/// The cure date; "尚未治愈，恢复中" while there is none.
QString cureText(const Value& record);
/// The card's strip: "生病：" with the day, then "治愈：" with the cure date.
QString illAndCureLine(const Value& record);

/// The name in the large font and the day below it, centred.
void addHeader(VGroup& group, const Value& record);
/// A caption in the accent colour.
void addCaption(VGroup& group, const QString& text);
/// A row with a caption, a light grey value at the right and the ">" picture. Not yet refreshed.
FormItem& createLinkRow(const QString& label, const QString& value, const Handler& click);

}  // namespace yumo::health::illcase
