#pragma once

#include <QString>

#include "framework/io/amf3/result_handler.h"
#include "framework/types.h"

namespace platform {
struct HttpResponse;
}

namespace kelo {

/// One remote call: it posts the request, shows the busy overlay meanwhile and reads the reply. `ESB` makes
/// them. A call that gets no answer within `kTimeoutMs` fails as when the server cannot be reached, and a
/// later answer is dropped. Nothing is tried again.
class AMF3 : public platform::Object {
public:
    static constexpr double kTimeoutMs = 30'000;

    /// False while the latest call to end did not reach the server.
    static bool connected();

    /// The call keeps itself alive until it has ended. See `ESB::send3` for the handlers.
    void sendMessage(int kuid, const QString& classPath, const QString& methodName, const Array& args,
                     ResultHandler resultHander, ErrorHandler errorHander, Function ioErrorHander);

private:
    void receive(const platform::HttpResponse& response) const;
    void deliver(const Value& reply) const;
    void fail(const QString& reason) const;

    ResultHandler resultHander_;
    ErrorHandler errorHander_;
    Function ioErrorHander_;
};

}  // namespace kelo
