#pragma once

#include <QString>

#include "server/store/database.h"

// The tables that a client mirrors as records: `Info`, which describes tables, and `Config`.
namespace standin {

inline constexpr const char* kInfoClass = "kelo.framework.db.Info";
inline constexpr const char* kConfigClass = "kelo.framework.system.Config";

/// A configuration value may be of any kind, so `boxed_value` keeps it as the one item of an array.
inline constexpr const char* kServerTables = R"(
    CREATE TABLE IF NOT EXISTS table_infos (
        id INTEGER PRIMARY KEY, name TEXT, daoAbleClassPath TEXT NOT NULL UNIQUE, indexs AMF, properties AMF,
        enabled BOOLEAN NOT NULL DEFAULT 1, editable BOOLEAN NOT NULL DEFAULT 1,
        loggerEnabled BOOLEAN NOT NULL DEFAULT 0);
    CREATE TABLE IF NOT EXISTS configs (
        id INTEGER PRIMARY KEY, name TEXT NOT NULL UNIQUE, boxed_value AMF, notes TEXT);
)";

/// The descriptors of the two tables' columns, in the order of their rows.
List infoColumns();
List configColumns();

/// A row as a client takes it: the values in column order, then the id. Null when there is none.
Value infoRow(Database& db, const QString& classPath);
Value configRow(Database& db, const QString& name);

/// The id of the entry, or 0.
int configId(Database& db, const QString& name);
/// Those of `name`, `value` and `notes` that the record has, as columns of `configs`.
Record configFields(const Record& entry);

}  // namespace standin
