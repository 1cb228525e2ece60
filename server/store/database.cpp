/*
 * Stores and reads records in SQLite, turning `Value`s into parameters and cells back into
 * `Value`s. One connection does the writing, and threads take turns on it: `transact` locks it,
 * opens a transaction, runs the work and commits. The queries build on each other, from `value`
 * through `column` and `rows` to `prepare`, which keeps compiled statements for reuse. That cache
 * has no lock of its own, so threads that share the database query it inside `transact`.
 * `readAlone` stands apart and uses a read-only connection without waiting for the turn.
 */
#include "server/store/database.h"

#include <SQLiteCpp/SQLiteCpp.h>

#include <map>
#include <mutex>
#include <optional>

#include "platform/amf3/amf3.h"

namespace standin {
namespace {

constexpr std::size_t kMostCachedStatements = 256;
constexpr int kBusyTimeoutMs = 2000;
/// Up to here a double holds every whole number.
constexpr double kLargestExactInteger = 9007199254740992.0;

// How a cell becomes a `Value` again. Dates and booleans are both stored as numbers, and a blob
// holds either plain bytes or an encoded value, so the cell alone does not tell.
enum class ColumnType { Plain, Date, Boolean, Amf };

struct ResultColumn {
    QString name;
    ColumnType type;
};

/// A compiled statement and the shape of its rows.
struct Query {
    SQLite::Statement statement;
    std::vector<ResultColumn> columns;

    Query(SQLite::Database& sqlite, const QString& sql) : statement(sqlite, sql.toStdString()) {
        for (int index = 0; index < statement.getColumnCount(); ++index) {
            // A query can state a type after a colon in the column's name: `seen:BOOLEAN` gives a
            // member `seen` of type Boolean. Without one, the type declared in the table counts.
            const QStringList nameAndType = QString(statement.getColumnName(index)).split(':');
            columns.push_back({nameAndType[0], typeNamed(nameAndType.value(1, declaredType(index)))});
        }
    }

    QString declaredType(int index) const {
        try {
            return statement.getColumnDeclaredType(index);
        } catch (const SQLite::Exception&) {
            return {};  // a computed column
        }
    }

    // The names must match exactly; anything else, such as INTEGER or the empty text of a computed
    // column, is Plain.
    static ColumnType typeNamed(const QString& name) {
        if (name == "DATETIME") return ColumnType::Date;
        if (name == "BOOLEAN") return ColumnType::Boolean;
        return name == "AMF" ? ColumnType::Amf : ColumnType::Plain;
    }
};

// Binds 3.0 as the integer 3, but 2.5 as a double. Whole numbers beyond the exact range, such as
// 1e17, stay doubles too. It matters where SQLite keeps the form: a TEXT column would make '3.0'
// of the double.
void bindNumber(SQLite::Statement& statement, int index, double number) {
    if (std::abs(number) <= kLargestExactInteger && number == std::trunc(number)) {
        statement.bind(index, static_cast<std::int64_t>(number));
    } else {
        statement.bind(index, number);
    }
}

void bindBytes(SQLite::Statement& statement, int index, const QByteArray& bytes) {
    statement.bind(index, bytes.constData(), static_cast<int>(bytes.size()));
}

void bindAmf(SQLite::Statement& statement, int index, const Value& value) {
    const QByteArray bytes = platform::amf3::encode(value);
    // The encoder answers no bytes when it fails. Storing those would lose the value without a
    // word.
    if (bytes.isEmpty()) throw Error("a value too large to store");
    bindBytes(statement, index, bytes);
}

// The counterpart of `readCell`. Kinds that are not named here are bound as NULL.
void bindValue(SQLite::Statement& statement, int index, const Value& value) {
    switch (value.kind()) {
        case Value::Kind::Boolean:
        case Value::Kind::Number:
        case Value::Kind::Date: return bindNumber(statement, index, value.toNumber());
        case Value::Kind::Text: return statement.bind(index, value.toString().toStdString());
        case Value::Kind::Bytes: return bindBytes(statement, index, value.toBytes());
        case Value::Kind::Array:
        case Value::Kind::Record:
        case Value::Kind::List: return bindAmf(statement, index, value);
        default: return statement.bind(index);
    }
}

// The count must match exactly: SQLite does not complain about a parameter left unbound, and a
// cached statement would still hold the value of its previous run. SQLite counts parameters from
// 1, hence the `++index`.
void bindAll(SQLite::Statement& statement, const Parameters& parameters, const QString& sql) {
    if (statement.getBindParameterCount() != std::ssize(parameters)) {
        throw Error("wrong number of parameters for: " + sql);
    }
    int index = 0;
    for (const Value& parameter : parameters) bindValue(statement, ++index, parameter);
}

// The stored form decides first and the column's type second, so text in a DATETIME column comes
// back as text. Encoded bytes that cannot be decoded come back as null.
Value readCell(const SQLite::Column& cell, ColumnType type) {
    if (cell.isNull()) return nullptr;
    if (cell.isText()) return QString::fromStdString(cell.getString());
    if (cell.isBlob()) {
        // Copies the bytes, since SQLite's pointer holds only until the statement moves on.
        const QByteArray bytes(static_cast<const char*>(cell.getBlob()), cell.getBytes());
        return type == ColumnType::Amf ? platform::amf3::decode(bytes).value_or(nullptr) : bytes;
    }
    if (type == ColumnType::Date) return Value::fromEpochMs(cell.getDouble());
    return type == ColumnType::Boolean ? Value(cell.getDouble() != 0) : Value(cell.getDouble());
}

// Doubles the quotes inside, so that a name cannot end early: `a"b` becomes `"a""b"`.
QString quotedName(QString name) {
    return '"' + name.replace('"', "\"\"") + '"';
}

// Walks the record in the same order as `valuesOf`, which is what pairs each column with its value
// in `insert` and `update`.
QStringList quotedKeys(const Record& record) {
    QStringList names;
    for (const auto& member : record) names.append(quotedName(member.first));
    return names;
}

Parameters valuesOf(const Record& record) {
    Parameters values;
    for (const auto& member : record) values.push_back(member.second);
    return values;
}

Value firstOrNull(const List& list) {
    return list.source().isEmpty() ? nullptr : list.source()[0];
}

}  // namespace

/// What the thread that holds the turn has begun.
struct Turn {
    // Declared before the transaction, so it is destroyed after it: a rollback finishes while the
    // turn is still held.
    std::unique_lock<std::mutex> lock;
    std::optional<SQLite::Transaction> transaction;
};

struct Database::Connection {
    // Declared before the cached queries, so that they are destroyed before the connection they
    // belong to closes.
    SQLite::Database sqlite;
    std::map<QString, Query> queries;
    // Not recursive: work that runs inside `transact` must not call `transact` again.
    std::mutex turn;
    /// Of the thread that holds the turn.
    Turn* current = nullptr;

    explicit Connection(const QString& path)
        : sqlite(path.toStdString(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE, kBusyTimeoutMs) {}

    // Answers a cached statement, reset and bound. The reference is good only until the next call,
    // which may reset the same statement or empty the cache, so a caller finishes with it first.
    Query& prepare(const QString& sql, const Parameters& parameters) {
        if (queries.size() >= kMostCachedStatements) queries.clear();
        Query& query = queries.try_emplace(sql, sqlite, sql).first->second;
        // A run that threw may have left the statement halfway. `tryReset` does not throw that old
        // failure again.
        query.statement.tryReset();
        bindAll(query.statement, parameters, sql);
        return query;
    }

    /// One of the read-only connections that no thread uses now, or a new one. There are never more than
    /// the reads that ran at once.
    std::unique_ptr<SQLite::Database> takeReader() {
        {
            const std::lock_guard lock(readersLock);
            if (!idleReaders.empty()) {
                std::unique_ptr<SQLite::Database> reader = std::move(idleReaders.back());
                idleReaders.pop_back();
                return reader;
            }
        }
        // Opened after the lock is released, so that other readers need not wait for it.
        return std::make_unique<SQLite::Database>(sqlite.getFilename(), SQLite::OPEN_READONLY,
                                                  kBusyTimeoutMs);
    }

    void giveBack(std::unique_ptr<SQLite::Database> reader) {
        const std::lock_guard lock(readersLock);
        idleReaders.push_back(std::move(reader));
    }

    std::mutex readersLock;
    std::vector<std::unique_ptr<SQLite::Database>> idleReaders;
};

Database::Database(const QString& path) : connection_(std::make_unique<Connection>(path)) {
    // A commit has reached the write-ahead log when it returns, so it outlives the process.
    runScript("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL");
}

Database::~Database() = default;

// If the work throws, the commit is skipped, and leaving the function rolls back and then releases
// the turn. The exception goes on to the caller.
void Database::transact(const std::function<void()>& work) {
    Turn turn{std::unique_lock(connection_->turn), std::nullopt};
    turn.transaction.emplace(connection_->sqlite);
    connection_->current = &turn;
    work();
    turn.transaction->commit();
}

// Only for use inside `transact`. What was written so far is committed and stays, even if the
// caller fails later. The work itself must not use the shared connection.
void Database::outsideTurn(const std::function<void()>& work) {
    // Kept as a reference, because `current` points to another thread's turn once the lock is
    // released.
    Turn& turn = *connection_->current;
    turn.transaction->commit();
    turn.transaction.reset();
    turn.lock.unlock();
    const auto takeTurnAgain = [&] {
        turn.lock.lock();
        connection_->current = &turn;
        turn.transaction.emplace(connection_->sqlite);
    };
    try {
        work();
    } catch (...) {
        // The turn is taken back on failure too, so that a caller that catches the exception can
        // go on using the database.
        takeTurnAgain();
        throw;
    }
    takeTurnAgain();
}

// Answers the first cell of the first row, or null when there is none. It sees what was last
// committed, not what a running `transact` has written.
Value Database::readAlone(const QString& sql, const Parameters& parameters) {
    std::unique_ptr<SQLite::Database> reader = connection_->takeReader();
    Value value = nullptr;
    {
        // Each read is a transaction of its own, which ends with the statement.
        Query query(*reader, sql);
        bindAll(query.statement, parameters, sql);
        if (query.statement.executeStep())
            value = readCell(query.statement.getColumn(0), query.columns[0].type);
    }
    // Reached only when the read succeeded; after an exception the reader is closed instead. The
    // query has ended with its block, so the connection goes back with no statement open.
    connection_->giveBack(std::move(reader));
    return value;
}

// Reads to the end before it answers, so the result does not depend on the cached statement.
List Database::rows(const QString& sql, const Parameters& parameters) {
    Query& query = connection_->prepare(sql, parameters);
    Array records;
    while (query.statement.executeStep()) {
        Record record;
        record.reserve(static_cast<int>(query.columns.size()));
        int index = 0;
        for (const auto& [name, type] : query.columns) {
            record.set(name, readCell(query.statement.getColumn(index++), type));
        }
        records.append(record);
    }
    return List(records);
}

Value Database::row(const QString& sql, const Parameters& parameters) {
    return firstOrNull(rows(sql, parameters));
}

List Database::column(const QString& sql, const Parameters& parameters) {
    List list = rows(sql, parameters);
    for (Value& item : list) item = item.toRecord().begin()->second;
    return list;
}

// Null stands both for no row and for a cell that is null.
Value Database::value(const QString& sql, const Parameters& parameters) {
    return firstOrNull(column(sql, parameters));
}

Value Database::find(const char* table, int id) {
    return row("SELECT * FROM " + quotedName(table) + " WHERE id = ?", {id});
}

// Answers how many rows were changed. SQLite counts the rows that an UPDATE matched, even if their
// values stay the same.
int Database::run(const QString& sql, const Parameters& parameters) {
    return connection_->prepare(sql, parameters).statement.exec();
}

void Database::runScript(const char* sql) {
    connection_->sqlite.exec(sql);
}

// Columns `user_id` and `name` give `("user_id", "name") VALUES (?, ?)`.
int Database::insert(const char* table, const Record& columns) {
    run(QString("INSERT INTO %1 (%2) VALUES (%3)")
            .arg(quotedName(table), quotedKeys(columns).join(", "), placeholders(columns.size())),
        valuesOf(columns));
    // Belongs to the connection, so holding the turn keeps another thread's insert from coming
    // between.
    return static_cast<int>(connection_->sqlite.getLastInsertRowid());
}

bool Database::update(const char* table, int id, const Record& columns) {
    // Without columns the SQL would be invalid, so this only answers whether the row exists.
    if (columns.isEmpty()) return !find(table, id).isNull();
    Parameters parameters = valuesOf(columns);
    // Last, as the id's placeholder follows those of the columns.
    parameters.emplace_back(id);
    // The joined text supplies ` = ?` between the names, and the template the final one: `"bname"
    // = ?, "sex" = ?`.
    const QString sql = QString("UPDATE %1 SET %2 = ? WHERE id = ?")
                            .arg(quotedName(table), quotedKeys(columns).join(" = ?, "));
    return run(sql, parameters) > 0;
}

QString placeholders(int count) {
    return QStringList(count, "?").join(", ");
}

// Keys that the record lacks are left out rather than set to null.
Record pick(const Value& record, std::initializer_list<const char*> keys) {
    Record picked;
    for (const char* key : keys) {
        if (record.has(key)) picked.set(key, record[key]);
    }
    return picked;
}

// Members of the source replace those of the same name. The target changes although its reference
// is const, since `set` writes to the record behind the value.
void merge(const Value& target, const Value& source) {
    for (const auto& [key, value] : source.toRecord()) target.set(key, value);
}

}  // namespace standin
