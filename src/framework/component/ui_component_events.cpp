#include "framework/component/drag_manager.h"
#include "framework/component/ui_component.h"
#include "framework/reflect/reflect.h"
#include "framework/system/kelo_system.h"

// Handlers, taps and the start of a drag.
namespace kelo {
namespace {

constexpr int kMostHandlerParameters = 3;

bool liesOutsideTheRoot(QPointF point) {
    return !QRectF(0, 0, screenWidth(), screenHeight()).contains(point);
}

/// Lets the running drag follow or end, at the first component on the event's way that listens for it.
void runDragHook(PointerEvent& event) {
    switch (event.type()) {
        case EventType::MouseMove:
        case EventType::TouchMove: DragManager::draging(event); break;
        case EventType::MouseUp:
        case EventType::TouchEnd: DragManager::stopDrag(event); break;
        case EventType::ReleaseOutside:
            if (liesOutsideTheRoot(event.stagePosition())) DragManager::stopDrag(event);
            break;
        default: break;
    }
}

}  // namespace

Value UIComponent::executeEvent(const Handler& handler, const Value& second, const Value& third) {
    const Value& named = handler.toValue();
    if (named.isText() && !named.toString().contains('.')) {
        return exeMethod(classInfo().bindMethod(named.toString(), *this), second, third);
    }
    return executeExternalEvent(handler, second, third);
}

Value UIComponent::executeExternalEvent(const Handler& handler, const Value& second, const Value& third) {
    const Value& named = handler.toValue();
    const bool namesStatic = named.isText() && named.toString().contains('.');
    return exeMethod((namesStatic ? Reflect::getStaticMember(named.toString()) : named).toFunction(), second,
                     third);
}

Value UIComponent::exeMethod(const Function& method, const Value& second, const Value& third) {
    if (!method || method.parameterCount() > kMostHandlerParameters) return nullptr;
    return method.call({*this, second, third});
}

void UIComponent::handleEvent(NodeEvent& event) {
    if (!listensTo(event.type()) || DragManager::isPausing()) return;
    if (auto* pointerEvent = dynamic_cast<PointerEvent*>(&event)) runDragHook(*pointerEvent);
    executeEvent(getEvent(event.type(), Slot::Begin), event);
    executeEvent(getEvent(event.type(), Slot::Current), event);
}

Handler UIComponent::click() const {
    return clickMode_ ? getEvent(EventType::Click) : myClick_;
}

void UIComponent::setClick(const Handler& handler) {
    if (clickMode_) return addOrRemoveEvent(EventType::Click, handler);
    myClick_ = handler;
    updateTapEvents();
}

void UIComponent::setMouseOverrideEffect(bool on) {
    mouseOverrideEffect_ = on;
    updateTapEvents();
}

void UIComponent::updateTapEvents() {
    const auto listen = [this](EventType type, const Handler& handler) {
        addOrRemoveEvent(type, mouseOverrideEffect_ || myClick_ ? handler : Handler(), Slot::Begin);
    };
    listen(EventType::TouchOut, [this] { beginMouseOut(); });
    listen(EventType::TouchBegin,
           [this](UIComponent& self, PointerEvent& event) { beginTouchBegin(self, event); });
    listen(EventType::TouchEnd,
           [this](UIComponent& self, PointerEvent& event) { beginTouchEnd(self, event); });
}

void UIComponent::beginTouchBegin(UIComponent& /*self*/, PointerEvent& event) {
    touchBegined_ = event.touchId();
    if (autoDrag()) DragManager::startDrag(this, event);
    if (mouseOverrideEffect_) beginMouseOver();
}

void UIComponent::beginTouchEnd(UIComponent& /*self*/, PointerEvent& event) {
    if (std::exchange(touchBegined_, 0) == event.touchId()) executeEvent(myClick_, event);
    if (!destroyed_) beginMouseOut();
}

void UIComponent::beginMouseDown(UIComponent& /*self*/, PointerEvent& event) {
    if (mouseDragEnabled() && autoDrag()) DragManager::startDrag(this, event);
}

void UIComponent::beginMouseOver() {
    _drawSkin({{mouseOverColor(), mouseOverAlpha()}, {borderColor(), borderAlpha()}});
}

void UIComponent::beginMouseOut() {
    touchBegined_ = 0;
    if (mouseOverrideEffect_) drawSkin();
}

void UIComponent::setAutoDrag(bool on) {
    autoDrag_ = on;
    if (!on) return;
    addOrRemoveEvent(EventType::TouchBegin, "beginTouchBegin", Slot::Begin);
    addOrRemoveEvent(EventType::MouseDown, "beginMouseDown", Slot::Begin);
}

std::optional<QRectF> UIComponent::dragBounds() const {
    const auto* holder = dynamic_cast<const UIComponent*>(parent());
    if (dragBounds_ || !holder) return dragBounds_;
    return QRectF(0, 0, holder->scaleWidth() - scaleWidth(), holder->scaleHeight() - scaleHeight());
}

}  // namespace kelo
