/*
 * Finds nodes in the display tree by text, class or picture, and plays touches and keys into the
 * stage. A tap goes from locate through scrollTo and a hit test to press and release, and release
 * ends in settle, which steps the clock until requests are answered and containers rest. The stage
 * belongs to the app that start creates, so start comes before touching or looking. Time moves
 * through advance, which also copies the host's clock into sharedNow_ for the server.
 */
#include "support/framework/driver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "framework/component/container.h"
#include "framework/component/drag_manager.h"
#include "framework/component/icon.h"
#include "framework/component/image.h"
#include "framework/system/alert.h"
#include "framework/system/busy.h"
#include "framework/system/kelo_system.h"
#include "framework/system/runtime.h"
#include "framework/tools/qiniu.h"
#include "platform/display/stage.h"
#include "platform/text/text_field.h"
#include "server/model/passwords.h"

namespace test {
namespace {

using kelo::Container;
using platform::kFrameMs;
using platform::Node;
using platform::TextField;

// The furthest the finger goes in one frame, and half of what scrollBy adds to a short stroke.
constexpr double kDragStep = 20;
// Bounds settle, so that a list that glides forever fails the test and does not hang it.
constexpr int kMostGlideFrames = 1000;
// Bounds the drags on one list. Running out throws nothing in scrollTo; tap then checks for itself
// whether the node can be reached.
constexpr int kMostScrollDrags = 200;

/// The layer of the root that the node lies in.
const Node* layerOf(const Node& node) {
    // Climbs until the parent is the system root. A node that does not lie under that root ends at
    // its own topmost ancestor.
    const Node* layer = &node;
    while (layer->parent() && layer->parent() != &kelo::KeloSystem::current()) layer = layer->parent();
    return layer;
}

/// Whether a touch that lands on `target` belongs to the node. It may pass through to what the node lies on,
/// as it does for a disabled button, but nothing else may lie in its way.
bool reaches(const Node& target, const Node& node) {
    // A text field stands for the component around it, so a touch on a button's caption counts as
    // one on the button. The field must have a parent.
    const Node& owner = dynamic_cast<const TextField*>(&node) ? *node.parent() : node;
    return target.isWithin(owner) || owner.isWithin(target) || !owner.mouseEnabled();
}

TextField* editableFieldIn(Node& node) {
    TextField* found = nullptr;
    forEachShown(node, [&](Node& candidate) {
        auto* field = dynamic_cast<TextField*>(&candidate);
        // The walk cannot be stopped early, so the test of `found` keeps the first field in
        // painting order.
        if (!found && field && field->editable()) found = field;
    });
    return found;
}

/// How far the list must scroll to bring the middle of the node to its own middle; nothing if it is in sight.
QPointF scrollNeeded(const Container& list, const Node& node) {
    // A list that is itself out of sight has an empty window with no useful middle, so its whole
    // box serves instead.
    const QRectF window = unclippedRect(list).isEmpty() ? screenRect(list) : unclippedRect(list);
    const QRectF display = screenRect(list).adjusted(list.left(), list.top(), -list.right(), -list.bottom());
    const QPointF middle = screenRect(node).center();
    if ((window & display).contains(middle)) return {};

    const auto along = [](bool enabled, double wanted, double offset, double max) {
        // Asks for no more than the list can give: at offset 100 of at most 400, a wish for 500
        // becomes 300, and one for -300 becomes -100.
        return enabled ? std::clamp(offset + wanted, 0.0, max) - offset : 0;
    };
    const QPointF wanted = middle - window.center();
    return {along(list.horizontalScrollEnabled(), wanted.x(), list.horizontalScrollPosition(),
                  list.horizontalMaxScrollPosition()),
            along(list.verticalScrollEnabled(), wanted.y(), list.verticalScrollPosition(),
                  list.verticalMaxScrollPosition())};
}

}  // namespace

// The initialisers rely on the order of the members: sharedNow_ reads the clock of host_, and the
// server reads sharedNow_.
Driver::Driver(CreateEntry createEntry)
    : createEntry_(std::move(createEntry)),
      sharedNow_(host_.clock().now()),
      server_([this] { return sharedNow_.load(); }) {
    // Leftovers of earlier tests go first, so that they do not raise the count that the destructor
    // compares with.
    platform::Object::collect();
    objectsBefore_ = platform::Object::liveCount();
}

Driver::~Driver() {
    server_.release();
    // The app has to end before the collection, and the collection has to run before the count, or
    // objects that are merely waiting to be freed would look like leaks.
    runtime_.reset();
    platform::Object::collect();
    // The error count runs on from test to test, so expectedErrors_ starts at its value on
    // construction. With 3 errors before and expectErrors(2), 5 are expected here.
    EXPECT_EQ(platform::caughtErrorCount(), expectedErrors_) << "a handler has thrown; see the log";
    EXPECT_EQ(platform::Object::liveCount(), objectsBefore_)
        << "objects outlive the app; is there a cycle of Refs?";
}

platform::Stage& Driver::stage() const {
    return platform::Stage::current();
}

Node& Driver::root() const {
    return stage();
}

void Driver::start(QSize size) {
    runtime_.reset();
    host_.deviceInfo.screenResolution = size;
    // Keeps the pretended screen 2.25 inches wide at any size: 720 pixels give 320 dpi.
    host_.deviceInfo.screenDpi = size.width() / 2.25;
    runtime_ = std::make_unique<kelo::Runtime>(size, [this]() -> kelo::Entry& {
        // Qiniu gets the test server's address and token before the entry is made, so code that
        // runs during its creation already finds them.
        kelo::Qiniu::configure(server_.address(), server_.address(), server_.uploadToken());
        return createEntry_(server_);
    });
    settle();
}

void Driver::pretendToBe(const QString& operatingSystem) {
    host_.deviceInfo.operatingSystem = operatingSystem;
}

void Driver::resize(QSize size) {
    stage().resize(size);
    settle();
}

void Driver::logInClient(const QString& phone) {
    // The digest is made from the demo password whatever the phone, so the phone's account must
    // have that password.
    const QString digest = standin::loginDigest(phone, server_.passwordSalt(), standin::md5(demo::password));
    const QByteArray call =
        wire::remoteCall("kelo.yumo.user.UserService", "login", {phone, digest, platform::Record(), true})
            .body;
    host_.http().send(platform::HttpRequest::post("http://" + server_.address() + "/amf3", call), {});
    settle();
    // Has to follow settle: the login must have reached the server before it can be forgotten.
    server_.forgetRequests();
}

void Driver::settle() {
    for (int frames = 0; frames < kMostGlideFrames; ++frames) {
        // Held requests stay pending, so with 2 held back, 2 pending tasks count as done. The wait
        // is repeated after each frame, because a gliding list may ask for more data on its way.
        if (!host_.waitUntil([this] { return host_.tasks().pendingCount() <= server_.heldCount(); })) return;
        if (!isAnythingGliding()) return;
        advance(kFrameMs);
    }
    fail("a container never comes to rest");
}

void Driver::wait(double milliseconds) {
    advance(milliseconds);
    settle();
}

void Driver::setNow(const QDateTime& time) {
    host_.setNow(time);
    // No time passes, but the new time reaches sharedNow_ and thus the server.
    advance(0);
}

void Driver::advance(double milliseconds) {
    host_.advance(milliseconds);
    sharedNow_ = host_.clock().now();
}

/// Hidden pages count too: a list that a tap has just covered still comes to rest.
bool Driver::isAnythingGliding() const {
    // A std::function, since the lambda has to call itself by name.
    const std::function<bool(const Node&)> glides = [&](const Node& node) {
        const auto* list = dynamic_cast<const Container*>(&node);
        if (list && list->isScrolling()) return true;
        return node.asLayer() && std::ranges::any_of(node.asLayer()->ownChildren(),
                                                     [&](const auto& child) { return glides(*child); });
    };
    // While the finger is down nothing counts as gliding, so settling in the middle of a gesture
    // does not wait for a list that the finger still holds.
    return !stage().finger().isDown() && (kelo::DragManager::isPausing() || glides(root()));
}

QStringList Driver::texts() const {
    return textsIn(root());
}

QStringList Driver::textsIn(Node& node) const {
    QStringList found;
    forEachShown(node, [&](Node& shown) { found.append(shownText(shown)); });
    // Nodes other than text fields gave an empty string, which goes here together with the fields
    // that are blank.
    found.removeAll(QString());
    return found;
}

bool Driver::showsPart(const QString& part) const {
    return !texts().filter(part).isEmpty();
}

QString Driver::alertText() const {
    // A hidden box yields no texts, and value(0) of an empty list is an empty string.
    return textsIn(kelo::Alert::global()).value(0);
}

bool Driver::isBusy() const {
    return kelo::Busy::global().visible();
}

QImage Driver::frame() const {
    QImage image(stage().size().toSize(), QImage::Format_RGB32);
    stage().render(image);
    return image;
}

kelo::Color Driver::colorAt(QPointF point) const {
    // Drops the alpha byte: 0xFFFF0000 becomes 0xFF0000. Each call paints a whole frame.
    return frame().pixel(point.toPoint()) & 0xFFFFFF;
}

void Driver::screenshot(const QString& name) const {
    saveScreenshot(frame(), name);
}

void Driver::tap(const QString& text, int index) {
    tap(locate(text, index));
}

void Driver::tap(Node& node) {
    // Scrolling lets time pass, in which the app may drop the node; the Ref keeps it alive until
    // the tap is done.
    const kelo::Ref<Node> held = node;
    scrollTo(node);
    const QRectF spot = unclippedRect(node);
    if (spot.isEmpty()) fail("\"" + shownText(node) + "\" is out of sight");
    // Aims at the middle of the part in sight, so a half-clipped button is pressed on the half
    // that shows.
    const Node* target = stage().hitTest(spot.center());
    if (!target || !reaches(*target, node)) {
        fail("\"" + shownText(node) + "\" is covered by a " + (target ? typeid(*target).name() : "void"));
    }
    tapAt(spot.center());
}

void Driver::tapPicture(const kelo::Value& source, int index) {
    tap(pick(picturesOf(source), index, "the picture " + source.toString()));
}

void Driver::tapAt(QPointF point) {
    press(point);
    release();
}

// Without a fling the finger rests one frame for each scaled(9) of distance before it lifts.
// Together with the time of the movement this keeps the average speed below scaled(9) a frame.
void Driver::drag(QPointF from, QPointF distance, bool fling) {
    press(from);
    moveBy(distance);
    // The speed of a release is that of the whole gesture.
    if (!fling) advance(distance.manhattanLength() / kelo::scaled(9) * kFrameMs);
    release();
}

void Driver::press(QPointF point) {
    stage().finger().press(point);
    advance(kFrameMs);
}

void Driver::moveBy(QPointF distance) {
    const QPointF from = stage().finger().position();
    // A distance of (30, 25) adds up to 55 and takes 3 steps. A zero distance still makes one
    // move.
    const int steps = std::max(1, static_cast<int>(std::ceil(distance.manhattanLength() / kDragStep)));
    for (int step = 1; step <= steps; ++step) {
        // Measured from the start of the gesture, not from the last step, so rounding does not add
        // up.
        stage().finger().move(from + distance * step / steps);
        advance(kFrameMs);
    }
}

void Driver::release() {
    stage().finger().release(stage().finger().position());
    settle();
}

void Driver::scrollTo(Node& node) {
    const kelo::Ref<Node> held = node;
    std::vector<kelo::Ref<Container>> lists;
    for (Node* above = node.parent(); above; above = above->parent()) {
        // Puts the outermost list first: it has to bring the inner list into sight before a finger
        // can drag that one.
        if (auto* list = dynamic_cast<Container*>(above)) lists.emplace(lists.begin(), list);
    }
    for (const auto& list : lists) {
        for (int drags = 0; drags < kMostScrollDrags; ++drags) {
            // Measured afresh for each drag, since one stroke covers at most 0.4 of the window.
            // The loop ends once the node stays where it was, either because it is in sight or
            // because the list will not move further.
            const QPointF needed = scrollNeeded(*list, node);
            const QPointF before = screenRect(node).center();
            if (needed.manhattanLength() >= 1) scrollBy(*list, needed);
            if (screenRect(node).center() == before) break;
        }
    }
}

/// One drag, as long as the list's window allows, and never so short that it would be a tap.
void Driver::scrollBy(Container& list, QPointF distance) {
    const QRectF window = unclippedRect(list);
    // The content follows the finger, hence the opposite sign. In a window 1000 high, a wish for
    // 30 gives a stroke of -70, and one for 900 gives -400.
    const auto reach = [](double wanted, double side) {
        return wanted == 0 ? 0
                           : -std::copysign(std::min(std::abs(wanted) + 2 * kDragStep, side * 0.4), wanted);
    };
    // In a window 1000 high, the longest upward stroke runs from 800 to 400 and the longest
    // downward one from 500 to 900, so both stay inside.
    const QPointF stroke(reach(distance.x(), window.width()), reach(distance.y(), window.height()));
    // From below the middle, where no carousel takes the touch.
    drag(window.center() + QPointF(0, stroke.y() < 0 ? window.height() * 0.3 : 0), stroke);
}

void Driver::pull(Container* list, int direction) {
    if (!list) {
        for (Container* candidate : findAll<Container>()) {
            // Later matches replace earlier ones, because painting order puts the topmost list
            // last.
            if (candidate->scrollRefreshUI()) list = candidate;
        }
    }
    if (!list) fail("no list can be pulled");

    // Jumps to the end in question, so that the whole drag pulls beyond it.
    list->positionChange(0, direction > 0 ? 0 : list->verticalMaxScrollPosition());
    const QRectF window = unclippedRect(*list);
    // Leaves the finger 4 pixels of room in a low window. With a window from 0 to 1000 and a
    // distance of 460, pulling down runs from 520 to 980, and pulling up from 730 to 270.
    const double distance = std::min(kelo::scaled(460), window.height() - 4);
    const double margin = (window.height() - distance) / 2;
    const double start =
        direction > 0 ? window.bottom() - distance - std::min(margin, 20.0) : window.bottom() - margin;
    drag({window.center().x(), start}, {0, direction * distance});
}

bool Driver::back() {
    const bool consumed = stage().keyDown({platform::key::back});
    settle();
    return consumed;
}

void Driver::typeInto(const QString& label, const QString& text) {
    // A caption may end in a full-width colon that the caller leaves out. The search starts at the
    // caption itself, which may be the field, and widens parent by parent until an editable field
    // turns up.
    for (Node* near = &locate(shows(label) ? label : label + "：", 0); near; near = near->parent()) {
        if (editableFieldIn(*near)) return typeInto(*near, text);
    }
    fail("there is no field near \"" + label + '"');
}

void Driver::typeInto(Node& input, const QString& text) {
    const kelo::Ref<TextField> field = editableFieldIn(input);
    if (!field) fail("that component has no editable field");
    tap(*field);
    if (!field->hasFocus()) fail("a tap does not give the field the focus");
    // With everything selected, the first key replaces the old text. An empty text has no first
    // key, so backspace removes the selection.
    field->setSelection(0, field->length());
    if (text.isEmpty()) return pressKey(platform::key::backspace);
    type(text);
}

void Driver::type(const QString& text) {
    // Goes by code points, so a character outside the basic plane arrives whole and not as two
    // surrogates.
    for (const char32_t code : text.toUcs4()) {
        const QString character = QString::fromUcs4(&code, 1);
        if (code == '\n') {
            pressKey(platform::key::enter);
        } else if (code < 0x80) {
            // The key code is that of the capital, the character stays as typed: "a" gives 65 with
            // "a", while "!" gives 0 with "!".
            const platform::KeyStroke stroke{
                character[0].isLetterOrNumber() ? character[0].toUpper().unicode() : 0, character};
            stage().keyDown(stroke);
            stage().keyUp(stroke);
        } else {
            stage().inputText(character);
        }
    }
    settle();
}

void Driver::pressKey(int code) {
    stage().keyDown({code});
    stage().keyUp({code});
    settle();
}

bool Driver::dismissAlert(const QString& expectedText, const QString& button) {
    const QString text = alertText();
    // A wrong text is recorded but does not stop the test, so the box is still closed below.
    EXPECT_EQ(text, expectedText);
    if (kelo::Alert::global().visible()) tap(button);
    return text == expectedText;
}

void Driver::fail(const QString& reason) const {
    // The picture is named after the running test, so this needs a test in progress.
    screenshot(QString("failed-") + testing::UnitTest::GetInstance()->current_test_info()->name());
    throw platform::Error(reason + "; the screen shows: " + texts().join(" | "));
}

Node& Driver::locate(const QString& text, int index) const {
    std::vector<Node*> fields;
    forEachShown(root(), [&](Node& node) {
        if (shownText(node) == text) fields.push_back(&node);
    });
    return pick(std::move(fields), index, '"' + text + '"');
}

Node& Driver::pick(std::vector<Node*> nodes, int index, const QString& what) const {
    // The last node in painting order lies in the topmost layer, and nodes of other layers are
    // dropped. If a text shows twice on a page and once in a message box above it, index 0 is the
    // one in the box and index 1 fails.
    const Node* topmost = nodes.empty() ? nullptr : layerOf(*nodes.back());
    std::erase_if(nodes, [&](const Node* node) { return layerOf(*node) != topmost; });
    if (index >= std::ssize(nodes)) fail(what + " is not on the screen");
    return *nodes[index];
}

std::vector<Node*> Driver::picturesOf(const kelo::Value& source) const {
    std::vector<Node*> pictures;
    for (kelo::Image* image : findAll<kelo::Image>()) {
        // An icon hands its image the cached pixels in place of the path.
        const auto* icon = dynamic_cast<const kelo::Icon*>(image->parent());
        if (image->getValue() == source || (icon && icon->icon() == source)) pictures.push_back(image);
    }
    return pictures;
}

}  // namespace test
