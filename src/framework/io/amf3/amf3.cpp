#include "framework/io/amf3/amf3.h"

#include <QRandomGenerator>
#include <QRegularExpression>

#include "framework/app_state.h"
#include "framework/system/alert.h"
#include "framework/system/busy.h"
#include "framework/system/kelo_system.h"
#include "platform/amf3/amf3.h"
#include "platform/device/host.h"
#include "platform/device/tasks.h"
#include "platform/net/http_client.h"

namespace kelo {
namespace {

constexpr const char* kLibraryVersion = "2014-12-20";

struct Connection {
    bool connected = true;
};

/// The server depends on this order and on these spellings.
Record esbRequest(int kuid, const QString& classPath, const QString& methodName, const Array& args) {
    return {{"baseLiraryVersion", kLibraryVersion},
            {"loginuid", KeloSystem::loginuid()},
            {"address", ""},
            {"kuid", kuid},
            {"classPath", classPath},
            {"methodName", methodName},
            {"args", args},
            {"compression", false}};
}

/// The random number keeps caches on the way from answering. It is written out in full: the shortest form
/// of a number below a millionth has an exponent.
QString callUrl() {
    const double uid = QRandomGenerator::global()->generateDouble();
    QString digits = platform::numberToText(uid);
    if (digits.contains('e')) digits = QString::number(uid, 'f', 24).remove(QRegularExpression("0+$"));
    return KeloSystem::rootUrl() + "amf3?uid=" + digits;
}

void showServerMessage(const Value& message) {
    Alert::show("服务器消息:" + message.toString());
}

}  // namespace

bool AMF3::connected() {
    return appState<Connection>().connected;
}

void AMF3::sendMessage(int kuid, const QString& classPath, const QString& methodName, const Array& args,
                       ResultHandler resultHander, ErrorHandler errorHander, Function ioErrorHander) {
    resultHander_ = std::move(resultHander);
    errorHander_ = std::move(errorHander);
    ioErrorHander_ = std::move(ioErrorHander);
    Busy::global().show();

    const QByteArray body = platform::amf3::encode(esbRequest(kuid, classPath, methodName, args));
    const auto onDone = [call = Ref<AMF3>(this)](const platform::HttpResponse& response) {
        // In a turn of its own, so that the call finishes even when a handler throws.
        platform::runTurn([&] { call->receive(response); });
        call->resultHander_.finish();
    };
    if (body.isEmpty()) {
        // Too large for the format: nothing is sent, and the call fails as one that found no server.
        platform::Host::current().tasks().post(
            [onDone] { onDone({.failure = "The request cannot be written"}); });
        return;
    }
    platform::HttpRequest request = platform::HttpRequest::post(callUrl(), body);
    request.timeoutMs = kTimeoutMs;
    platform::Host::current().http().send(request, onDone);
}

void AMF3::receive(const platform::HttpResponse& response) const {
    Busy::global().close();
    appState<Connection>().connected = response.ok;
    if (!response.ok) {
        fail(response.failure);
    } else if (!response.body.isEmpty()) {
        deliver(platform::amf3::decode(response.body).value_or(Value()));
    }
}

void AMF3::deliver(const Value& reply) const {
    if (!reply.isRecord()) {
        fail("The reply is not an AMF3 object");
        return;
    }
    if (const Value error = reply["error"]; !error.isNull()) {
        if (errorHander_) {
            errorHander_(error.toString());
        } else {
            showServerMessage(error);
        }
        return;
    }
    if (!reply["warning"].isNull()) showServerMessage(reply["warning"]);
    resultHander_(reply["data"].isNull() ? nullptr : reply["data"]);
}

void AMF3::fail(const QString& reason) const {
    appState<Connection>().connected = false;
    if (ioErrorHander_) {
        ioErrorHander_.call({reason});
    } else {
        Alert::show("服务器无响应");
    }
}

}  // namespace kelo
