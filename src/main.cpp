/*
 * Starts the program: parses the command line, then runs the app or prints the help or the
 * version. Exceptions derived from std::exception end up as one line on the error stream and a
 * failing exit code.
 */
#include <cstdlib>
#include <iostream>

#include "framework/system/runtime.h"
#include "main_entry.h"
#include "platform/device/desktop_host.h"
#include "platform/device/launch_options.h"
#include "platform/device/settings.h"
#include "platform/display/window.h"

namespace {

using platform::LaunchOptions;

int runApp(int& argc, char** argv, const LaunchOptions& options) {
    const auto settings = platform::Settings::read(options.configFile);
    // The order of these locals matters: they are destroyed in reverse, so the window goes before
    // the runtime whose stage it shows, and the host goes last.
    platform::DesktopHost host(argc, argv, options.dataFolder);
    const kelo::Runtime runtime(options.stageSize,
                                [&]() -> kelo::Entry& { return platform::create<yumo::Main>(settings); });
    platform::Window window(runtime.stage(), "Yumodo");
    window.show();
    return host.run();
}

}  // namespace

int main(int argc, char** argv) {
    try {
        const auto options = LaunchOptions::parse(argc, argv);
        switch (options.action) {
            // Only a run answers with the host's own exit code; the printing actions end in
            // success.
            case LaunchOptions::Action::Run: return runApp(argc, argv, options);
            case LaunchOptions::Action::ShowHelp: std::cout << LaunchOptions::helpText().toStdString(); break;
            case LaunchOptions::Action::ShowVersion:
                std::cout << "yumodo " << yumo::Main::kAppVersion << '\n';
                break;
        }
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << "yumodo: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
