/*
 * Turns the wheels of a picker with real finger strokes until the wanted entries are selected, and
 * reads or closes the picker. turnWheel finds the scroll position of an entry and repeats strokes
 * towards it, then lets the app settle.
 */
#include "support/framework/wheels.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "framework/component/chooser_item.h"
#include "framework/system/pop_up.h"

namespace test {
namespace {

using kelo::ChooserItem;

/// Keeps the finger clear of the wheel's edges.
constexpr double kEdgeMargin = 10;
constexpr int kMostStrokes = 200;

std::vector<ChooserItem*> wheelsOf(const Driver& app) {
    std::vector<ChooserItem*> wheels = app.findAll<ChooserItem>();
    // With a pop-up open, wheels on the page behind it are left out, so indexes count within the
    // picker.
    if (const kelo::UIComponent* pop = kelo::PopUp::currentPop()) {
        std::erase_if(wheels, [pop](const ChooserItem* wheel) { return !wheel->isWithin(*pop); });
    }
    return wheels;
}

double positionOf(const ChooserItem& wheel, const QString& entry) {
    // The first and last children are skipped. An entry at y 300 under a mask that begins at 120
    // needs the scroll position 180.
    for (int row = 1; row < wheel.numChildren() - 1; ++row) {
        const kelo::UIComponent& label = wheel.componentAt(row);
        if (label.data().toString() == entry) return label.y() - wheel.mask().y1();
    }
    throw std::runtime_error("the wheel has no entry " + entry.toStdString());
}

/// No time passes, so the wheel neither glides nor stops between two strokes.
void stroke(platform::Finger& finger, const ChooserItem& wheel, double distance) {
    const double reach = wheel.height() - 2 * kEdgeMargin;
    // The stroke is centred on the wheel. At a height of 200 it covers at most 180: a distance of
    // 500 presses 90 below the centre and lifts 90 above it.
    const QPointF half(0, std::clamp(distance, -reach, reach) / 2);
    const QPointF centre = wheel.localToGlobal({wheel.width() / 2, wheel.height() / 2});
    finger.press(centre + half);
    finger.move(centre - half);
    finger.release(centre - half);
}

}  // namespace

void turnWheel(Driver& app, int wheel, const QString& entry) {
    const std::vector<ChooserItem*> wheels = wheelsOf(app);
    if (wheel >= std::ssize(wheels)) throw std::runtime_error("no wheel for " + entry.toStdString());
    const ChooserItem& column = *wheels[wheel];
    const double goal = positionOf(column, entry);
    // Long ways take several strokes. Coming within 10 pixels is enough, and settle then brings
    // the wheel to rest.
    for (int strokes = 0; std::abs(goal - column.verticalScrollPosition()) > kEdgeMargin; ++strokes) {
        if (strokes == kMostStrokes) throw std::runtime_error("cannot turn to " + entry.toStdString());
        stroke(app.stage().finger(), column, goal - column.verticalScrollPosition());
    }
    app.settle();
}

void turnWheels(Driver& app, const QStringList& entries) {
    for (int wheel = 0; wheel < entries.size(); ++wheel) turnWheel(app, wheel, entries[wheel]);
}

QStringList wheelEntries(const Driver& app) {
    QStringList entries;
    for (const ChooserItem* wheel : wheelsOf(app)) entries.append(wheel->selectedItem().toString());
    return entries;
}

void closePicker(Driver& app) {
    const kelo::UIComponent* pop = kelo::PopUp::currentPop();
    if (!pop) throw std::runtime_error("no picker is open");
    // Taps halfway between the top of the screen and the picker: at 400 if the picker begins at
    // 800.
    app.tapAt({app.stage().width() / 2, pop->y() / 2});
}

}  // namespace test
