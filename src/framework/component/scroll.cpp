/*
 * Draws the bars of a scrolled container as plain lines, whose length and place follow from the
 * content's size and the scroll position. `draw` clears the surface first and then treats each
 * axis alone, with `thumbAlong` doing the sums for both.
 */
#include "framework/component/scroll.h"

#include <algorithm>

#include "framework/component/container.h"

namespace kelo {
namespace {

constexpr Color kThumbColor = 0xA0A0A0;

struct Thumb {
    double start;
    double end;
};

// Needs a `maxOffset` above 0, which `draw` checks first, since it is a divisor. Example: track
// 400, content 1000, `maxOffset` 600, shortening 6 and end gap 3 give a length of 154. Offset 300
// puts the bar at 123 to 277; offset 600 starts it at 246 and cuts its end from 400 to 397.
Thumb thumbAlong(double track, double content, double offset, double maxOffset, double shortening,
                 double endGap) {
    const double length = (content - maxOffset) * track / content - shortening;
    const double start = offset * (track - length) / maxOffset;
    return {start, std::min(start + length, track - endGap)};
}

}  // namespace

void Scroll::draw(const Container& container) {
    platform::Graphics& surface = graphics().clear().setStroke({thickness_, kThumbColor});
    const UIComponent& content = container.getContent();
    if (container.verticalScrollEnabled() && container.verticalMaxScrollPosition() > 0) {
        const Thumb thumb = thumbAlong(height(), content.height(), container.verticalScrollPosition(),
                                       container.verticalMaxScrollPosition(), 2 * thickness_, thickness_);
        const double x = width() - 1.5 * thickness_;
        surface.drawLine({x, thumb.start}, {x, thumb.end});
    }
    if (container.horizontalScrollEnabled() && container.horizontalMaxScrollPosition() > 0) {
        const Thumb thumb = thumbAlong(width(), content.width(), container.horizontalScrollPosition(),
                                       container.horizontalMaxScrollPosition(), 0, thickness_);
        const double y = height() - 1.5 * thickness_;
        surface.drawLine({thumb.start, y}, {thumb.end, y});
    }
}

}  // namespace kelo
