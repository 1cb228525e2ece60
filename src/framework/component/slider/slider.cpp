/*
 * Turns a press on the slider or a drag of its thumb into a number from `minimum` to `maximum`,
 * and shows it by the thumb's place and the track's colours. `getValueByPositon` leads from finger
 * to value and `positionOf` from value to place. `setValue` places the thumb before it reports,
 * and `placeThumb` redraws the track too, because a zone may end at the live value. `dragging_`
 * holds from `beginThumbDrag` to `endThumbDrag`; without `liveDrag` the thumb then shows the
 * finger's value while `value_` waits for the drop.
 */
#include "framework/component/slider/slider.h"

#include <cmath>

#include "framework/component/drag_manager.h"
#include "framework/reflect/describe.h"
#include "platform/display/stage.h"

namespace kelo {
namespace {

using ThumbState = SliderThumb::State;

constexpr double kThumbRadius = SliderThumb::kDiameter / 2;

// Asks the stage and not an event, so the drag handlers, which are given no event, can use it too.
QPointF fingerIn(const Node& node) {
    return node.globalToLocal(platform::Stage::current().finger().position());
}

bool nothingIsDragged() {
    return DragManager::dragState() == DragManager::NO_DRAG;
}

}  // namespace

const ClassInfo& Slider::staticClass() {
    using C = Slider;
    static const ClassInfo info = Describe<C, UIComponent>("kelo.framework.component.slider.Slider")
                                      .property("direction", &C::direction, &C::setDirection, &C::direction_)
                                      .property("minimum", &C::minimum, &C::setMinimum, &C::minimum_)
                                      .property("maximum", &C::maximum, &C::setMaximum, &C::maximum_)
                                      .property("liveDrag", &C::liveDrag, &C::setLiveDrag, &C::liveDrag_)
                                      .property("colorChangePosition1", &C::colorChangePosition1,
                                                &C::setColorChangePosition1, &C::colorChangePosition1_)
                                      .property("colorChangePosition2", &C::colorChangePosition2,
                                                &C::setColorChangePosition2, &C::colorChangePosition2_)
                                      .property("color1", &C::color1, &C::setColor1, &C::color1_)
                                      .property("color2", &C::color2, &C::setColor2, &C::color2_)
                                      .property("color3", &C::color3, &C::setColor3, &C::color3_)
                                      .property("thumbDragStart", &C::thumbDragStart, &C::setThumbDragStart)
                                      .property("thumbDraging", &C::thumbDraging, &C::setThumbDraging)
                                      .property("thumbDragEnd", &C::thumbDragEnd, &C::setThumbDragEnd)
                                      .property("trackSize", &C::trackSize);
    return info;
}

Slider::Slider() : track_(add<SliderTrack>()), thumb_(add<SliderThumb>()) {
    thumb_->setDragStart([this] { beginThumbDrag(); });
    thumb_->setDraging([this] { followThumbDrag(); });
    thumb_->setDragEnd([this] { endThumbDrag(); });
    listenToThePointer();
}

// The setters of direction, minimum and maximum only store, so this is what brings them to the
// screen.
void Slider::refresh() {
    UIComponent::refresh();
    thumb_->refresh();
    layout();
}

bool Slider::sizeChange(double width, double height) {
    if (!UIComponent::sizeChange(width, height)) return false;
    layout();
    return true;
}

void Slider::setValue(const Value& value) {
    const double number = value.toNumber();
    // Text such as "50" is ignored. The comparison comes before the clamp: at value 100 of 0 to
    // 100, a 150 passes, becomes 100 and is reported.
    if (!value.isNumber() || std::isnan(number) || number == value_) return;
    // `std::clamp` needs its limits in order, which `maximum()` ensures by never answering less
    // than `minimum()`.
    value_ = std::clamp(number, minimum(), maximum());
    placeThumb();
    valueChanged(this);
}

double Slider::getLiveValue() const {
    return dragging_ && !liveDrag() ? getValueByPositon() : value_;
}

double Slider::getValueByPositon() const {
    if (trackSize() == 0) return minimum();
    // The track starts one thumb radius in, so that radius comes off first. On a track of 200 with
    // a range of 0 to 100, a finger 50 past the track's start gives 25.
    const double position = oriented(direction(), fingerIn(*this)).x() - kThumbRadius;
    return std::clamp(position, 0.0, trackSize()) / trackSize() * (maximum() - minimum()) + minimum();
}

void Slider::setColorChangePosition1(double value) {
    colorChangePosition1_ = unlessNaN(value);
    drawTrack();
}

void Slider::setColorChangePosition2(double value) {
    colorChangePosition2_ = unlessNaN(value);
    drawTrack();
}

void Slider::layout() {
    // Here x runs along the track and y across it. A vertical slider of 20 by 200 gives (200, 20),
    // and `oriented` turns the results back.
    const QPointF box = oriented(direction(), {width(), height()});
    const QPointF size = oriented(direction(), {box.x() - SliderThumb::kDiameter, SliderTrack::kThickness});
    const QPointF start = oriented(direction(), {kThumbRadius, (box.y() - SliderTrack::kThickness) / 2});
    track_->setDirection(direction());
    track_->setSize(size.x(), size.y());
    track_->moveTo(start.x(), start.y());

    const double across = box.y() / 2 - kThumbRadius;
    thumb_->setDirection(direction());
    // The track must have its size by now, because `trackSize` reads its length. The bounds have
    // no extent across the track, so the thumb can only move along it.
    thumb_->setDragBounds(
        QRectF(oriented(direction(), {0, across}), oriented(direction(), {trackSize(), across})));
    placeThumb();
}

double Slider::positionOf(double value) const {
    const double range = maximum() - minimum();
    // An empty range would divide by zero. The clamp keeps zone limits outside the range on the
    // track.
    return range == 0 ? 0 : std::clamp((value - minimum()) / range, 0.0, 1.0) * trackSize();
}

void Slider::placeThumb() {
    const double across = oriented(direction(), {width(), height()}).y() / 2 - kThumbRadius;
    const QPointF corner = oriented(direction(), {positionOf(getLiveValue()), across});
    thumb_->moveTo(corner.x(), corner.y());
    drawTrack();
}

void Slider::drawTrack() {
    // In an empty range `positionOf` answers 0 for everything, so the second zone is made to reach
    // the end of the track instead.
    const double position2 = maximum() == minimum() ? trackSize() : positionOf(colorChangePosition2());
    track_->drawTrack(positionOf(colorChangePosition1()), position2, color1(), color2(), color3());
}

void Slider::listenToThePointer() {
    const auto showThumb = [this](ThumbState state) {
        return [this, state] {
            // A drag of any component counts, not just of this thumb, so a dragged thumb keeps its
            // colour while the pointer crosses the slider.
            if (nothingIsDragged()) thumb_->drawThumb(state);
        };
    };
    const auto press = [this](UIComponent&, PointerEvent& event) {
        // Or the page would scroll along with the drag that may follow.
        event.stopPropagation();
        setValue(getValueByPositon());
    };
    const auto move = [this](UIComponent&, PointerEvent& event) {
        // A press alone only sets the value. The drag starts with a move, and drags the thumb
        // wherever on the slider the move occurs.
        if (nothingIsDragged()) DragManager::startDrag(thumb_.get(), event);
    };
    addOrRemoveEvent(EventType::MouseOver, showThumb(ThumbState::MouseOver), Slot::Begin);
    addOrRemoveEvent(EventType::MouseOut, showThumb(ThumbState::MouseOut), Slot::Begin);
    addOrRemoveEvent(EventType::MouseDown, press, Slot::Begin);
    addOrRemoveEvent(EventType::MouseMove, move, Slot::Begin);
}

void Slider::beginThumbDrag() {
    dragging_ = true;
    thumb_->drawThumb(ThumbState::DragStart);
    notify(thumbDragStart_);
}

void Slider::followThumbDrag() {
    if (liveDrag()) setValue(getValueByPositon());
    // Needed even after `setValue`, which returns early for an unchanged value and is not called
    // at all without `liveDrag`.
    placeThumb();
    notify(thumbDraging_);
}

void Slider::endThumbDrag() {
    // Cleared first, so that the calls below place the thumb by `value_` and no longer by the
    // finger.
    dragging_ = false;
    const bool inside = QRectF(0, 0, width(), height()).contains(fingerIn(*this));
    // The hover handlers were idle during the drag, so the finger's position has to decide the
    // colour.
    thumb_->drawThumb(inside ? ThumbState::MouseOver : ThumbState::MouseOut);
    setValue(getValueByPositon());
    placeThumb();
    notify(thumbDragEnd_);
}

void Slider::notify(const Function& listener) {
    if (listener && listener.parameterCount() <= 1) executeEvent(listener);
}

}  // namespace kelo
