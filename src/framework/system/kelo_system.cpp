/*
 * Builds the root of the component tree and answers questions about the running app. The first
 * `refresh` lays the layers, hooks up the pointer and the stage, and has the entry object open the
 * first screen. Later changes of size go to every layer. The static getters for address,
 * parameters and debug mode only forward to the entry object, which must therefore exist first.
 */
#include "framework/system/kelo_system.h"

#include "framework/component/drag_manager.h"
#include "framework/esb/esb.h"
#include "framework/system/alert.h"
#include "framework/system/applications.h"
#include "framework/system/busy.h"
#include "framework/system/entry.h"
#include "framework/system/pop_up.h"
#include "framework/system/pop_up_window.h"
#include "framework/tools/date_util.h"
#include "platform/amf3/amf3.h"
#include "platform/device/host.h"
#include "platform/device/memory.h"
#include "platform/display/stage.h"

namespace kelo {
namespace {

Weak<KeloSystem> root;

}  // namespace

KeloSystem::KeloSystem() {
    if (root) throw Error("系统不可重复初始化");
    root = this;
}

// Stands here, where the includes give the full types of the layers, which the header only
// declares.
KeloSystem::~KeloSystem() = default;

Applications* KeloSystem::apps() const {
    return apps_.get();
}

PopUpWindow* KeloSystem::popupwin() const {
    return popupwin_.get();
}

PopUp* KeloSystem::popup() const {
    return popup_.get();
}

Alert* KeloSystem::alert() const {
    return alert_.get();
}

Busy* KeloSystem::busy() const {
    return busy_.get();
}

DragManager* KeloSystem::dragManager() const {
    return dragManager_.get();
}

bool KeloSystem::exists() {
    return static_cast<bool>(root);
}

KeloSystem& KeloSystem::current() {
    return *root;
}

bool KeloSystem::isInstalledApp() {
    return Entry::current().isInstalledApp();
}

bool KeloSystem::isPhone() {
    return Entry::isPhone();
}

bool KeloSystem::debug() {
    return Entry::current().debug();
}

QString KeloSystem::inetAddress() {
    return Entry::current().inetAddress();
}

Record KeloSystem::urlParameters() {
    return Entry::current().urlParameters();
}

QString KeloSystem::rootUrl() {
    return Entry::current().rootUrl();
}

QString KeloSystem::version() {
    // A build hosted in a web page gives the bare name of the operating system.
    return platform::Host::current().device().operatingSystem + (isInstalledApp() ? "(Qt)" : "");
}

double KeloSystem::serverTime() {
    // With `timeLag` at 0 this is the device's own clock. `serverDate` and `getServerDateTime`
    // both build on it, so a lag set there reaches them too.
    return platform::nowMs() + timeLag;
}

QDateTime KeloSystem::serverDate() {
    return Value::fromEpochMs(serverTime()).toDate();
}

QString KeloSystem::getServerDateTime(const QString& format) {
    return DateUtil::formatDate(serverDate(), format);
}

void KeloSystem::gc() {
    platform::releaseFreeMemory();
}

template <class T>
Ref<T> KeloSystem::addLayer() {
    // A layer starts with the root's size of the moment, so the root must have its size before the
    // first `refresh`.
    return build<T>({prop::width = width(), prop::height = height()});
}

void KeloSystem::refresh() {
    UIComponent::refresh();
    // The children mark the work below as done, so later refreshes stop here. Anything added to
    // the root before its first `refresh` would keep the layers from being made.
    if (numChildren() > 0) return;

    // The list alias and the style are set before any layer or screen is built.
    platform::amf3::registerListAlias("flex.messaging.io.ArrayCollection");
    Theme::setSystemStyle("metro");
    // The order of these calls is the stacking order: a later layer lies over the earlier ones.
    // `topModalLayer` and the back key's handling in `Entry` count on it.
    apps_ = addLayer<Applications>();
    popupwin_ = addLayer<PopUpWindow>();
    popup_ = addLayer<PopUp>();
    alert_ = addLayer<Alert>();
    busy_ = addLayer<Busy>();
    dragManager_ = addLayer<DragManager>();
    listenToThePointer();
    if (platform::Stage::exists()) {
        // The finder holds the root weakly, so a stage that outlives the root gets null instead of
        // a dangling pointer.
        platform::Stage::current().setModalLayerFinder(
            [self = Weak<KeloSystem>(this)] { return self ? self->topModalLayer() : nullptr; });
    }
    ESB::comet();
    // Comes last, because the first screen may use any of the layers.
    Entry::current().login();
}

bool KeloSystem::sizeChange(double width, double height) {
    if (!UIComponent::sizeChange(width, height)) return false;
    // The layers get the size that the root has now. `this->` is needed because the parameters
    // hide the methods of the same name.
    loopExecute([this](UIComponent& layer) { layer.sizeChange(this->width(), this->height()); });
    return true;
}

void KeloSystem::downHander(UIComponent& /*component*/, PointerEvent& /*event*/) {}

void KeloSystem::upHander(UIComponent& /*component*/, PointerEvent& /*event*/) {}

void KeloSystem::moveHander(UIComponent& /*component*/, PointerEvent& /*event*/) {}

void KeloSystem::outHander(UIComponent& /*component*/, PointerEvent& /*event*/) {}

const platform::Node* KeloSystem::topModalLayer() const {
    // Goes from the top down and passes over layers that are hidden, not modal or no `Overlay` at
    // all. The spinner is not modal, so the search goes on beneath it.
    for (int index = numChildren() - 1; index >= 0; --index) {
        const auto* layer = dynamic_cast<const Overlay*>(&getChildAt(index));
        if (layer && layer->visible() && layer->modal()) return layer;
    }
    return nullptr;
}

void KeloSystem::listenToThePointer() {
    using Hook = void (KeloSystem::*)(UIComponent&, PointerEvent&);
    // Each mouse event shares a handler with its touch counterpart, and a release outside is
    // treated like leaving.
    const std::pair<EventType, Hook> hooks[] = {
        {EventType::MouseMove, &KeloSystem::moveHander},     {EventType::TouchMove, &KeloSystem::moveHander},
        {EventType::MouseOut, &KeloSystem::outHander},       {EventType::TouchOut, &KeloSystem::outHander},
        {EventType::MouseUp, &KeloSystem::upHander},         {EventType::TouchEnd, &KeloSystem::upHander},
        {EventType::MouseDown, &KeloSystem::downHander},     {EventType::TouchBegin, &KeloSystem::downHander},
        {EventType::ReleaseOutside, &KeloSystem::outHander},
    };
    for (const auto& [type, member] : hooks) {
        // The member pointer is copied into the closure, because the table is gone when the first
        // event comes. Calling through it still reaches an override in a derived class.
        addOrRemoveEvent(type, [this, hook = member](UIComponent& component, PointerEvent& event) {
            (this->*hook)(component, event);
        });
    }
}

double screenWidth() {
    return KeloSystem::current().width();
}

double screenHeight() {
    return KeloSystem::current().height();
}

}  // namespace kelo
