/*
 * Stores one value of any kind in a variant and converts it on request. The variant's index is the
 * kind, so kind() drives nearly every check and conversion, and reports a weak reference to a
 * freed object as null. Records, arrays and lists are shared handles, so a write through one value
 * shows in its copies. Array and list access both run through sequence(), while equality rests on
 * identity() first and on content only where there is none.
 */
#include "platform/value/value.h"

#include <cmath>

#include "platform/value/function.h"
#include "platform/value/number.h"

namespace platform {
namespace {

/// Dates reach 100 million days to either side of 1970.
constexpr double kLatestDate = 8.64e15;

// Null and absent items leave an empty place: 1, null, 2 gives "1,,2".
QString joinItems(const std::vector<Value>& items) {
    QStringList texts;
    for (const Value& item : items) texts.append(item.toString());
    return texts.join(',');
}

bool isScalar(const Value& value) {
    return value.isBoolean() || value.isNumber() || value.isText();
}

}  // namespace

Value::Value() = default;
Value::Value(std::nullptr_t) : data_(nullptr) {}
Value::Value(double number) : data_(number) {}
Value::Value(int number) : data_(static_cast<double>(number)) {}
Value::Value(unsigned number) : data_(static_cast<double>(number)) {}
Value::Value(long long number) : data_(static_cast<double>(number)) {}
Value::Value(const char* utf8) : data_(QString::fromUtf8(utf8)) {}
Value::Value(QString text) : data_(std::move(text)) {}
Value::Value(QByteArray bytes) : data_(std::move(bytes)) {}
Value::Value(Array array) : data_(std::move(array)) {}
Value::Value(Record record) : data_(std::move(record)) {}
Value::Value(List list) : data_(std::move(list)) {}
Value::Value(Object& object) : data_(WeakBase(&object)) {}
Value::Value(const Value& other) = default;
Value::Value(Value&& other) noexcept = default;
Value::~Value() = default;

// Starts as null, which is what an invalid date leaves behind.
Value::Value(const QDateTime& date) : data_(nullptr) {
    if (date.isValid()) *this = fromEpochMs(static_cast<double>(date.toMSecsSinceEpoch()));
}

Value::Value(const Function& function) : data_(nullptr) {
    // An empty function stays null, so a value of the function kind has something to call.
    if (function) data_ = std::make_shared<const Function>(function);
}

// Both assignments take the new content first, since `other` may live inside the content they replace.
Value& Value::operator=(const Value& other) {
    if (this != &other) *this = Value(other);
    return *this;
}

// Every kind moves without throwing; the check cannot see through the variant's assignments.
// NOLINTNEXTLINE(bugprone-exception-escape)
Value& Value::operator=(Value&& other) noexcept {
    auto taken = std::move(other.data_);
    // Leaves the source absent rather than holding an emptied pointer under its old kind. Moving a
    // value onto itself still works, as the content waits in the local variable meanwhile.
    other.data_ = std::monostate();
    data_ = std::move(taken);
    return *this;
}

Value Value::fromBoolean(bool boolean) {
    Value value;
    value.data_ = boolean;
    return value;
}

// Each call allocates a new number, whose address is the date's identity: two values made from the
// same moment differ under ==, while copies of one value are equal.
Value Value::fromEpochMs(double milliseconds) {
    Value value;
    value.data_ = std::make_shared<const double>(milliseconds);
    return value;
}

Value Value::owning(Object& object) {
    Value value;
    value.data_ = RefBase(&object);
    return value;
}

Value::Kind Value::kind() const {
    // Holds only while the variant's alternatives and the enumerators of Kind stay in the same
    // order.
    const auto kind = static_cast<Kind>(data_.index());
    return kind == Kind::WeakObject && !toObject() ? Kind::Null : kind;
}

bool Value::isWholeNumber() const {
    // The qualifier is needed, since the member's own name hides the free function.
    return isNumber() && platform::isWholeNumber(toNumber());
}

bool Value::isBlank() const {
    return isNull() || (isText() && std::get<QString>(data_).isEmpty());
}

bool Value::toBool() const {
    if (isBoolean()) return std::get<bool>(data_);
    // The fallback turns NaN into 0, and so into false. Texts go by emptiness alone, so "0" and
    // "false" are true, as is an empty array.
    if (isNumber()) return toNumberOr(0) != 0;
    return !isBlank();
}

double Value::toNumber() const {
    switch (kind()) {
        case Kind::Null: return 0;
        case Kind::Boolean: return std::get<bool>(data_) ? 1 : 0;
        case Kind::Number: return std::get<double>(data_);
        case Kind::Text: return textToNumber(std::get<QString>(data_));
        case Kind::Date: return *std::get<Date>(data_);
        default: return kNaN;
    }
}

// Only NaN takes the fallback; null and the empty text still give 0.
double Value::toNumberOr(double fallback) const {
    const double number = toNumber();
    return std::isnan(number) ? fallback : number;
}

int Value::toInt() const {
    return toInt32(toNumber());
}

QString Value::toString() const {
    switch (kind()) {
        case Kind::Absent:
        case Kind::Null: return {};
        case Kind::Boolean: return std::get<bool>(data_) ? "true" : "false";
        case Kind::Number: return numberToText(std::get<double>(data_));
        case Kind::Text: return std::get<QString>(data_);
        // A date out of range converts to an invalid one, whose text is empty.
        case Kind::Date: return toDate().toString("yyyy-MM-dd HH:mm:ss");
        case Kind::Bytes: return QString::fromUtf8(std::get<QByteArray>(data_));
        case Kind::Array:
        case Kind::List: return joinItems(*sequence());
        case Kind::Function: return "[function]";
        default: return "[object]";
    }
}

// Only the outermost value is spelt out; nulls inside an array still give empty text.
QString Value::textForm() const {
    if (isAbsent()) return "undefined";
    return isNull() ? "null" : toString();
}

QDateTime Value::toDate() const {
    // The comparison is negated so that NaN, which fails every comparison, is refused too. The
    // bound also keeps the cast below within 64 bits.
    if (!isDate() || !(std::abs(toNumber()) <= kLatestDate)) return {};
    return QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(toNumber()));
}

QByteArray Value::toBytes() const {
    return isBytes() ? std::get<QByteArray>(data_) : QByteArray();
}

Array Value::toArray() const {
    if (isList()) return std::get<List>(data_).source();
    return isArray() ? std::get<Array>(data_) : Array();
}

Record Value::toRecord() const {
    return isRecord() ? std::get<Record>(data_) : Record();
}

List Value::toList() const {
    // A list made here has its own identity but works on the same array, so changes to the items
    // reach the original.
    return isList() ? std::get<List>(data_) : List(toArray());
}

Function Value::toFunction() const {
    return isFunction() ? *std::get<FunctionPointer>(data_) : Function();
}

// Looks into the variant directly, because kind() calls this method and asking it here would
// recurse without end.
Object* Value::toObject() const {
    if (const auto* weak = std::get_if<WeakBase>(&data_)) return weak->object();
    const auto* owned = std::get_if<RefBase>(&data_);
    return owned ? owned->object() : nullptr;
}

bool Value::has(QAnyStringView key) const {
    return isRecord() && std::get<Record>(data_).has(key);
}

Value Value::operator[](QAnyStringView key) const {
    return isRecord() ? std::get<Record>(data_)[key] : Value();
}

void Value::set(const QString& key, Value value) const {
    if (isRecord()) std::get<Record>(data_).set(key, std::move(value));
}

void Value::remove(QAnyStringView key) const {
    if (isRecord()) std::get<Record>(data_).remove(key);
}

// The pointer outlives the temporary handle because the value keeps the same items alive. Use it
// at once: it ends with the value's hold on that array, for instance when a list is given another
// source.
const std::vector<Value>* Value::sequence() const {
    return isArray() || isList() ? &toArray().items() : nullptr;
}

int Value::size() const {
    const auto* items = sequence();
    return items ? static_cast<int>(items->size()) : 0;
}

Value Value::operator[](int index) const {
    // The bounds check comes first and also covers other kinds, whose size is 0, so the null
    // sequence is not dereferenced.
    return index >= 0 && index < size() ? (*sequence())[index] : Value();
}

std::vector<Value> Value::items() const {
    const auto* items = sequence();
    return items ? *items : std::vector<Value>();
}

const void* Value::identity() const {
    switch (kind()) {
        case Kind::Date: return std::get<Date>(data_).get();
        case Kind::Array: return std::get<Array>(data_).identity();
        case Kind::Record: return std::get<Record>(data_).identity();
        case Kind::List: return std::get<List>(data_).identity();
        // Asks the function itself, as the pointer around it is new for each value built from a
        // function.
        case Kind::Function: return std::get<FunctionPointer>(data_)->identity();
        default: return toObject();
    }
}

bool Value::looselyEquals(const Value& other) const {
    // Null is settled before any conversion, or it would equal 0 and the empty text. Beyond that,
    // 15 equals "15" and true equals "1", but a date and a number fall through to strict equality
    // and differ.
    if (isNull() || other.isNull()) return isNull() && other.isNull();
    if (kind() != other.kind() && isScalar(*this) && isScalar(other)) return toNumber() == other.toNumber();
    return *this == other;
}

bool operator==(const Value& a, const Value& b) {
    // Comes before the kinds are compared, so a weak and an owning value of one object are equal.
    // If just one side has an identity, the two differ.
    if (a.identity() || b.identity()) return a.identity() == b.identity();
    if (a.kind() != b.kind()) return false;
    if (a.isText()) return a.toString() == b.toString();
    if (a.isBytes()) return a.toBytes() == b.toBytes();
    // Two absent values need the null check, since both convert to NaN, which never equals itself;
    // for the same reason a NaN number differs from its own copy.
    return a.isNull() || a.toNumber() == b.toNumber();
}

}  // namespace platform
