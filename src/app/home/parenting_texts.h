#pragma once

#include <QDateTime>
#include <QString>

#include "app/app_types.h"

// What the parenting menu's cards say: the guidance for each age, and the lines that depend on the baby.
namespace yumo::home {

/// {startAge, endAge, content} for the ages of 0 to 84 months, both ends counted, in order.
ArrayList ageBands();
/// For an age that no band holds.
QString generalText();
/// The description of a card other than "初为父母".
QString cardText(const QString& label);

/// "宝贝1-2个月了，" and the band's paragraph; the paragraph alone at 0 months; the general text outside
/// every band.
QString ageBandText(const ArrayList& bands, int months);
/// How long the baby has been with us, counted in days rounded half up from its `regdate`.
QString companionshipLine(const Value& baby, const QDateTime& now);

}  // namespace yumo::home
