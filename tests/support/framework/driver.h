#pragma once

#include <QImage>
#include <QStringList>
#include <atomic>
#include <functional>
#include <memory>
#include <vector>

#include "framework/component/ui_component.h"
#include "platform/display/stage.h"
#include "support/framework/screen_text.h"
#include "support/platform/test_host.h"
#include "support/printers.h"
#include "support/server/test_server.h"

namespace kelo {
class Container;
class Entry;
class Image;
class Runtime;
}  // namespace kelo

namespace test {

/// Runs an app without a display, against the real stand-in on loopback, and uses it as a parent would.
///
/// A tap finds its text on the screen, scrolls to it if need be, and presses that spot through the real hit
/// test, so a covered, clipped or dead button fails. Every action then lets the app `settle`. An action that
/// cannot be done throws, which fails the test with the texts that were on the screen. The test also fails
/// when a handler has thrown, or when an object outlives the app.
class Driver {
public:
    using CreateEntry = std::function<kelo::Entry&(TestServer&)>;

    explicit Driver(CreateEntry createEntry);
    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;
    ~Driver();

    TestHost& host() { return host_; }
    TestServer& server() { return server_; }
    platform::Stage& stage() const;

    /// @name Running. The data folder and the server last through a restart.
    /// @{
    /// Ends a running app first.
    void start(QSize size = {720, 1280});
    /// Makes the next `start` run on that system, such as "iPhone OS 16" or "Android 13".
    void pretendToBe(const QString& operatingSystem);
    void resize(QSize size);
    /// Waits for replies and pictures, and steps the clock until no container is gliding. Requests that the
    /// server holds back are not waited for.
    void settle();
    /// Lets time pass, and settles.
    void wait(double milliseconds);
    /// Sets the clock of the app and of the server.
    void setNow(const QDateTime& time);
    /// Logs the app's HTTP client in, as the login screen would, so that what it uploads comes from the
    /// user. For tests that have no login screen; the call is not recorded.
    void logInClient(const QString& phone = demo::phone);
    /// For a test that makes a handler throw.
    void expectErrors(int count) { expectedErrors_ += count; }
    /// @}

    /// @name Looking. Hidden pages and layers do not count; what a list has scrolled out of sight does.
    /// @{
    /// In painting order, without markup and without blanks at the ends.
    QStringList texts() const;
    QStringList textsIn(platform::Node& node) const;
    bool shows(const QString& text) const { return count(text) > 0; }
    bool showsPart(const QString& part) const;
    int count(const QString& text) const { return static_cast<int>(texts().count(text)); }
    bool showsPicture(const kelo::Value& source) const { return !picturesOf(source).empty(); }
    /// Empty while there is no message box.
    QString alertText() const;
    bool isBusy() const;

    template <class T>
    std::vector<T*> findAll() const {
        std::vector<T*> found;
        forEachShown(root(), [&](platform::Node& node) {
            if (auto* match = dynamic_cast<T*>(&node)) found.push_back(match);
        });
        return found;
    }
    /// The `index`-th shown component of that class.
    template <class T>
    T& find(int index = 0) const {
        const std::vector<T*> found = findAll<T>();
        if (index >= std::ssize(found)) fail(QString("no such component: ") + typeid(T).name());
        return *found[index];
    }
    /// The nearest `T` around the `index`-th place where the text shows, such as its card or its label.
    template <class T = kelo::UIComponent>
    T& around(const QString& text, int index = 0) const {
        T* found = kelo::UIComponent::enclosing<T>(locate(text, index));
        if (!found) fail('"' + text + "\" is not inside a " + typeid(T).name());
        return *found;
    }

    QImage frame() const;
    /// 0xRRGGBB.
    kelo::Color colorAt(QPointF point) const;
    /// Writes build/screens/`name`.png.
    void screenshot(const QString& name) const;
    /// @}

    /// @name Touching. Of equal texts or pictures, `index` counts those of the topmost layer that has any.
    /// @{
    void tap(const QString& text, int index = 0);
    void tap(const char* text, int index = 0) { tap(QString(text), index); }
    void tap(platform::Node& node);
    void tapPicture(const kelo::Value& source, int index = 0);
    void tapAt(QPointF point);
    /// In small steps, one a frame; without `fling` the finger rests long enough for nothing to glide.
    void drag(QPointF from, QPointF distance, bool fling = false);
    /// Drags until the node is in sight.
    void scrollTo(platform::Node& node);
    void scrollTo(const QString& text, int index = 0) { scrollTo(locate(text, index)); }
    /// Scroll to the end and pull far enough to refresh or load. The default is the topmost list that can.
    void pullDown(kelo::Container* list = nullptr) { pull(list, 1); }
    void pullUp(kelo::Container* list = nullptr) { pull(list, -1); }

    /// The steps of a gesture, for looking in between. Only `release` settles.
    void press(QPointF point);
    void moveBy(QPointF distance);
    void release();
    /// @}

    /// @name Keys
    /// @{
    /// Answers whether the app consumed the back key.
    bool back();
    /// Taps the field that shows `label`, or that lies nearest to a caption with it, and types over its text.
    void typeInto(const QString& label, const QString& text);
    void typeInto(platform::Node& input, const QString& text);
    /// Into the focused field: ASCII key by key, anything else through the input method.
    void type(const QString& text);
    void pressKey(int code);
    /// @}

    /// Checks the message box's text, presses its button and answers whether the text was right.
    bool dismissAlert(const QString& expectedText, const QString& button = "确定");

private:
    platform::Node& root() const;
    [[noreturn]] void fail(const QString& reason) const;
    platform::Node& locate(const QString& text, int index) const;
    platform::Node& pick(std::vector<platform::Node*> nodes, int index, const QString& what) const;
    std::vector<platform::Node*> picturesOf(const kelo::Value& source) const;
    void pull(kelo::Container* list, int direction);
    void scrollBy(kelo::Container& list, QPointF distance);
    void advance(double milliseconds);
    bool isAnythingGliding() const;

    CreateEntry createEntry_;
    int expectedErrors_ = platform::caughtErrorCount();
    int objectsBefore_ = 0;
    TestHost host_;
    /// The server's threads read the time from here.
    std::atomic<double> sharedNow_;
    TestServer server_;
    std::unique_ptr<kelo::Runtime> runtime_;
};

}  // namespace test
