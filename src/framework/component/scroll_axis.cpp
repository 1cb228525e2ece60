/*
 * Moves an offset through the phases of a scroll: `drag` under the finger, `glide` with falling
 * speed after `release`, then `startSpringBack` and repeated `springBack` calls until it is in
 * range. A glide subtracts `speed` from the offset but a spring back adds it, so `startSpringBack`
 * must come between them.
 */
#include "framework/component/scroll_axis.h"

#include <algorithm>
#include <cmath>

#include "framework/system/theme.h"

namespace kelo {
namespace {

constexpr double kDragResistance = 4;
constexpr double kGlideOvershootFactor = 4;
constexpr double kSlowestGlide = 10;
constexpr double kSpringFrames = 5;
constexpr double kSpringSnap = 0.9;

// If `highest` is below `lowest`, `lowest` wins; `std::clamp` would not allow that order.
double limited(double position, double lowest, double highest) {
    return std::max(lowest, std::min(position, highest));
}

}  // namespace

bool ScrollAxis::moveTo(double position) {
    offset = position;
    return calculateScroll(0);
}

bool ScrollAxis::calculateScroll(double allowance) {
    const double position = offset;
    offset = limited(position, -allowance, max + allowance);
    return offset != position;
}

void ScrollAxis::drag(double distance) {
    if (!enabled) return;
    offset -= distance;
    // From offset 0, a drag of 20 gives -20, then adds 20 - 5 and ends at -5.
    if (!inRange()) offset += distance - distance / kDragResistance;
}

bool ScrollAxis::keepsGliding() {
    if (std::abs(speed) < scaled(kSlowestGlide)) speed = 0;
    return speed != 0;
}

void ScrollAxis::glide(double friction) {
    if (speed == 0) return;
    if (enabled) {
        offset -= speed;
        if (!inRange()) offset -= (kGlideOvershootFactor - 1) * speed;
    }
    speed -= std::copysign(friction, speed);
}

void ScrollAxis::startSpringBack() {
    speed = (limited(offset, 0, max) - offset) / kSpringFrames;
}

bool ScrollAxis::springBack() {
    offset += speed;
    // From offset -20 the speed is 4, so five frames lead to 0. Within 0.9 of the end, or past it,
    // the offset snaps to the end exactly.
    if (speed > 0 ? offset > -kSpringSnap : offset < max + kSpringSnap) {
        if (speed != 0) offset = speed > 0 ? 0 : std::max(max, 0.0);
        speed = 0;
    }
    return speed == 0;
}

}  // namespace kelo
