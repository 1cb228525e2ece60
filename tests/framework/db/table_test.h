#pragma once

#include <QStringList>

#include "framework/array_list.h"
#include "framework/db/dao_able.h"
#include "platform/net/http_client.h"
#include "server/model/passwords.h"
#include "support/framework/framework_test.h"

namespace test {

inline kelo::ArrayList listOf(std::initializer_list<kelo::Value> items) {
    return kelo::ArrayList(kelo::Array(items));
}

/// Spells out what JSON would blur: 'text', [array], <list>, {record}, and a table record as #{its data}.
inline QString spelt(const kelo::Value& value) {
    QStringList parts;
    for (const kelo::Value& item : value.items()) parts.append(spelt(item));
    for (const auto& [key, member] : value.toRecord()) parts.append(key + ':' + spelt(member));

    if (value.isArray()) return '[' + parts.join(',') + ']';
    if (value.isList()) return '<' + parts.join(',') + '>';
    if (value.isRecord()) return '{' + parts.join(',') + '}';
    if (const auto* record = value.as<kelo::DaoAble>()) return '#' + spelt(record->getData(true));
    return value.isText() ? '\'' + value.toString() + '\'' : value.textForm();
}

/// For tests of table calls, which end in a handler. The framework has no login screen of its own, so the
/// fixture logs the app's HTTP client in, which table calls need.
class TableTest : public FrameworkTest {
protected:
    TableTest() {
        const QString digest =
            standin::loginDigest(demo::phone, app.server().passwordSalt(), standin::md5(demo::password));
        const wire::Message login = wire::remoteCall("kelo.yumo.user.UserService", "login",
                                                     {demo::phone, digest, kelo::Record(), false});
        app.host().http().send(
            platform::HttpRequest::post("http://" + app.server().address() + "/amf3", login.body),
            [](const platform::HttpResponse& response) { EXPECT_TRUE(response.ok); });
        app.settle();
        app.server().forgetRequests();
    }

    /// A handler that notes its argument in `answers`.
    kelo::Function note() {
        return [this](const kelo::Value& answer) { answers.push_back(answer); };
    }

    /// Settles, and gives what handlers were told since the last time.
    QString answered() {
        app.settle();
        QStringList texts;
        for (const kelo::Value& answer : std::exchange(answers, {})) texts.append(spelt(answer));
        return texts.join(" | ");
    }

    /// Settles, and gives the calls since the last time, each as "Class(kuid).method[arguments]".
    QStringList sent() {
        app.settle();
        QStringList calls;
        for (const Request& call : app.server().calls()) {
            calls.append(QString("%1(%2).%3%4")
                             .arg(call.classPath.section('.', -1), QString::number(call.kuid),
                                  call.methodName, spelt(call.args)));
        }
        app.server().forgetRequests();
        return calls;
    }

    void script(const QString& methodName, const kelo::Value& data) {
        app.server().once(methodName, Fault::data(data));
    }

    std::vector<kelo::Value> answers;
};

}  // namespace test
