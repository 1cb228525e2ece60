#pragma once

#include <QString>

#include "app/app_types.h"

// How the trace-element pages show the server's grades.
namespace yumo::health {

/// Red, orange or amber for the three abnormal grades, black for any other.
Color gradeColor(const QString& grade);

}  // namespace yumo::health
