/*
 * Maps pairs of class path and method name to callable methods, and collects the SQL that creates
 * their tables. Services fill it through the `add` functions and `allowBeforeLogin`; dispatching
 * and creating tables are const and leave it unchanged.
 */
#include "server/rpc/dispatcher.h"

namespace standin {

// Methods of one name are kept side by side in the multimap. If two also took the same number of
// arguments, `dispatch` would always pick the one added first.
void Dispatcher::addMethods(const QString& classPath,
                            std::initializer_list<std::pair<const char*, Method>> methods) {
    for (const auto& [name, method] : methods) methods_.insert({{classPath, name}, method});
}

void Dispatcher::allowBeforeLogin(const QString& classPath, std::initializer_list<const char*> methodNames) {
    for (const char* name : methodNames) openBeforeLogin_.insert({classPath, name});
}

// Only the pointer is kept, so the SQL text must outlive the dispatcher.
void Dispatcher::addTables(const char* sql) {
    tables_.push_back(sql);
}

void Dispatcher::addLaterTables(const char* sql) {
    laterTables_.push_back(sql);
}

// Scripts run in the order in which they were added.
void Dispatcher::createTables(Database& db) const {
    for (const char* sql : tables_) db.runScript(sql);
}

void Dispatcher::createLaterTables(Database& db) const {
    for (const char* sql : laterTables_) db.runScript(sql);
}

Value Dispatcher::dispatch(Call& call, const Value& request) const {
    const auto classPath = checked<QString>(request["classPath"]);
    const auto methodName = checked<QString>(request["methodName"]);
    // Before a login, which methods there are is none of the caller's business.
    require(call.userId != 0 || openBeforeLogin_.contains({classPath, methodName}), kLoginFirst);
    const auto [first, last] = methods_.equal_range({classPath, methodName});
    if (first == last) throw Refusal(QString("找不到方法：%1:%2").arg(classPath, methodName));

    // Missing or null `args` count as no arguments; anything else that is not an array or a list
    // is refused.
    const Array arguments = checked<std::optional<Array>>(request["args"]).value_or(Array());
    for (auto method = first; method != last; ++method) {
        // The number of arguments alone picks the overload: `getComments` with one argument
        // reaches `getCommentsOfOne`, with two `getCommentsOfMany`, and with three it is refused.
        if (method->second.argumentCount() == arguments.size()) return method->second(call, arguments);
    }
    throw Refusal("参数个数错误");
}

std::vector<int> Dispatcher::argumentCounts(const QString& classPath, const QString& methodName) const {
    std::vector<int> counts;
    const auto [first, last] = methods_.equal_range({classPath, methodName});
    for (auto method = first; method != last; ++method) counts.push_back(method->second.argumentCount());
    return counts;
}

}  // namespace standin
