#include "framework/esb/esb.h"

#include <gtest/gtest.h>

#include "framework/array_list.h"
#include "framework/component/label.h"
#include "framework/io/amf3/amf3.h"
#include "framework/reflect/describe.h"
#include "framework/reflect/reflect.h"
#include "framework/system/alert_box.h"
#include "platform/amf3/amf3.h"
#include "platform/value/json.h"
#include "support/framework/framework_test.h"

namespace kelo {
namespace {

using platform::json::stringify;
using test::Fault;

constexpr const char* kService = "kelo.yumo.Probe";

class RemoteCall : public test::FrameworkTest {
protected:
    /// Notes the result and the end of the call in `log`.
    ResultHandler logging() {
        return ResultHandler([this](const Value& data) { log.append("result " + data.textForm()); })
            .finally([this] { log.append("finished"); });
    }

    /// The text of the message box, which is then closed; empty when there is none.
    QString takeAlert() {
        QString text = app.alertText();
        if (!text.isEmpty()) app.tap("确定");
        return text;
    }

    /// A page that is one large button.
    void openButton() {
        auto& button =
            blankPage().build<Label>({prop::width = 720, prop::height = 1280, prop::background = true});
        button.setClick([this] { log.append("tapped"); });
    }

    QStringList log;
};

TEST_F(RemoteCall, PostsOneRequestRecordToAFreshAddress) {
    app.server().always("ask", Fault::data(ArrayList(Array{1, 2})));
    Value result;
    ESB::send(7, kService, "ask", {"豆豆", 1.5, nullptr, ArrayList(Array{3})},
              [&](const Value& data) { result = data; });
    app.settle();
    EXPECT_TRUE(result.isList());

    ASSERT_EQ(app.server().requests().size(), 1U);
    const test::Request request = app.server().lastCall("ask");
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.contentType, "application/octet-stream");
    EXPECT_TRUE(request.target.startsWith("/amf3?uid=0."));
    EXPECT_TRUE(request.body.contains("flex.messaging.io.ArrayCollection"));
    EXPECT_EQ(
        stringify(platform::amf3::decode(request.body).value_or(Value())),
        R"({"baseLiraryVersion":"2014-12-20","loginuid":null,"address":"","kuid":7,)"
        R"("classPath":"kelo.yumo.Probe","methodName":"ask","args":["豆豆",1.5,null,[3]],"compression":false})");

    ESB::send3(7, kService, "ask", request.args.toArray(), nullptr, nullptr, nullptr, 1, true, "elsewhere");
    app.settle();
    EXPECT_EQ(app.server().lastCall("ask").body, request.body);
    EXPECT_NE(app.server().lastCall("ask").target, request.target);
}

TEST_F(RemoteCall, EveryOutcomeShowsItsMessageAndFinishes) {
    struct Outcome {
        Fault fault;
        const char* alert;
        QStringList log;
        bool connected = true;
    };
    const Outcome outcomes[] = {
        {Fault::data(5), "", {"result 5", "finished"}},
        {Fault::reply(Record()), "", {"result null", "finished"}},
        {Fault::reply(Record{{"warning", "慢"}, {"data", 5}}), "服务器消息:慢", {"result 5", "finished"}},
        {Fault::reply(Record{{"error", "坏"}, {"warning", "慢"}, {"data", 5}}),
         "服务器消息:坏",
         {"finished"}},
        {Fault::error(""), "服务器消息:", {"finished"}},
        {Fault::dropped(), "服务器无响应", {"finished"}, false},
        {Fault::emptyBody(), "", {"finished"}},
        {Fault::status(500), "服务器无响应", {"finished"}, false},
        {Fault::garbage(), "服务器无响应", {"finished"}, false},
        {Fault::reply("no record"), "服务器无响应", {"finished"}, false},
        // data: a dictionary with the keys 1 and "1"
        {Fault::body(QByteArray::fromHex("0a 0b 01 09 64 61 74 61 11 05 00 04 01 04 07 06 03 31 04 08 01")),
         "服务器无响应",
         {"finished"},
         false},
    };
    for (const Outcome& outcome : outcomes) {
        SCOPED_TRACE(&outcome - outcomes);
        log.clear();
        app.server().once("ask", outcome.fault);
        ESB::send4(kService, "ask", {}, logging());
        app.settle();
        EXPECT_EQ(log, outcome.log);
        EXPECT_EQ(AMF3::connected(), outcome.connected);
        EXPECT_FALSE(app.isBusy());
        EXPECT_EQ(takeAlert(), outcome.alert);
    }
}

TEST_F(RemoteCall, TheCallersHandlersReplaceTheMessages) {
    const auto call = [this](const Fault& fault, const Function& onIoError) {
        app.server().once("ask", fault);
        ESB::send3(
            0, kService, "ask", {}, logging(), [this](const QString& text) { log.append("error " + text); },
            onIoError);
        app.settle();
    };
    call(Fault::error(404), nullptr);
    call(Fault::dropped(), [this] { log.append("lost"); });
    call(Fault::garbage(), [this](const QString& reason) { log.append(reason.isEmpty() ? "" : "reason"); });
    EXPECT_EQ(log.join(','), "error 404,finished,lost,finished,reason,finished");
    EXPECT_EQ(app.alertText(), "");
}

TEST_F(RemoteCall, ARequestTooLargeToWriteFailsUnsent) {
    // Bytes of 2^28 have no length in the format; the writer refuses them without reading a page of them.
    const QByteArray huge(1 << 28, Qt::Uninitialized);
    ESB::send4(kService, "ask", {huge}, logging());
    ESB::send3(0, kService, "ask", {huge}, logging(), nullptr, [this] { log.append("lost"); });
    app.settle();
    EXPECT_TRUE(app.server().requests().empty());
    EXPECT_EQ(log.join(','), "finished,lost,finished");
    EXPECT_FALSE(app.isBusy());
    EXPECT_FALSE(AMF3::connected());
    EXPECT_EQ(takeAlert(), "服务器无响应");
}

TEST_F(RemoteCall, FinishesThroughAServiceWhoseOwnHandlerThrows) {
    app.expectErrors(1);
    app.server().once("ask", Fault::data(5));
    ESB::send4(kService, "ask", {}, logging().wrappedIn([](const Value&) { throw Error("unusable"); }));
    app.settle();
    EXPECT_EQ(log.join(','), "finished");
}

TEST_F(RemoteCall, TheFirstOfTwoRepliesLiftsTheSpinner) {
    app.server().once("slow", Fault::held(Fault::data("slow")));
    app.server().once("quick", Fault::data("quick"));
    ESB::send4(kService, "slow", {}, logging());
    ESB::send4(kService, "quick", {}, logging());
    app.settle();
    EXPECT_FALSE(app.isBusy());

    app.server().release();
    app.settle();
    EXPECT_EQ(log.join(','), "result quick,finished,result slow,finished");
}

TEST_F(RemoteCall, AnUnreachableServerRaisesABoxThatOnlyItsButtonCloses) {
    openButton();
    app.server().setDown(true);
    ESB::send4(kService, "ask", {});
    app.settle();
    app.screenshot("server-unreachable");
    EXPECT_EQ(test::screenRect(app.find<AlertBox>()), QRectF(160, 501.5, 400, 277));
    EXPECT_EQ(app.texts().join(','), "服务器无响应,确定");
    EXPECT_EQ(app.around<Label>("确定").fontColor(), 0x17B3EDU);

    EXPECT_TRUE(app.back());
    app.tapAt({50, 50});
    EXPECT_TRUE(log.isEmpty());
    EXPECT_EQ(takeAlert(), "服务器无响应");
    app.tapAt({50, 50});
    EXPECT_EQ(log.join(','), "tapped");
}

TEST_F(RemoteCall, TheSpinnerTakesTapsUntilTheTimeOutAndALaterReplyIsDropped) {
    openButton();
    app.server().once("ask", Fault::held(Fault::error("维护中")));
    ESB::send4(kService, "ask", {}, logging());
    app.settle();
    const QImage before = app.frame();
    app.wait(100);
    EXPECT_NE(app.frame(), before);

    app.wait(AMF3::kTimeoutMs - 1000);
    app.tapAt({50, 50});
    EXPECT_TRUE(app.isBusy());
    EXPECT_TRUE(log.isEmpty());

    app.wait(1000);
    EXPECT_FALSE(app.isBusy());
    EXPECT_FALSE(AMF3::connected());
    EXPECT_EQ(takeAlert(), "服务器无响应");
    EXPECT_EQ(log.join(','), "finished");

    app.server().release();
    app.settle();
    EXPECT_EQ(app.alertText(), "");
    EXPECT_EQ(log.join(','), "finished");
    EXPECT_EQ(app.server().requests().size(), 1U) << "nothing is sent again";

    app.server().once("ask", Fault::data(1));
    ESB::send4(kService, "ask", {}, logging());
    app.settle();
    EXPECT_EQ(log.join(','), "finished,result 1,finished");
}

TEST_F(RemoteCall, ATimeOutGoesToTheCallersIoHandler) {
    app.server().once("ask", Fault::held());
    ESB::send3(0, kService, "ask", {}, logging(), nullptr,
               [this](const QString& reason) { log.append(reason.isEmpty() ? "" : "lost"); });
    app.wait(AMF3::kTimeoutMs);
    EXPECT_EQ(log.join(','), "lost,finished");
    EXPECT_EQ(app.alertText(), "");
    app.server().release();
    app.settle();
    EXPECT_EQ(log.join(','), "lost,finished");
}

TEST_F(RemoteCall, ARedirectIsAFailure) {
    app.server().once("ask", Fault::redirect("http://" + app.server().address().toLatin1() + "/amf3", 301));
    ESB::send4(kService, "ask", {}, logging());
    app.settle();
    EXPECT_EQ(takeAlert(), "服务器无响应");
    EXPECT_EQ(app.server().requests().size(), 1U) << "the redirect was followed";
}

/// A class whose static members are reached by name.
struct Commands {
    static constexpr const char* kPath = "kelo.framework.component.Commands";
    static inline QStringList notes;

    static const ClassInfo& staticClass() {
        using V = const Value&;
        static const ClassInfo info =
            Describe<Commands>(kPath)
                .staticFunction("list",
                                [](V a, V b) {
                                    return Array{a, b};
                                })
                .staticFunction("note", [](const QString& text) { notes.append(text); })
                .staticFunction("wide", [](V, V, V, V, V, V, V, V, V, V, V) { return 1; })
                .staticValue("limit", 3);
        return info;
    }
};

TEST_F(RemoteCall, RunsAStaticMethodByNameOrSaysWhyNot) {
    Reflect::add<Commands>();
    const std::tuple<const char*, Value, const char*, const char*> cases[] = {
        {"list", Array{1, 2}, "[1,2]", ""},
        {"list", ArrayList(Array{1, 2}), "[[1,2],null]", ""},
        {"list", nullptr, "[null,null]", ""},
        {"list", Array{1, 2, 3}, "null", "给定的参数超过限制，当前最多2个，给定3个（客户端）：Commands:list"},
        {"wide", Array(std::vector<Value>(11)), "null", "给定的参数太多（客户端）：Commands:wide"},
        {"limit", nullptr, "null", "找不到方法，指定的是属性而不是方法（客户端）：Commands:limit"},
        {"none", nullptr, "null", "找不到静态方法（客户端）：Commands:none"},
    };
    for (const auto& [method, args, result, alert] : cases) {
        EXPECT_EQ(stringify(ESB::execute2(Commands::kPath, method, args)), result);
        EXPECT_EQ(takeAlert(), alert);
    }
    ESB::execute("no.Such", "run", nullptr);
    EXPECT_EQ(takeAlert(), "找不到类（客户端）：no.Such:run");
}

TEST_F(RemoteCall, ThePushLoopPollsOnlyOnceStartedAndUntilTheConnectionIsLost) {
    Reflect::add<Commands>();
    ESB::comet();
    app.settle();
    EXPECT_TRUE(app.server().requests().empty());

    const auto note = [](const char* text) {
        return Record{{"classPath", "Commands"}, {"methodName", "note"}, {"args", text}};
    };
    app.server().once("", Fault::data("keepAlive"));
    app.server().once("", Fault::data(ArrayList(Array{note("a"), note("b")})));
    app.server().once("", Fault::dropped());
    ESB::_comet();
    EXPECT_TRUE(ESB::isCometRunning());
    app.settle();
    EXPECT_FALSE(ESB::isCometRunning());
    EXPECT_EQ(std::exchange(Commands::notes, {}).join(','), "a,b");
    EXPECT_EQ(app.server().requests().size(), 3U);
    EXPECT_EQ(app.alertText(), "");
}

}  // namespace
}  // namespace kelo
