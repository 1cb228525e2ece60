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

namespace kelo {
namespace {

Weak<KeloSystem> root;

}  // namespace

KeloSystem::KeloSystem() {
    if (root) throw Error("系统不可重复初始化");
    root = this;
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
    return platform::Host::current().device().operatingSystem + (isInstalledApp() ? "(Qt)" : "");
}

double KeloSystem::serverTime() {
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
void KeloSystem::addLayer() {
    build<T>({prop::width = width(), prop::height = height()});
}

void KeloSystem::refresh() {
    UIComponent::refresh();
    if (numChildren() > 0) return;

    platform::amf3::registerListAlias("flex.messaging.io.ArrayCollection");
    Theme::setSystemStyle("metro");
    addLayer<Applications>();
    addLayer<PopUpWindow>();
    addLayer<PopUp>();
    addLayer<Alert>();
    addLayer<Busy>();
    addLayer<DragManager>();
    listenToThePointer();
    ESB::comet();
    Entry::current().login();
}

bool KeloSystem::sizeChange(double width, double height) {
    if (!UIComponent::sizeChange(width, height)) return false;
    loopExecute([this](UIComponent& layer) { layer.sizeChange(this->width(), this->height()); });
    return true;
}

/// The handlers are empty, but a component that listens runs the drag hooks. With the root listening, a drag
/// is followed and ended wherever the pointer goes.
void KeloSystem::listenToThePointer() {
    const Handler nothing = [] {};
    for (const EventType type : {EventType::MouseDown, EventType::MouseMove, EventType::MouseOut,
                                 EventType::MouseUp, EventType::TouchBegin, EventType::TouchMove,
                                 EventType::TouchOut, EventType::TouchEnd, EventType::ReleaseOutside}) {
        addOrRemoveEvent(type, nothing);
    }
}

double screenWidth() {
    return KeloSystem::current().width();
}

double screenHeight() {
    return KeloSystem::current().height();
}

}  // namespace kelo
