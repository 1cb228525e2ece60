#pragma once

#include <QSize>
#include <QString>
#include <QStringList>

namespace platform {

/// What the command line asks for. Parsing needs neither an application object nor a display.
struct LaunchOptions {
    enum class Action { Run, ShowHelp, ShowVersion };

    /// The first argument is the program's name. Throws an `Error` of one line for a bad option.
    static LaunchOptions parse(const QStringList& arguments);
    static LaunchOptions parse(int argc, const char* const* argv);
    static QString helpText();

    Action action = Action::Run;
    /// For `Settings::read`.
    QString configFile;
    QString dataFolder;
    QSize stageSize{720, 1280};
};

}  // namespace platform
