/*
 * Makes the members of a component reachable by name, which is what stored descriptions, the
 * designer and handlers given as text rely on. One table, built on first use, ties each name to
 * its getter and, where there is one, its setter, or to a method. The functions after it look a
 * name up through classInfo() and then read, write, test or reset the property. A name that is not
 * found is not an error: reading gives an empty value, testing gives false, and writing or
 * resetting does nothing.
 */
#include "framework/component/ui_component.h"
#include "framework/reflect/describe.h"

// The members of `UIComponent` that can be reached by name.
namespace kelo {

// A property needs an entry here, or in the class information of the component at hand, before
// getArgs can store it or setArgs can load it. The same holds for a method that a handler names as
// text: setAutoDrag uses "beginTouchBegin" and "beginMouseDown", so renaming either one here
// without changing it there would break the start of a drag. The names also appear as keys in
// stored descriptions, so a renamed property would no longer be found when an older description is
// loaded.
const ClassInfo& UIComponent::staticClass() {
    using C = UIComponent;
    // The static local is filled once and then shared by all components, so an entry holds
    // pointers to members and never the state of one object. For x, y and visible the value to
    // reset to is spelled out: 0, 0 and true. The properties inDesigner, propertyList and
    // storeChildren are given a getter alone, as they are worked out from other state and cannot
    // be assigned.
    static const ClassInfo info =
        Describe<C>("kelo.framework.component.UIComponent")
            .property(prop::x, &C::x, &C::setX)
            .resetsTo(prop::x, 0)
            .property(prop::y, &C::y, &C::setY)
            .resetsTo(prop::y, 0)
            .property(prop::visible, &C::visible, &C::setVisible)
            .resetsTo(prop::visible, true)
            .property(prop::alpha, &C::alpha, &C::setAlpha)
            .property(prop::name, &C::name, &C::setName)
            .property(prop::mouseEnabled, &C::mouseEnabled, &C::setMouseEnabled)
            .property(prop::mouseChildren, &C::mouseChildren, &C::setMouseChildren)
            .property(prop::designMode, &C::designMode, &C::setDesignMode)
            .property(prop::width, &C::width, &C::setWidth, &C::width_)
            .property(prop::height, &C::height, &C::setHeight, &C::height_)
            .property(prop::enabled, &C::enabled, &C::setEnabled, &C::enabled_)
            .property(prop::title, &C::title, &C::setTitle, &C::Rarely::title)
            .property(prop::data, &C::data, &C::setData, &C::data_)
            .property(prop::display, &C::display, &C::setDisplay, &C::Rarely::display)
            .property(prop::leftMenu, &C::leftMenu, &C::setLeftMenu, &C::Rarely::leftMenu)
            .property(prop::rightMenu, &C::rightMenu, &C::setRightMenu, &C::Rarely::rightMenu)
            .property(prop::menuInvert, &C::menuInvert, &C::setMenuInvert, &C::Rarely::menuInvert)
            .property(prop::fullScreen, &C::fullScreen, &C::setFullScreen, &C::Rarely::fullScreen)
            .property(prop::disappear, &C::disappear, &C::setDisappear, &C::Rarely::disappear)
            // Events and dragging
            .property(prop::click, &C::click, &C::setClick, &C::myClick_)
            .property(prop::clickMode, &C::clickMode, &C::setClickMode)
            .property(prop::mouseOverrideEffect, &C::mouseOverrideEffect, &C::setMouseOverrideEffect)
            .property(prop::releaseOutside, &C::releaseOutside, &C::setReleaseOutside)
            .property(prop::mouseDown, &C::mouseDown, &C::setMouseDown)
            .property(prop::mouseMove, &C::mouseMove, &C::setMouseMove)
            .property(prop::mouseOut, &C::mouseOut, &C::setMouseOut)
            .property(prop::mouseOver, &C::mouseOver, &C::setMouseOver)
            .property(prop::mouseUp, &C::mouseUp, &C::setMouseUp)
            .property(prop::mouseWheel, &C::mouseWheel, &C::setMouseWheel)
            .property(prop::rightClick, &C::rightClick, &C::setRightClick)
            .property(prop::focusIn, &C::focusIn, &C::setFocusIn)
            .property(prop::focusOut, &C::focusOut, &C::setFocusOut)
            .property(prop::touchBegin, &C::touchBegin, &C::setTouchBegin)
            .property(prop::touchMove, &C::touchMove, &C::setTouchMove)
            .property(prop::touchEnd, &C::touchEnd, &C::setTouchEnd)
            .property(prop::touchOver, &C::touchOver, &C::setTouchOver)
            .property(prop::touchOut, &C::touchOut, &C::setTouchOut)
            .property(prop::touchTap, &C::touchTap, &C::setTouchTap)
            .property(prop::keyDown, &C::keyDown, &C::setKeyDown)
            .property(prop::keyUp, &C::keyUp, &C::setKeyUp)
            .property(prop::autoDrag, &C::autoDrag, &C::setAutoDrag, &C::Rarely::autoDrag)
            .property(prop::mouseDragEnabled, &C::mouseDragEnabled, &C::setMouseDragEnabled,
                      &C::Rarely::mouseDragEnabled)
            .property(prop::dropEnabled, &C::dropEnabled, &C::setDropEnabled, &C::Rarely::dropEnabled)
            .property(prop::doubleClickEnabled, &C::doubleClickEnabled, &C::setDoubleClickEnabled)
            .property(prop::dragStart, &C::dragStart, &C::setDragStart, &C::Rarely::dragStart)
            .property(prop::draging, &C::draging, &C::setDraging, &C::Rarely::draging)
            .property(prop::dragEnd, &C::dragEnd, &C::setDragEnd, &C::Rarely::dragEnd)
            .property(prop::dragOver, &C::dragOver, &C::setDragOver, &C::Rarely::dragOver)
            .property(prop::dragDrop, &C::dragDrop, &C::setDragDrop, &C::Rarely::dragDrop)
            // Values
            .property(prop::bubble, &C::bubble, &C::setBubble)
            .property(prop::valueField, &C::valueField, &C::setValueField, &C::Rarely::valueField)
            .property(prop::complex, &C::complex, &C::setComplex, &C::complex_)
            .property(prop::change, &C::change, &C::setChange, &C::Rarely::change)
            .property(prop::reg, &C::reg, &C::setReg, &C::Rarely::reg)
            .property(prop::required, &C::required, &C::setRequired, &C::Rarely::required)
            .property(prop::validateTip, &C::validateTip, &C::setValidateTip, &C::Rarely::validateTip)
            // Skin
            .property(prop::background, &C::background, &C::setBackground, &C::background_)
            .property(prop::backgroundColor, &C::backgroundColor, &C::setBackgroundColor,
                      &C::backgroundColor_)
            .property(prop::backgroundAlpha, &C::backgroundAlpha, &C::setBackgroundAlpha,
                      &C::backgroundAlpha_)
            .property(prop::border, &C::border, &C::setBorder, &C::border_)
            .property(prop::borderColor, &C::borderColor, &C::setBorderColor, &C::borderColor_)
            .property(prop::borderAlpha, &C::borderAlpha, &C::setBorderAlpha, &C::Look::borderAlpha)
            .property(prop::borderSize, &C::borderSize, &C::setBorderSize, &C::Look::borderSize)
            .property(prop::cornerRadius, &C::cornerRadius, &C::setCornerRadius, &C::Rarely::cornerRadius)
            .property(prop::mouseOverColor, &C::mouseOverColor, &C::setMouseOverColor,
                      &C::Look::mouseOverColor)
            .property(prop::mouseOverAlpha, &C::mouseOverAlpha, &C::setMouseOverAlpha,
                      &C::Look::mouseOverAlpha)
            .property(prop::titleColor, &C::titleColor, &C::setTitleColor, &C::Rarely::titleColor)
            // Design and printing
            .property("inDesigner", &C::inDesigner)
            .property("propertyList", &C::propertyList)
            .property("storeChildren", &C::storeChildren)
            .property("printVisible", &C::printVisible, &C::setPrintVisible, &C::Rarely::printVisible)
            .property("beginPrintEvent", &C::beginPrintEvent, &C::setBeginPrintEvent,
                      &C::Rarely::beginPrintEvent)
            .property("endPrintEvent", &C::endPrintEvent, &C::setEndPrintEvent, &C::Rarely::endPrintEvent)
            .method("refresh", &C::refresh)
            .method("drawSkin", &C::drawSkin)
            .method("destory", &C::destory)
            .method("clearChildren", &C::clearChildren)
            .method("setFocus", &C::setFocus)
            .method("beginTouchBegin", &C::beginTouchBegin)
            .method("beginMouseDown", &C::beginMouseDown)
            .method("beginPrint", &C::beginPrint)
            .method("endPrint", &C::endPrint)
            .method("setAllDefault", &C::setAllDefault);
    return info;
}

// The value goes through the registered setter, with whatever that setter does besides storing:
// setting designMode, for example, also changes input and redraws. No refresh follows here, so a
// caller that changes several properties does it once at the end, as designModePropertyChange
// does.
void UIComponent::setProperty(const QString& name, const Value& value) {
    const auto* property = classInfo().findProperty(name);
    // Both checks are needed, since a name may be unknown or may belong to a property that can
    // only be read. Such an entry in a description is passed over, and the others still apply.
    if (property && property->set) property->set(*this, value);
}

Value UIComponent::getProperty(const QString& name) const {
    const auto* property = classInfo().findProperty(name);
    // The getter is called without a check, so each property has to be registered with one. An
    // unknown name gives the same empty value as a property that holds nothing; a caller that must
    // tell them apart asks findProperty first, as getArgs does.
    return property ? property->get(*this) : Value();
}

// Applies the entries one after another in the order in which the arguments yield them, so a
// setter must not count on another entry having been applied before it. Unlike
// designModePropertyChange, this gives width, height and value no special treatment.
void UIComponent::setArgs(const Args& args) {
    for (const auto& [name, value] : args) setProperty(name, value);
}

// True only for a known property that can tell that it is unset. False therefore also covers an
// unknown name and a property without such a test, and getArgs relies on this: when in doubt the
// property is stored and not lost.
bool UIComponent::isDefault(const QString& name) const {
    const auto* property = classInfo().findProperty(name);
    return property && property->isUnset && property->isUnset(*this);
}

// Resets through the property's own unset function and not through its setter. A property without
// one keeps its value, so setAllDefault can pass on each listed name without asking first whether
// it can be reset.
void UIComponent::setDefault(const QString& name) {
    const auto* property = classInfo().findProperty(name);
    if (property && property->unset) property->unset(*this);
}

}  // namespace kelo
