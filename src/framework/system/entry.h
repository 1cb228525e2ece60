#pragma once

#include "framework/system/web_hosting.h"
#include "platform/display/layer.h"

namespace platform {
class KeyEvent;
}

namespace kelo {

class KeloSystem;

/// The entry object, as the framework and the screens see it: it builds the root, follows resizes and full
/// screen, and routes the back key. The program's `Main` derives from it and supplies what only the app
/// knows.
class Entry : public platform::Layer {
public:
    /// `inetAddress` is the application server's host and port. Throws when there is an entry object already.
    explicit Entry(const QString& inetAddress);

    /// Throws when there is none.
    static Entry& current();

    /// Whether the operating system is a phone's rather than a desktop's.
    static bool realPhone();
    static bool isIOS();
    static bool isPhone() { return true; }
    static QString removeWhitespace(QString text);
    /// Starts the app again.
    static void reload();

    /// Listens to the stage that the object has been added to, and builds the root.
    void start();

    /// The root's size.
    double width() const override;
    double height() const override;

    /// The address that the settings name.
    const QString& getInetAddress() const { return defaultInetAddress_; }
    const QString& inetAddress() const { return inetAddress_; }
    /// The start of every server URL.
    QString rootUrl() const { return "http://" + inetAddress_ + '/'; }
    bool isInstalledApp() const { return installed_; }
    bool debug() const;
    const Record& urlParameters() const { return urlParameters_; }

    virtual QString appVersion() const = 0;
    /// Opens the first screen, once the root has laid its layers.
    virtual void login() = 0;
    /// Closes every screen, forgets the user and opens the login screen.
    virtual void logout() = 0;

protected:
    /// Drops a leading "http://". Answers false, and keeps the old address, when nothing is left.
    bool _setInetAddress(QString address);
    /// For a build that runs inside a web page: the address and the parameters come from there.
    void useWebHosting(const WebHosting& hosting);

private:
    void addSystem();
    void followResize();
    void sizeChange(double width, double height);
    /// The stage's key-down: the back key closes or goes back what it can, and is swallowed when it did.
    void onKeyDown(platform::KeyEvent& event);
    static bool goBack();

    QString defaultInetAddress_;
    QString inetAddress_;
    Record urlParameters_;
    bool installed_ = true;
    Ref<KeloSystem> system_;
};

}  // namespace kelo
