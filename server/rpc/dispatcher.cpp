#include "server/rpc/dispatcher.h"

namespace standin {

void Dispatcher::addMethods(const QString& classPath,
                            std::initializer_list<std::pair<const char*, Method>> methods) {
    for (const auto& [name, method] : methods) methods_.insert_or_assign({classPath, name}, method);
}

void Dispatcher::addTables(const char* sql) {
    tables_.push_back(sql);
}

void Dispatcher::createTables(Database& db) const {
    for (const char* sql : tables_) db.runScript(sql);
}

Value Dispatcher::dispatch(Call& call, const Value& request) const {
    const auto classPath = checked<QString>(request["classPath"]);
    const auto methodName = checked<QString>(request["methodName"]);
    const auto method = methods_.find({classPath, methodName});
    if (method == methods_.end()) throw Refusal(QString("找不到方法：%1:%2").arg(classPath, methodName));
    return method->second(call, checked<std::optional<Array>>(request["args"]).value_or(Array()));
}

}  // namespace standin
