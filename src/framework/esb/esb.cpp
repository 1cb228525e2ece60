#include "framework/esb/esb.h"

#include <QDebug>
#include <vector>

#include "framework/app_state.h"
#include "framework/io/amf3/amf3.h"
#include "framework/reflect/reflect.h"
#include "framework/system/alert.h"
#include "framework/system/kelo_system.h"

namespace kelo {
namespace {

constexpr int kMostArguments = 10;

#ifdef NDEBUG
constexpr bool kDebugBuild = false;
#else
constexpr bool kDebugBuild = true;
#endif

struct PushLoop {
    bool running = false;
};

/// Tells the user why a static method cannot run, and answers null in place of its result.
Value refuse(const QString& reason, const QString& classPath, const QString& methodName) {
    Alert::show(reason + "（客户端）：" + classPath + ':' + methodName);
    return nullptr;
}

std::vector<Value> argumentsOf(const Value& args) {
    if (args.isNull()) return {};
    return args.isArray() ? args.items() : std::vector<Value>{args};
}

/// The server's "keepAlive" has no items, so it only renews the poll.
void runPushedCommands(const Value& commands) {
    ESB::_comet();
    for (const Value& command : commands.items()) {
        ESB::execute(command["classPath"].toString(), command["methodName"].toString(), command["args"]);
    }
}

void stopPushLoop(const QString& reason) {
    qDebug() << "The push loop has stopped:" << reason;
    appState<PushLoop>().running = false;
}

}  // namespace

void ESB::send4(const QString& classPath, const QString& methodName, const Array& args,
                ResultHandler resultHander) {
    send(0, classPath, methodName, args, std::move(resultHander));
}

void ESB::send(int kuid, const QString& classPath, const QString& methodName, const Array& args,
               ResultHandler resultHander) {
    send3(kuid, classPath, methodName, args, std::move(resultHander), nullptr, nullptr);
}

void ESB::send3(int kuid, const QString& classPath, const QString& methodName, const Array& args,
                ResultHandler resultHander, ErrorHandler errorHander, Function ioErrorHander, int /*timeout*/,
                std::optional<bool> /*compression*/, const QString& /*address*/) {
    create<AMF3>().sendMessage(kuid, classPath, methodName, args, std::move(resultHander),
                               std::move(errorHander), std::move(ioErrorHander));
}

void ESB::comet() {}

void ESB::_comet() {
    appState<PushLoop>().running = true;
    send3(0, "", "", {kDebugBuild && KeloSystem::debug()}, &runPushedCommands, nullptr, &stopPushLoop);
}

bool ESB::isCometRunning() {
    return appState<PushLoop>().running;
}

void ESB::execute(const QString& classPath, const QString& methodName, const Value& args) {
    execute2(classPath, methodName, args);
}

Value ESB::execute2(const QString& classPath, const QString& methodName, const Value& args) {
    const ClassInfo* type = Reflect::getClassByClassPath(classPath);
    return type ? _execute(*type, methodName, args) : refuse("找不到类", classPath, methodName);
}

Value ESB::_execute(const ClassInfo& type, const QString& methodName, const Value& args) {
    const QString classPath = Reflect::getUnformatClassPath(type);
    const Value member = type.staticMember(methodName);
    if (member.isAbsent()) return refuse("找不到静态方法", classPath, methodName);
    if (!member.isFunction()) return refuse("找不到方法，指定的是属性而不是方法", classPath, methodName);

    const Function method = member.toFunction();
    const std::vector<Value> arguments = argumentsOf(args);
    const auto given = static_cast<int>(arguments.size());
    if (given > method.parameterCount()) {
        const QString reason = "给定的参数超过限制，当前最多%1个，给定%2个";
        return refuse(reason.arg(method.parameterCount()).arg(given), classPath, methodName);
    }
    if (given > kMostArguments) return refuse("给定的参数太多", classPath, methodName);
    return method.apply(arguments);
}

}  // namespace kelo
