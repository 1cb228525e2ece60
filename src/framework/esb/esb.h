#pragma once

#include <QString>
#include <optional>

#include "framework/io/amf3/result_handler.h"
#include "framework/types.h"

namespace kelo {

class ClassInfo;

/// The one way to call the application server. A call returns at once; its handlers run in a later turn, so
/// those that touch a component go through `guard`.
class ESB {
public:
    static constexpr int kDefaultTimeout = 15;

    /// Calls a service. An error reply and a lost connection show the standard messages.
    static void send4(const QString& classPath, const QString& methodName, const Array& args,
                      ResultHandler resultHander = {});
    /// As `send4`, addressed to the object `kuid`.
    static void send(int kuid, const QString& classPath, const QString& methodName, const Array& args,
                     ResultHandler resultHander = {});
    /// As `send`, with handlers that each take the place of a standard message. `ioErrorHander` may take the
    /// description of the failure; a reply that cannot be read is one too. The last three have no effect.
    static void send3(int kuid, const QString& classPath, const QString& methodName, const Array& args,
                      ResultHandler resultHander, ErrorHandler errorHander, Function ioErrorHander,
                      int timeout = kDefaultTimeout, std::optional<bool> compression = {},
                      const QString& address = {});

    /// Where the server's push channel would be opened. This client leaves it closed.
    static void comet();
    /// The push loop: polls for commands and runs each through `execute`, until a poll fails.
    static void _comet();
    static bool isCometRunning();

    /// Runs a static method by name. `args` is null for no argument, an array of them, or the only one. What
    /// stands in the way is shown in a message box, and the result is then null.
    static void execute(const QString& classPath, const QString& methodName, const Value& args);
    static Value execute2(const QString& classPath, const QString& methodName, const Value& args);
    static Value _execute(const ClassInfo& type, const QString& methodName, const Value& args);
};

}  // namespace kelo
