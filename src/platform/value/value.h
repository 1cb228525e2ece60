#pragma once

#include <QAnyStringView>
#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <initializer_list>
#include <memory>
#include <utility>
#include <variant>
#include <vector>

#include "platform/value/object.h"

namespace platform {

class Function;
class Value;

// Array, Record and List are handles: a copy is the same collection, and `const` protects the handle, not
// the content, as with a pointer. That is how screens share a server record and change it in place.

/// A plain sequence of values.
class Array {
public:
    Array();
    /// Mind that braces list the items: `Array{other}` holds one item, `Array(other)` is `other`.
    Array(std::initializer_list<Value> items);
    explicit Array(std::vector<Value> items);

    int size() const;
    bool isEmpty() const { return size() == 0; }
    /// Absent when the index is out of range.
    Value operator[](int index) const;
    void append(Value item) const;
    /// The shared items themselves.
    std::vector<Value>& items() const { return *items_; }
    std::vector<Value>::iterator begin() const;
    std::vector<Value>::iterator end() const;

    const void* identity() const { return items_.get(); }

private:
    std::shared_ptr<std::vector<Value>> items_;
};

/// Values by key, in the order in which the keys were first set.
class Record {
    struct Data;

public:
    using Member = std::pair<QString, Value>;
    /// A member as a walk over the record sees it.
    using MemberView = std::pair<const QString&, const Value&>;

    class Iterator {
    public:
        using iterator_category = std::input_iterator_tag;
        /// The view itself, so that range algorithms take it as it is.
        using value_type = MemberView;
        using difference_type = std::ptrdiff_t;
        using reference = MemberView;

        /// What `->` goes through, as the member is not stored as a pair.
        struct Arrow {
            MemberView member;
            const MemberView* operator->() const { return &member; }
        };

        Iterator() = default;
        MemberView operator*() const;
        Arrow operator->() const { return {**this}; }
        Iterator& operator++() {
            ++position_;
            return *this;
        }
        Iterator operator++(int) {
            Iterator before = *this;
            ++position_;
            return before;
        }
        bool operator==(const Iterator&) const = default;

    private:
        friend class Record;
        Iterator(const Data* data, int position) : data_(data), position_(position) {}

        const Data* data_ = nullptr;
        int position_ = 0;
    };

    Record();
    Record(std::initializer_list<Member> members);
    /// An empty record for one more of a run of records of one shape, as a message brings them: it shares
    /// the storage of the keys of `like` for as long as it is given the same keys in the same order.
    static Record following(const Record& like);

    int size() const;
    bool isEmpty() const { return size() == 0; }
    bool has(QAnyStringView key) const;
    /// Absent when there is no such key.
    Value operator[](QAnyStringView key) const;
    void set(const QString& key, Value value) const;
    void remove(QAnyStringView key) const;
    void reserve(int size) const;
    QStringList keys() const;
    /// Keys must not be added or removed during a walk; go over `keys()` for that.
    Iterator begin() const;
    Iterator end() const;

    /// A new record with the same members, which are shared rather than copied.
    Record shallowCopy() const;
    const void* identity() const { return data_.get(); }

private:
    std::shared_ptr<Data> data_;
};

/// A collection that wraps an array, distinct from it also on the wire. The framework's `ArrayList` adds the
/// operations.
class List {
public:
    List();
    explicit List(Array source);

    Array source() const { return *source_; }
    /// Makes the list work on another array; the former one is left as it was.
    void setSource(Array source) const { *source_ = std::move(source); }
    std::vector<Value>::iterator begin() const;
    std::vector<Value>::iterator end() const;

    const void* identity() const { return source_.get(); }

private:
    std::shared_ptr<Array> source_;
};

/// The one dynamic value: what comes from or goes to the server, a form or a name lookup.
///
/// Reading never fails: a missing key, a wrong kind or an index out of range gives an absent value, and every
/// conversion has an answer for every kind.
class Value {
public:
    enum class Kind {
        Absent,
        Null,
        Boolean,
        Number,
        Text,
        Date,
        Bytes,
        Array,
        Record,
        List,
        Function,
        WeakObject,   ///< a visual object, which its parent owns
        OwnedObject,  ///< an object that the value keeps alive, such as a table record
    };

    Value();
    Value(std::nullptr_t);
    /// A template, so that no pointer turns into a Boolean.
    template <std::same_as<bool> Boolean>
    Value(Boolean boolean) : Value(fromBoolean(boolean)) {}
    Value(double number);
    Value(int number);
    Value(unsigned number);
    Value(long long number);
    Value(const char* utf8);
    Value(QString text);
    /// An invalid date gives null.
    Value(const QDateTime& date);
    Value(QByteArray bytes);
    Value(Array array);
    Value(Record record);
    Value(List list);
    Value(const Function& function);
    /// A weak reference. It reads as null once the object is freed.
    Value(Object& object);
    Value(const Value& other);
    Value(Value&& other) noexcept;
    Value& operator=(const Value& other);
    // NOLINTNEXTLINE(bugprone-exception-escape): see the definition.
    Value& operator=(Value&& other) noexcept;
    ~Value();

    static Value fromEpochMs(double milliseconds);
    static Value owning(Object& object);

    Kind kind() const;
    bool isAbsent() const { return kind() == Kind::Absent; }
    /// Null or absent. Use `has` on the record to tell a missing key from a null one.
    bool isNull() const { return kind() <= Kind::Null; }
    bool isBoolean() const { return kind() == Kind::Boolean; }
    bool isNumber() const { return kind() == Kind::Number; }
    /// A number without a fraction; the text "15" is not one.
    bool isWholeNumber() const;
    bool isText() const { return kind() == Kind::Text; }
    bool isDate() const { return kind() == Kind::Date; }
    bool isBytes() const { return kind() == Kind::Bytes; }
    bool isArray() const { return kind() == Kind::Array; }
    bool isRecord() const { return kind() == Kind::Record; }
    bool isList() const { return kind() == Kind::List; }
    bool isFunction() const { return kind() == Kind::Function; }
    bool isObject() const { return kind() >= Kind::WeakObject; }
    /// Null, absent or the empty text.
    bool isBlank() const;

    /// False for null, absent, false, 0, NaN and the empty text.
    bool toBool() const;
    /// Null and the empty text are 0, a date is its epoch milliseconds, absent and unreadable values are NaN.
    double toNumber() const;
    double toNumberOr(double fallback) const;
    /// `toNumber` cut toward zero and wrapped to 32 bits; 0 when absent.
    int toInt() const;
    /// The text to show: empty for null and absent.
    QString toString() const;
    /// The text form of the language: as `toString`, but "null" and "undefined" are spelt out.
    QString textForm() const;
    /// Invalid unless the value is a date.
    QDateTime toDate() const;
    QByteArray toBytes() const;
    /// The array itself or the one behind a list; a new empty one for other kinds.
    Array toArray() const;
    /// The record itself; a new empty one for other kinds.
    Record toRecord() const;
    /// The list itself, or a new list over `toArray()`.
    List toList() const;
    Function toFunction() const;
    Object* toObject() const;
    template <class T>
    T* as() const {
        return dynamic_cast<T*>(toObject());
    }

    /// @name As a record; on other kinds nothing is found and nothing changes.
    /// @{
    bool has(QAnyStringView key) const;
    Value operator[](QAnyStringView key) const;
    void set(const QString& key, Value value) const;
    void remove(QAnyStringView key) const;
    /// @}

    /// @name As an array or a list; other kinds have no items.
    /// @{
    int size() const;
    Value operator[](int index) const;
    /// A snapshot, safe to walk while the collection changes.
    std::vector<Value> items() const;
    /// @}

    /// Numbers, texts and Booleans compare as numbers when their kinds differ; null equals absent.
    bool looselyEquals(const Value& other) const;
    /// Strict equality: the same kind and value; dates, collections, functions and objects by identity.
    friend bool operator==(const Value& a, const Value& b);

    /// The address that stands for a date, collection, function or object; null for other kinds.
    const void* identity() const;

private:
    using Date = std::shared_ptr<const double>;
    using FunctionPointer = std::shared_ptr<const Function>;

    static Value fromBoolean(bool boolean);
    const std::vector<Value>* sequence() const;

    /// In the order of `Kind`.
    std::variant<std::monostate, std::nullptr_t, bool, double, QString, Date, QByteArray, Array, Record, List,
                 FunctionPointer, WeakBase, RefBase>
        data_;
};

}  // namespace platform
