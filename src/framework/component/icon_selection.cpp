/*
 * Draws an icon according to its selected state and lets a short drag along one axis flip that
 * state. `setAutoSelectMode` hooks up the touch handler, which waits for a clear movement along
 * the axis, notes the icon's position and hands over to `DragManager`. `dragBounds` keeps the drag
 * on the axis, and `dragComplete` decides on the toggle and puts the icon back.
 */
#include <array>
#include <cmath>

#include "framework/component/drag_manager.h"
#include "framework/component/icon.h"

// The looks of an icon, its check mark, and the swipe that toggles it.
namespace kelo {
namespace {

constexpr double kTickWidth = 3;
constexpr double kSwipeStartDistance = 3;
constexpr double kToggleDistance = 10;

/// A point with the swipe's axis as x, and the other one as y.
QPointF alongAxis(AutoSelectMode mode, QPointF point) {
    // In vertical mode a move of (2, 9) becomes (9, 2), so callers test x for both directions.
    return mode == AutoSelectMode::Vertical ? point.transposed() : point;
}

}  // namespace

std::span<const platform::EnumName<AutoSelectMode>> enumNames(AutoSelectMode) {
    // Static, because the returned span only points at the array.
    static constexpr std::array<platform::EnumName<AutoSelectMode>, 3> kNames{
        {{AutoSelectMode::None, "none"},
         {AutoSelectMode::Vertical, "vertical"},
         {AutoSelectMode::Horizontal, "horizontal"}}};
    return kNames;
}

void Icon::setSelected(bool selected) {
    if (selected == this->selected()) return;
    selected_ = selected;
    refresh();
    // Both events run after the state and the redraw, so their handlers read the new value.
    executeEvent(beginSelectedChange_);
    executeEvent(selectedChange_);
}

SkinColors Icon::selectedColors() const {
    return {{selectedColor(), selectedAlpha()}, {selectedBorderColor(), selectedBorderAlpha()}};
}

void Icon::drawSkin() {
    selected() ? _drawSkin(selectedColors()) : Text::drawSkin();
}

void Icon::showCaption(Color color, double alpha) {
    showFontColor(color, alpha);
    isHtmlText() ? textField().setHtmlText(getText()) : textField().setText(getText());
}

void Icon::beginMouseOver() {
    showCaption(mouseOverFontColor(), mouseOverFontAlpha());
    SkinColors colors = selectedColors();
    // A selected icon keeps its own fill under the mouse; an unselected one takes the mouse-over
    // fill, but the selected border.
    if (!selected()) colors.background = {mouseOverColor(), mouseOverAlpha()};
    _drawSkin(colors);
}

void Icon::beginMouseOut() {
    showCaption(fontColor(), fontAlpha());
    textField().setSelectable(selectable() || editable());
    drawSkin();
}

void Icon::drawCheck() {
    if (!selected() || !needCheck()) {
        if (check_) check_->setVisible(false);
        return;
    }
    // Made at the first need, then hidden and redrawn rather than made again.
    if (!check_) check_ = add<platform::Shape>();
    check_->graphics()
        .clear()
        .setFill({selectedBorderColor(), selectedBorderAlpha()})
        .setStroke({0, selectedBorderColor(), selectedBorderAlpha()})
        .drawPolygon({{0, 0}, {kCheckSide, 0}, {kCheckSide, kCheckSide}})
        .setStroke({kTickWidth, checkColor()})
        .drawPolyline({{18, 11}, {23, 16}, {29, 6}});
    check_->moveTo(width() - kCheckSide - 1, 0);
    check_->setVisible(true);
}

// ---- The swipe

void Icon::setAutoSelectMode(AutoSelectMode mode) {
    autoSelectMode_ = mode;
    const auto listen = [&](EventType type, const Handler& handler) {
        // An empty handler stands for no listening when the mode is None.
        addOrRemoveEvent(type, mode == AutoSelectMode::None ? Handler() : handler, Slot::Begin);
    };
    listen(EventType::TouchMove,
           [this](UIComponent& /*self*/, PointerEvent& event) { BeginTouchMove(event); });
    listen(EventType::RightClick, [this] { beginRightClick(); });
}

bool Icon::autoDrag() const {
    return autoSelectMode() != AutoSelectMode::None && Text::autoDrag();
}

Handler Icon::dragEnd() const {
    return autoSelectMode() == AutoSelectMode::None ? Text::dragEnd() : "dragComplete";
}

std::optional<QRectF> Icon::dragBounds() const {
    if (ownDragBounds() || !parent() || autoSelectMode() == AutoSelectMode::None) return Text::dragBounds();
    // Zero width pins x. At y 100 with a scaled height of 40, y may run from 80 to 120.
    if (autoSelectMode() == AutoSelectMode::Vertical)
        return QRectF(x(), y() - scaleHeight() / 2, 0, scaleHeight());
    return QRectF(x() - scaleWidth() / 2, y(), scaleWidth(), 0);
}

void Icon::BeginTouchMove(PointerEvent& event) {
    if (DragManager::dragState() != DragManager::NO_DRAG || autoSelectMode() == AutoSelectMode::None) {
        swipeStart_.reset();
        return;
    }
    // Another finger starts a new measurement, so distances never mix two touches.
    if (!swipeStart_ || swipeStart_->touchId != event.touchId()) {
        swipeStart_ = {event.stagePosition(), event.touchId()};
        return;
    }
    const QPointF moved = alongAxis(autoSelectMode(), event.stagePosition() - swipeStart_->point);
    // The start point stays, so several small moves add up to the 3 units.
    if (std::abs(moved.x()) < kSwipeStartDistance) return;
    swipeStart_.reset();
    // In vertical mode (5, 4) is dropped as mostly sideways, while (1, 4) starts the drag. The
    // next move after a dropped one sets a new start point.
    if (std::abs(moved.x()) < std::abs(moved.y())) return;
    // Must be noted before the drag begins to move the icon.
    home_ = position();
    DragManager::startDrag(this, event);
}

void Icon::dragComplete(UIComponent& /*self*/, PointerEvent& event) {
    if (!home_) return;
    // Taken and cleared at once, so a later drag end without a new swipe returns early above.
    const QPointF home = *std::exchange(home_, std::nullopt);
    // Kept in a local, since handlers run by `setSelected` could change the mode before the last
    // line picks the axis to restore.
    const AutoSelectMode mode = autoSelectMode();
    const double travelled = std::abs(alongAxis(mode, position() - home).x());
    const double across = alongAxis(mode, event.stagePosition() - localToGlobal({0, 0})).y();
    const double band = alongAxis(mode, {width(), height()}).y();
    // Moving 12 units toggles and exactly 10 does not. The pointer must also be released within
    // the icon's extent across the axis: between its left and right edges in vertical mode.
    if (travelled > kToggleDistance && across > 0 && across < band) setSelected(!selected());
    mode == AutoSelectMode::Vertical ? setY(home.y()) : setX(home.x());
}

}  // namespace kelo
