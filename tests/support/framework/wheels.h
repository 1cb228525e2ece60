#pragma once

#include <QStringList>

#include "support/framework/driver.h"

// Wheels count from 0, left to right: those of the open pop-up, or else those of the page.
namespace test {

/// Drags the wheel until the row with that whole text is in the band, and lets it stop there, once. The
/// picker may then spring back to another entry. Throws when the wheel has no such row.
void turnWheel(Driver& app, int wheel, const QString& entry);
/// Turns the wheels one after the other: `turnWheels(app, {"2024年", "01月", "31日"})`.
void turnWheels(Driver& app, const QStringList& entries);
/// The entry in the band of each wheel.
QStringList wheelEntries(const Driver& app);
/// Closes the open picker with a tap above it.
void closePicker(Driver& app);

}  // namespace test
