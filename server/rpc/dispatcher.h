#pragma once

#include <QString>
#include <initializer_list>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "server/rpc/method.h"

namespace standin {

/// The remote methods by class path and name, and the tables that they work on.
class Dispatcher {
public:
    /// Adds to the methods of a server class. Methods of one name differ in their number of arguments.
    void addMethods(const QString& classPath, std::initializer_list<std::pair<const char*, Method>> methods);
    /// Lets these methods be called before a login, which all others wait for.
    void allowBeforeLogin(const QString& classPath, std::initializer_list<const char*> methodNames);
    /// Adds statements of the records' first layout. Each makes only what is missing, as CREATE TABLE IF NOT
    /// EXISTS does, for the oldest records lack tables that came into it later.
    void addTables(const char* sql);
    /// Adds statements of what came later, before the records counted their changes, which older records
    /// may have had already: each makes only what is missing, as CREATE TABLE IF NOT EXISTS does. What comes
    /// after is a numbered change of its own (`applySchemaChanges`).
    void addLaterTables(const char* sql);

    void createTables(Database& db) const;
    void createLaterTables(Database& db) const;
    /// Runs the method that a request record names and answers its result. Throws a `Refusal` otherwise.
    Value dispatch(Call& call, const Value& request) const;
    /// The numbers of arguments that the methods of this name take; none for a method that is not there.
    std::vector<int> argumentCounts(const QString& classPath, const QString& methodName) const;

private:
    std::multimap<std::pair<QString, QString>, Method> methods_;
    std::set<std::pair<QString, QString>> openBeforeLogin_;
    std::vector<const char*> tables_;
    std::vector<const char*> laterTables_;
};

}  // namespace standin
