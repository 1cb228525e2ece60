/*
 * Holds the strict conversions that `Method` applies to each argument a client sends; a value of
 * the wrong kind ends the call with a `Refusal` before the method's function runs.
 */
#include "server/rpc/method.h"

#include <cmath>

#include "server/model/dates.h"

namespace standin {

template <>
int checked<int>(const Value& value) {
    // Comparing with the full number refuses fractions and overflow: 2.5 is not 2, and 3000000000
    // does not fit in 32 bits.
    require(checked<double>(value) == value.toInt());
    return value.toInt();
}

template <>
double checked<double>(const Value& value) {
    require((value.isNumber() || value.isText()) && !value.isBlank() && std::isfinite(value.toNumber()));
    return value.toNumber();
}

template <>
bool checked<bool>(const Value& value) {
    // Numbers are not taken for truth values, so 0 and 1 are refused.
    require(value.isBoolean());
    return value.toBool();
}

template <>
QString checked<QString>(const Value& value) {
    require(value.isText() || value.isNumber() || value.isNull());
    return value.toString();
}

template <>
QDateTime checked<QDateTime>(const Value& value) {
    QDateTime date = value.isText() ? parseDate(value.toString()) : value.toDate();
    require(date.isValid(), "日期格式错误");
    return date;
}

template <>
Record checked<Record>(const Value& value) {
    require(value.isRecord());
    return value.toRecord();
}

template <>
Array checked<Array>(const Value& value) {
    require(value.isArray() || value.isList());
    return value.toArray();
}

template <>
Value checked<Value>(const Value& value) {
    return value;
}

}  // namespace standin
