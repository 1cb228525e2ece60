#pragma once

#include "framework/system/entry.h"

namespace platform {
struct Settings;
}

namespace yumo {

/// The entry object: hands the settings to the layers that need them, and ties the framework to the app.
class Main : public kelo::Entry {
public:
    static constexpr const char* kAppVersion = "1.0.4";

    explicit Main(const platform::Settings& settings);

    /// Logs out.
    static void exit() { current().logout(); }

    QString appVersion() const override { return kAppVersion; }
    void login() override;
    void logout() override;
};

}  // namespace yumo
