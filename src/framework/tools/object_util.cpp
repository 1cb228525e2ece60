/*
 * Converts values to the designer's typed form and back, and merges or copies structured values.
 * `getTypeAndValueString` picks a type name by the value's kind and writes whatever has parts as
 * JSON; `getValueByType` reads a value by those same names. Copying is a mutual recursion, in
 * which `deepCopy` hands arrays and records to helpers that call it again for their contents.
 * Nothing is stored between calls, but reading can open an alert.
 */
#include "framework/tools/object_util.h"

#include <cstdint>
#include <optional>

#include "framework/system/alert.h"
#include "framework/tools/copyable.h"
#include "framework/tools/math_util.h"
#include "platform/value/json.h"

namespace kelo {
namespace {

constexpr const char* kText = "字符串";
constexpr const char* kInteger = "整型";
constexpr const char* kHexadecimal = "十六进制";
constexpr const char* kNumber = "数值";
constexpr const char* kBoolean = "布尔型";
constexpr const char* kArray = "数组";
constexpr const char* kList = "列表";
constexpr const char* kObject = "对象";

Record typed(const char* type, Value value) {
    return {{"type", type}, {"value", std::move(value)}};
}

// Tries the narrowest type first: 5 is 整型, 4294967295 is too large for a signed integer and
// becomes 十六进制 "0xFFFFFFFF", and 1.5 fits neither and stays 数值.
Record typedNumber(double number) {
    if (platform::toInt32(number) == number) return typed(kInteger, number);
    const std::uint32_t bits = platform::toUint32(number);
    return bits == number ? typed(kHexadecimal, MathUtil::byteToHEX2(bits)) : typed(kNumber, number);
}

Value readJson(const QString& type, const QString& text, const QString& key) {
    const std::optional<Value> parsed = platform::json::parse(text);
    if (!parsed) {
        Alert::show("'" + key + "'格式错误，无法解析");
        return nullptr;
    }
    if (type == kList) return ArrayList(*parsed);
    // Well-formed JSON of another shape gives null without a message when an array is wanted. For
    // 对象 no shape is checked, so the text "3" gives the number 3.
    return type == kArray && !parsed->isArray() ? nullptr : *parsed;
}

Array copyItems(const Array& array) {
    Array copy;
    for (const Value& item : array) copy.append(ObjectUtil::deepCopy(item));
    return copy;
}

Record copyMembers(const Record& record) {
    Record copy;
    for (const auto& [key, member] : record) copy.set(key, ObjectUtil::deepCopy(member));
    return copy;
}

}  // namespace

ArrayList ObjectUtil::types() {
    return ArrayList(Array{kText, kInteger, kHexadecimal, kNumber, kBoolean, kArray, kList, kObject});
}

Value ObjectUtil::getValueByType(const QString& type, const Value& value, const QString& key) {
    const QString text = value.textForm();
    if (type == kText) return text;
    // Whatever is not one of these three texts counts as false, "1" included.
    if (type == kBoolean) return text == "true" || text == "是" || text == "对";
    if (type == kInteger) return value.toInt();
    if (type == kHexadecimal) return platform::toUint32(value.toNumber());
    if (type == kNumber) return value.toNumberOr(0);
    if (type == kArray || type == kList || type == kObject) return readJson(type, text, key);
    Alert::show("类型错误：" + type);
    return nullptr;
}

Record ObjectUtil::getTypeAndValueString(const Value& value) {
    switch (value.kind()) {
        case Value::Kind::Text: return typed(kText, value);
        case Value::Kind::Boolean: return typed(kBoolean, value);
        case Value::Kind::Number: return typedNumber(value.toNumber());
        case Value::Kind::Array: return typed(kArray, platform::json::stringify(value));
        // Written as a plain array, which `readJson` wraps in a list again when the type is 列表.
        case Value::Kind::List: return typed(kList, platform::json::stringify(value.toArray()));
        // Null and other kinds without a case of their own end up here as 对象.
        default: return typed(kObject, platform::json::stringify(value));
    }
}

void ObjectUtil::putAll(const Value& target, const Value& source) {
    for (const auto& [key, member] : source.toRecord()) target.set(key, member);
}

void ObjectUtil::putAll2(const Value& target, const Value& source) {
    for (const auto& [key, member] : source.toRecord()) {
        if (!target.has(key)) target.set(key, member);
    }
}

// Nothing remembers what has been copied, so an object that is reachable by two paths comes out as
// two separate copies.
Value ObjectUtil::deepCopy(const Value& value) {
    if (value.isArray()) return copyItems(value.toArray());
    if (value.isList()) return ArrayList(copyItems(value.toArray()));
    if (value.isRecord()) return copyMembers(value.toRecord());
    const auto* copyable = value.as<Copyable>();
    return copyable ? copyable->copyAsValue() : value;
}

Value ObjectUtil::getField(const Value& value, const QString& field) {
    if (value.isText() || value.isNumber() || value.isBoolean()) return value;
    return value.has(field) ? value[field] : nullptr;
}

}  // namespace kelo
