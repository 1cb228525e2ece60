/*
 * Connects the stage with the root component. `start` listens for resizes, full screen and keys
 * and then tries to build the root; where that must wait, a later resize builds it. From then on
 * sizes are passed to the root, full-screen events to the whole component tree, and the back key
 * to whatever lies on top. It also holds the server address and the URL parameters.
 */
#include "framework/system/entry.h"

#include <algorithm>
#include <cmath>

#include "framework/system/alert.h"
#include "framework/system/application.h"
#include "framework/system/busy.h"
#include "framework/system/kelo_system.h"
#include "framework/system/pop_up.h"
#include "framework/system/pop_up_window.h"
#include "platform/device/host.h"
#include "platform/display/stage.h"

namespace kelo {
namespace {

constexpr double kSmallestSide = 200;
/// A resize by no more than this is not followed.
constexpr double kResizeTolerance = 1;

Weak<Entry> currentEntry;

const platform::DeviceInfo& device() {
    return platform::Host::current().device();
}

void tellOfFullScreen(UIComponent& component, NodeEvent& event) {
    // The component hears of it before its children, and so on down the tree.
    component.executeEvent(component.fullScreen(), event);
    component.loopExecute([&](UIComponent& child) { tellOfFullScreen(child, event); });
}

}  // namespace

Entry::Entry(const QString& inetAddress) : defaultInetAddress_(inetAddress), inetAddress_(inetAddress) {
    if (currentEntry) throw Error("不能重复创建MainSprite！");
    currentEntry = this;
}

Entry& Entry::current() {
    return *currentEntry;
}

bool Entry::realPhone() {
    return isIOS() || device().operatingSystem.contains("Android");
}

bool Entry::isIOS() {
    return device().operatingSystem.contains("iPhone") || device().operatingSystem.contains("iPad");
}

QString Entry::removeWhitespace(QString text) {
    return text.removeIf([](QChar character) { return character.isSpace(); });
}

void Entry::reload() {
    platform::Host::current().relaunch();
}

void Entry::start() {
    platform::Stage& screen = platform::Stage::current();
    // The listeners come before `addSystem`, which may return without a root; the resize listener
    // is then what tries again.
    screen.setListener(EventType::Resize, guard(this, [this](NodeEvent&) { followResize(); }));
    screen.setListener(EventType::FullScreen, guard(this, [this](NodeEvent& event) {
                           if (system_) tellOfFullScreen(*system_, event);
                       }));
    screen.setListener(EventType::KeyDown,
                       guard(this, [this](NodeEvent& event) { onKeyDown(static_cast<KeyEvent&>(event)); }));
    addSystem();
}

double Entry::width() const {
    return system_ ? system_->width() : 0;
}

double Entry::height() const {
    return system_ ? system_->height() : 0;
}

bool Entry::debug() const {
#ifdef NDEBUG
    // Here only the URL parameter "debug" with the exact text "true" turns it on.
    return urlParameters_["debug"] == "true";
#else
    return true;
#endif
}

bool Entry::_setInetAddress(QString address) {
    const QString scheme = "http://";
    if (address.startsWith(scheme)) address.remove(0, scheme.size());
    if (address.isEmpty()) return false;
    inetAddress_ = address;
    return true;
}

void Entry::useWebHosting(const WebHosting& hosting) {
    installed_ = false;
    // `defaultInetAddress_` stays, so `getInetAddress` still answers the address from the
    // settings.
    inetAddress_ = hosting.inetAddress;
    urlParameters_ = hosting.urlParameters;
}

void Entry::addSystem() {
    const QSizeF size = platform::Stage::current().size();
    // There the stage reaches its final size only with a later resize.
    if (isIOS() && device().screenResolution.width() != size.width()) return;

    system_ = add<KeloSystem>();
    // The size must be set before the refresh, which gives it to the layers. `system_` must be set
    // by then too, because the refresh opens the first screen, and `width` and `height` answer 0
    // without a root.
    system_->setSize(size.width(), size.height());
    system_->refresh();
}

void Entry::followResize() {
    if (!system_) return addSystem();
    const QSizeF size = platform::Stage::current().size();
    // Compared with the root's size, not with the last event's, so small steps add up: from 400, a
    // resize to 401 is ignored, and a further one to 402 is followed.
    if (std::abs(size.width() - width()) > kResizeTolerance ||
        std::abs(size.height() - height()) > kResizeTolerance) {
        sizeChange(size.width(), size.height());
    }
}

void Entry::sizeChange(double width, double height) {
    // Neither side goes below 200, and the root gets whole numbers: a stage of 150 by 600.5 gives
    // a root of 200 by 601.
    const QRectF area(0, 0, std::max(width, kSmallestSide), std::max(height, kSmallestSide));
    graphics().clear().setFill({0xFFFFFF}).drawRect(area);
    system_->sizeChange(platform::roundHalfUp(area.width()), platform::roundHalfUp(area.height()));
}

void Entry::onKeyDown(KeyEvent& event) {
    // The key is swallowed only when something used it; otherwise the system's own handling goes
    // ahead.
    if (event.keyCode() == platform::key::back && system_ && goBack()) event.preventDefault();
}

/// Answers false when the back key is left to the system.
bool Entry::goBack() {
    // The checks run from the top layer down. A message box or the spinner uses up the key without
    // closing; after them come the pop-up, the window and last the page. On a stack's first page
    // `back` answers false, which leaves the key to the system.
    if (Alert::global().visible() || Busy::global().visible()) return true;
    if (PopUp::currentPop()) return PopUp::close();
    if (PopUpWindow::global().currentPop()) {
        PopUpWindow::dismiss();
        return true;
    }
    const Ref<Application> stack = Application::current();
    return stack && stack->back();
}

}  // namespace kelo
