/*
 * Draws a ring of growing dots and turns it by a timer while the layer shows. `show` draws the
 * ring in the given colour and starts the timer, each tick turns it one step, and `close` and
 * `destory` stop it.
 */
#include "framework/system/busy.h"

#include <QtMath>

#include "framework/component/text.h"

namespace kelo {
namespace {

constexpr double kTickMs = 100;
constexpr int kDotCount = 12;
constexpr double kDegreesPerDot = 360.0 / kDotCount;
constexpr double kRingRadius = 45;
constexpr double kSmallestDot = 3;
constexpr double kDotGrowth = 0.6;
constexpr double kTextOffset = 55;
constexpr Color kTextColorStep = 10;

Weak<Busy> layer;

}  // namespace

Busy::Busy()
    : Overlay({0xFFFFFF, 0.05}),
      busy_(add<platform::Shape>()),
      text_(build<Text>({prop::background = false, prop::horizontalAlign = HAlign::Center})) {
    // A later instance does not replace the first, so `global` goes on answering that one.
    if (!layer) layer = this;
}

Busy& Busy::global() {
    return *layer;
}

void Busy::show(Color color, bool showText) {
    setVisible(true);
    text_->setVisible(showText);
    draw(color);
    timer_.start(kTickMs, [this] { tick(); });
}

void Busy::close() {
    setVisible(false);
    timer_.stop();
}

void Busy::setTextStoreData(const Value& description) {
    text_->setStoreData(description);
    text_->refresh();
}

void Busy::refresh() {
    Overlay::refresh();
    layout();
}

void Busy::layout() {
    // The dots are drawn around the shape's own origin, so moving that origin to the middle
    // centres the ring and lets it turn in place.
    busy_->moveTo(width() / 2, height() / 2);
    text_->sizeChange(width(), text_->height());
    text_->moveTo(0, height() / 2 + kTextOffset);
}

void Busy::destory() {
    Overlay::destory();
    timer_.stop();
}

void Busy::draw(Color color) {
    // Cleared first, so that a second `show` in another colour does not draw over the old ring.
    platform::Graphics& ring = busy_->graphics().clear().setFill({color}).setStroke({1, color});
    for (int dot = 0; dot < kDotCount; ++dot) {
        const double angle = qDegreesToRadians(dot * kDegreesPerDot);
        // The dots sit 30 degrees apart and grow along the ring, from 3 for dot 0 to 3 + 0.6 * 11
        // = 9.6 for the last.
        ring.drawCircle(QPointF(std::cos(angle), std::sin(angle)) * scaled(kRingRadius),
                        kSmallestDot + kDotGrowth * dot);
    }
}

void Busy::tick() {
    // One step is the gap between two dots, so each dot lands where its neighbour was and the
    // sizes seem to run round. Twelve ticks of 100 ms make a full turn in 1.2 seconds.
    busy_->setRotation(busy_->rotation() + kDegreesPerDot);
    text_->setFontColor(text_->fontColor() + kTextColorStep);
    text_->refresh();
}

}  // namespace kelo
