#pragma once

#include <QString>

#include "app/app_types.h"

// How the trace-element pages show the server's grades and numbers.
namespace yumo::health {

/// Red, orange or amber for the three abnormal grades, black for any other.
Color gradeColor(const QString& grade);
/// A number in its shortest text, as "7.5" or "110"; a text as it is.
QString numberText(const Value& number);

}  // namespace yumo::health
