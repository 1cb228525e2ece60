#include "framework/db/proprety/property.h"

#include <algorithm>
#include <array>

#include "framework/db/must_override.h"
#include "framework/db/proprety/array_property.h"
#include "framework/db/proprety/boolean_property.h"
#include "framework/db/proprety/byte_property.h"
#include "framework/db/proprety/double_property.h"
#include "framework/db/proprety/float_property.h"
#include "framework/db/proprety/integer_property.h"
#include "framework/db/proprety/list_property.h"
#include "framework/db/proprety/long_property.h"
#include "framework/db/proprety/object_property.h"
#include "framework/db/proprety/string_property.h"
#include "framework/db/strict_value.h"
#include "framework/tools/math_util.h"
#include "framework/tools/object_util.h"

namespace kelo {
namespace {

constexpr const char* kByText = "like";
constexpr const char* kByRange = "=<>=";

struct ColumnType {
    const char* name;
    PropertyPointer (*make)(const Record&);
    const char* queryMode;
};

template <class Kind>
PropertyPointer make(const Record& descriptor) {
    return std::make_shared<Kind>(descriptor);
}

constexpr std::array<ColumnType, 19> kColumnTypes{{
    {"字符串", make<StringProperty>, kByText},      {"长字符串", make<StringProperty>, kByText},
    {"整型", make<IntegerProperty>, kByRange},      {"长整型", make<LongProperty>, kByRange},
    {"字节", make<ByteProperty>, kByRange},         {"双精度型", make<DoubleProperty>, kByRange},
    {"浮点型", make<FloatProperty>, kByRange},      {"布尔型", make<BooleanProperty>, kByText},
    {"日期型", make<StringProperty>, kByRange},     {"日期型(短)", make<StringProperty>, kByRange},
    {"日期型(年)", make<StringProperty>, kByRange}, {"时间", make<StringProperty>, kByText},
    {"对象", make<ObjectProperty>, kByText},        {"列表", make<ListProperty>, kByText},
    {"数组", make<ArrayProperty>, kByText},         {"地址", make<StringProperty>, kByText},
    {"地址(短)", make<StringProperty>, kByText},    {"部门", make<StringProperty>, kByText},
    {"岗位", make<StringProperty>, kByText},
}};

const ColumnType* findType(const QString& name) {
    const auto found =
        std::ranges::find_if(kColumnTypes, [&](const ColumnType& type) { return name == type.name; });
    return found == kColumnTypes.end() ? nullptr : &*found;
}

bool flag(const Record& descriptor, const char* key, bool whenMissing) {
    return descriptor.has(key) ? descriptor[key].toBool() && descriptor[key] != "false" : whenMissing;
}

/// A bound given as null reads as one given as the empty text: 0 for numbers, no bound for dates.
Value bound(const Record& descriptor, const char* key) {
    return descriptor[key].kind() == Value::Kind::Null ? "" : descriptor[key];
}

Value renderer(const Record& descriptor, const char* key) {
    return descriptor[key].has("classPath") ? descriptor[key] : nullptr;
}

/// A renderer of cells or of the head may show another field than the column's own.
void addGridRenderer(const Record& head, const char* key, const Value& renderer) {
    if (renderer.isNull()) return;
    if (renderer["args"].has("valueField")) head.set("dataField", renderer["args"]["valueField"]);
    head.set(key, renderer);
}

}  // namespace

PropertyPointer Property::createProperty(int storeIndex, int allIndex, const Record& descriptor) {
    const QString typeName = descriptor["type"].toString();
    const ColumnType* type = findType(typeName);
    if (!type) throw Error("未识别的类型：" + typeName);

    PropertyPointer property = type->make(descriptor);
    property->storeIndex_ = storeIndex;
    property->allIndex_ = allIndex;
    return property;
}

Properties Property::getProperties(const Value& descriptors) {
    Properties properties;
    int storeIndex = -1;
    for (const Value& item : descriptors.items()) {
        const Record descriptor = item.toRecord();
        if (Property(descriptor).store()) ++storeIndex;
        properties.push_back(createProperty(storeIndex, static_cast<int>(properties.size()), descriptor));
    }
    return properties;
}

ArrayList Property::copyData(const Properties& properties) {
    ArrayList descriptors;
    for (const PropertyPointer& property : properties) descriptors.addItem(property->getData());
    return descriptors;
}

ArrayList Property::typeNames() {
    ArrayList names;
    for (const ColumnType& type : kColumnTypes) names.addItem(type.name);
    return names;
}

Record Property::getData() const {
    return ObjectUtil::deepCopy(data_).toRecord();
}

std::optional<QString> Property::explain() const {
    return textOrNull(data_["explain"]);
}

bool Property::store() const {
    return flag(data_, "store", true);
}

Value Property::defaultValue() const {
    return ObjectUtil::deepCopy(nullIfAbsent(data_["defaultValue"]));
}

double Property::minimum() const {
    return MathUtil::getMinVlaue(type(), bound(data_, "minimum"));
}

double Property::maximum() const {
    return MathUtil::getMaxVlaue(type(), bound(data_, "maximum"));
}

std::optional<QString> Property::reg() const {
    return textOrNull(data_["reg"]);
}

bool Property::required() const {
    return isTrue(data_["required"]) || data_["required"] == "true";
}

QString Property::queryMode() const {
    QString mode = data_["queryMode"].toString();
    if (!mode.isEmpty() && mode != "default") return mode;
    const ColumnType* columnType = findType(type());
    return columnType ? columnType->queryMode : kByText;
}

bool Property::quickQuery() const {
    return data_["quickQuery"] == "" || flag(data_, "quickQuery", true);
}

bool Property::editable() const {
    return store() && flag(data_, "editable", true);
}

bool Property::canAdd() const {
    return flag(data_, "canAdd", editable());
}

bool Property::visible() const {
    return flag(data_, "visible", true);
}

bool Property::formVisible() const {
    return flag(data_, "formVisible", visible());
}

Value Property::columnMinWidth() const {
    return nullIfAbsent(data_["columnMinWidth"]);
}

Value Property::decimalDigits() const {
    const Value digits = data_["decimalDigits"];
    return digits.isNull() || digits.looselyEquals("") ? nullptr : digits;
}

Value Property::itemRenderer() const {
    return ObjectUtil::deepCopy(_itemRenderer());
}

Value Property::headRenderer() const {
    return ObjectUtil::deepCopy(_headRenderer());
}

Value Property::formItemRenderer() const {
    return ObjectUtil::deepCopy(_formItemRenderer());
}

Value Property::_itemRenderer() const {
    return renderer(data_, "itemRenderer");
}

Value Property::_headRenderer() const {
    return renderer(data_, "headRenderer");
}

Value Property::_formItemRenderer() const {
    return renderer(data_, "formItemRenderer");
}

Record Property::toDataGridHeadProvider() const {
    Record head{{"headText", chineseName()},
                {"dataField", name()},
                {"propertyType", type()},
                {"visible", visible()},
                {"store", store()},
                {"columnWidth", columnWidth()},
                {"columnMinWidth", columnMinWidth()},
                {"editable", false},
                {"formEditable", editable()},
                {"formVisible", formVisible()},
                {"canAdd", canAdd()},
                {"minimum", minimum()},
                {"maximum", maximum()},
                {"decimalDigits", decimalDigits()},
                {"required", required()},
                {"reg", platform::toValue(reg())},
                {"quickQuery", quickQuery()},
                {"queryMode", queryMode()}};
    if (const Value form = formItemRenderer(); !form.isNull()) head.set("formItemRenderer", form);
    addGridRenderer(head, "itemRenderer", itemRenderer());
    addGridRenderer(head, "headRenderer", headRenderer());
    return head;
}

Value Property::getValue(const Value& /*value*/) const {
    mustOverride();
}

Value Property::valueOrDefault(const Value& value, Value::Kind kind) const {
    if (value.kind() == kind) return value;
    const Value fallback = defaultValue();
    return fallback.kind() == kind ? fallback : nullptr;
}

}  // namespace kelo
