/*
 * Takes events to their handlers and lets presses, taps and pointer moves drive dragging. An event
 * that the component listens to is dropped while DragManager is pausing; otherwise it first serves
 * the drag, then the handler in the Begin slot, then the one in the Current slot. The component's
 * own touch reactions sit in the Begin slot, apart from the Current one. A handler may be a
 * function, a dotted static name or the name of a registered method. Without clickMode_, a click
 * is made from a touch that begins and ends with the same id.
 */
#include "framework/component/drag_manager.h"
#include "framework/component/ui_component.h"
#include "framework/reflect/reflect.h"
#include "framework/system/kelo_system.h"

// Handlers, taps and the start of a drag.
namespace kelo {
namespace {

// exeMethod passes the component and two further values; a method that declares more parameters is
// not called and gives null.
constexpr int kMostHandlerParameters = 3;

bool liesOutsideTheRoot(QPointF point) {
    // QRectF counts its border as inside, so on a screen of 800 by 600 a release at (800, 300)
    // does not lie outside.
    return !QRectF(0, 0, screenWidth(), screenHeight()).contains(point);
}

}  // namespace

Value UIComponent::executeEvent(const Handler& handler, const Value& second, const Value& third) {
    return _executeEvent(handler, second, third, true);
}

// Unlike executeEvent, this does not resolve a plain name to a method of the component and returns
// null for it; functions and dotted names work in both.
Value UIComponent::executeExternalEvent(const Handler& handler, const Value& second, const Value& third) {
    return _executeEvent(handler, second, third, false);
}

Value UIComponent::_executeEvent(const Handler& handler, const Value& second, const Value& third,
                                 bool ownMethods) {
    const Value& named = handler.toValue();
    if (!named.isText()) return exeMethod(named.toFunction(), second, third);
    const QString name = named.toString();
    if (name.contains('.')) return exeMethod(Reflect::getStaticMember(name).toFunction(), second, third);
    // A plain name is looked up in the class information, so a method used as a handler by name
    // has to be registered there, as staticClass does for beginTouchBegin.
    return ownMethods ? exeMethod(classInfo().bindMethod(name, *this), second, third) : nullptr;
}

Value UIComponent::exeMethod(const Function& method, const Value& second, const Value& third) {
    if (!method || method.parameterCount() > kMostHandlerParameters) return nullptr;
    return method.call({*this, second, third});
}

const std::map<EventType, UIComponent::DragHook> UIComponent::whenEvents = {
    {EventType::MouseMove, &UIComponent::whenMoveHander},
    {EventType::TouchMove, &UIComponent::whenMoveHander},
    {EventType::MouseUp, &UIComponent::whenUpHander},
    {EventType::TouchEnd, &UIComponent::whenUpHander},
    {EventType::ReleaseOutside, &UIComponent::whenOutHander},
};

void UIComponent::handleEvent(NodeEvent& event) {
    if (listensTo(event.type())) eventHander(event);
}

void UIComponent::eventHander(NodeEvent& event) {
    if (DragManager::isPausing()) return;
    auto* pointerEvent = dynamic_cast<PointerEvent*>(&event);
    // Event types without an entry, and events that are not pointer events, go straight to the
    // handlers.
    if (const auto hook = whenEvents.find(event.type()); pointerEvent && hook != whenEvents.end()) {
        hook->second(*this, *pointerEvent);
    }
    executeEvent(getEvent(event.type(), Slot::Begin), event);
    executeEvent(getEvent(event.type(), Slot::Current), event);
}

void UIComponent::whenMoveHander(UIComponent& /*component*/, PointerEvent& event) {
    DragManager::draging(event);
}

void UIComponent::whenUpHander(UIComponent& /*component*/, PointerEvent& event) {
    DragManager::stopDrag(event);
}

void UIComponent::whenOutHander(UIComponent& /*component*/, PointerEvent& event) {
    // A release outside this component may still be over another one, so the drag is stopped here
    // only when the point is off the screen.
    if (liesOutsideTheRoot(event.stagePosition())) DragManager::stopDrag(event);
}

Handler UIComponent::click() const {
    return clickMode_ ? getEvent(EventType::Click) : myClick_;
}

// With clickMode_ the handler belongs to the Click event. Otherwise it is kept in myClick_, which
// needs the touch handlers to be run at all; they stay while either a click or the press effect
// wants them.
void UIComponent::setClick(const Handler& handler) {
    if (clickMode_) return addOrRemoveEvent(EventType::Click, handler);
    myClick_ = handler;
    mouseOverrideEffect_ || myClick_ ? addMouseOverEffectEvents() : removeMouseOverEffectEvents();
}

void UIComponent::setMouseOverrideEffect(bool on) {
    mouseOverrideEffect_ = on;
    mouseOverrideEffect_ || myClick_ ? addMouseOverEffectEvents() : removeMouseOverEffectEvents();
}

void UIComponent::addMouseOverEffectEvents() {
    // Every component shares the same three, as each runs on the component that it is run for.
    static const Handler out = [](UIComponent& self) { self.beginMouseOut(); };
    static const Handler begin = [](UIComponent& self, PointerEvent& event) {
        self.beginTouchBegin(self, event);
    };
    static const Handler end = [](UIComponent& self, PointerEvent& event) {
        self.beginTouchEnd(self, event);
    };
    addOrRemoveEvent(EventType::TouchOut, out, Slot::Begin);
    addOrRemoveEvent(EventType::TouchBegin, begin, Slot::Begin);
    addOrRemoveEvent(EventType::TouchEnd, end, Slot::Begin);
}

void UIComponent::removeMouseOverEffectEvents() {
    for (const EventType type : {EventType::TouchOut, EventType::TouchBegin, EventType::TouchEnd}) {
        addOrRemoveEvent(type, {}, Slot::Begin);
    }
}

void UIComponent::beginTouchBegin(UIComponent& /*self*/, PointerEvent& event) {
    touchBegined_ = event.touchId();
    if (autoDrag()) DragManager::startDrag(this, event);
    if (mouseOverrideEffect_) beginMouseOver();
}

void UIComponent::beginTouchEnd(UIComponent& /*self*/, PointerEvent& event) {
    // A touch that began with id 3 clicks only if it ends with id 3; a touch out in between sets
    // the field to 0 and cancels the click. The field is cleared before the handler runs.
    if (std::exchange(touchBegined_, 0) == event.touchId()) executeEvent(myClick_, event);
    // The click handler may have destroyed the component, which must then not be drawn again.
    if (!destroyed_) beginMouseOut();
}

void UIComponent::beginMouseDown(UIComponent& /*self*/, PointerEvent& event) {
    // A mouse press needs mouseDragEnabled as well, while a touch drags on autoDrag alone.
    if (mouseDragEnabled() && autoDrag()) DragManager::startDrag(this, event);
}

void UIComponent::beginMouseOver() {
    // The colours are only passed to the drawing and not stored, so drawSkin can bring back the
    // normal look.
    _drawSkin({{mouseOverColor(), mouseOverAlpha()}, {borderColor(), borderAlpha()}});
}

void UIComponent::beginMouseOut() {
    touchBegined_ = 0;
    if (mouseOverrideEffect_) drawSkin();
}

void UIComponent::setAutoDrag(bool on) {
    editRarely().autoDrag = on;
    // Switching off leaves the handlers in place; they ask autoDrag() on each press and then start
    // no drag.
    if (!on) return;
    addOrRemoveEvent(EventType::TouchBegin, "beginTouchBegin", Slot::Begin);
    addOrRemoveEvent(EventType::MouseDown, "beginMouseDown", Slot::Begin);
}

std::optional<QRectF> UIComponent::dragBounds() const {
    const auto* holder = dynamic_cast<const UIComponent*>(parent());
    if (ownDragBounds() || !holder) return ownDragBounds();
    // The bounds limit the top left corner, so the component's own size is taken off: 100 by 50 in
    // a holder of 300 by 200 may move from 0 to 200 across and from 0 to 150 down.
    return QRectF(0, 0, holder->scaleWidth() - scaleWidth(), holder->scaleHeight() - scaleHeight());
}

}  // namespace kelo
