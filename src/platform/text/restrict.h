#pragma once

#include <QString>
#include <QStringView>

namespace platform {

/// The characters of `text` that a restrict list allows, in order. The list names characters and ranges
/// ("a-z0-9"); "^" switches between allowing and refusing, "\" makes the next character literal, and later
/// entries override earlier ones. A list that begins with "^" allows whatever it does not name; the empty
/// list allows nothing.
QString applyRestrict(QStringView text, QStringView list);

}  // namespace platform
