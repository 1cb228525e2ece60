#pragma once

#include <QString>
#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

#include "server/types.h"

namespace standin {

/// The values for the "?" of a statement, in order.
using Parameters = std::vector<Value>;

/// The records, in SQLite, read and written as `Value`s.
///
/// A column's declared type decides how it reads back: DATETIME as a date (kept as epoch milliseconds),
/// BOOLEAN as a Boolean, and AMF as the array, list or record that was stored in it. A computed column has no
/// declared type and asks for one in its name: `MAX(dateline) AS "latest:DATETIME"` gives the date `latest`.
///
///     List cases = db.rows("SELECT * FROM cases WHERE baby_id = ? AND dateline < ?", {babyId, endDate});
///
/// Everything but `transact` and `readAlone` is for use inside a transaction. Failures throw.
class Database {
public:
    explicit Database(const QString& path);
    ~Database();

    /// Runs the work as one transaction, which an exception undoes. Threads take turns.
    void transact(const std::function<void()>& work);
    /// Within `transact`: commits what has been done so far, runs the work while other threads take their
    /// turns, and goes on in a new transaction. For slow work that needs no records, such as hashing.
    void outsideTurn(const std::function<void()>& work);

    /// The first column of the first row, or null, read on a connection of its own from what the last commits
    /// left: it neither waits for the turn of the calls nor holds it up, as a large read in the turn would.
    Value readAlone(const QString& sql, const Parameters& parameters = {});

    /// A record for each row.
    List rows(const QString& sql, const Parameters& parameters = {});
    /// The first row's record, or null.
    Value row(const QString& sql, const Parameters& parameters = {});
    /// The first column of every row.
    List column(const QString& sql, const Parameters& parameters = {});
    /// The first column of the first row, or null.
    Value value(const QString& sql, const Parameters& parameters = {});
    /// The record of the table's row with this `id`, or null.
    Value find(const char* table, int id);

    /// Answers the number of rows changed.
    int run(const QString& sql, const Parameters& parameters = {});
    /// Several statements without parameters, such as table definitions.
    void runScript(const char* sql);

    /// Adds a row with the record's members as its columns, and answers its id. The keys must be the code's
    /// own: pass a client's record through `pick` first.
    int insert(const char* table, const Record& columns);
    /// Changes those columns of the row with this `id`, and answers whether there is such a row.
    bool update(const char* table, int id, const Record& columns);

private:
    struct Connection;
    std::unique_ptr<Connection> connection_;
};

/// "?, ?, ?", for a list after IN.
QString placeholders(int count);

/// A new record with those of the keys that the given one has.
Record pick(const Value& record, std::initializer_list<const char*> keys);

/// Copies every member of `source` into `target`.
void merge(const Value& target, const Value& source);

}  // namespace standin
