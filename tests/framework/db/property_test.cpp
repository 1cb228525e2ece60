/*
 * Checks how a column descriptor becomes a typed column: which values it stores, what its flags
 * and bounds say, how it is numbered and what a grid shows for it. Most tests are tables of cases
 * run through one loop, and they need neither the app nor the server. A column keeps sharing the
 * descriptor it was built from, and several tests change the descriptor afterwards and expect the
 * column to follow.
 */
#include "framework/db/proprety/property.h"

#include <limits>

#include "framework/db/index_info.h"
#include "framework/db/table_test.h"

namespace test {
namespace {

using namespace kelo;

constexpr double kLargest = std::numeric_limits<double>::max();

PropertyPointer column(const char* type, const Record& descriptor = {}) {
    // Writes into the caller's record, since a const Record still shares its contents. Callers
    // that keep the descriptor can go on changing the column through it.
    descriptor.set("type", type);
    return Property::createProperty(0, 0, descriptor);
}

TEST(PropertyTest, EachKindConvertsWhatARecordStores) {
    const Value date = demo::startTime();
    // Numeric kinds differ in small ways. An integer cuts -3.9 to -3 and wraps 4294967298, which
    // is 2^32 + 2, to 2, while a long integer rounds -3.5 down to -4. Unreadable text gives 0 for
    // the first and NaN for the second. An input of an unsuitable kind, such as true for an
    // integer, gives the fallback, and a fallback that does not fit either, such as 2147483648,
    // gives null. A byte is not held to 255.
    const struct {
        const char* type;
        Value fallback;
        Value input;
        const char* stored;
    } cases[] = {
        {"字符串", "x", 13800138000.0, "'13800138000'"},
        {"日期型", "x", date, "'x'"},
        {"地址", 5, true, "null"},
        {"整型", 7, -3.9, "-3"},
        {"整型", 7, 4294967298.0, "2"},
        {"整型", 7, " 0x10 ", "16"},
        {"整型", 7, "many", "0"},
        {"整型", 7, true, "7"},
        {"整型", 2147483648.0, nullptr, "null"},
        {"字节", 7, 300.5, "300"},
        {"字节", 7, "12", "7"},
        {"长整型", 7, -3.5, "-4"},
        {"长整型", 7, "many", "NaN"},
        {"长整型", 7.5, nullptr, "7"},
        {"长整型", "7", nullptr, "0"},
        {"浮点型", 7, "1e-1", "0.1"},
        {"双精度型", "7", date, "null"},
        {"布尔型", false, 2, "true"},
        {"布尔型", true, -1, "false"},
        {"布尔型", true, "TRUE", "false"},
        {"布尔型", true, nullptr, "true"},
        {"列表", listOf({7}), Array{1}, "<7>"},
        {"列表", Array{7}, nullptr, "null"},
        {"数组", Array{7}, listOf({1, 2}), "[1,2]"},
        {"数组", Array{7}, nullptr, "null"},
        {"数组", "anything", 1, "'anything'"},
        {"对象", 7, false, "false"},
        {"对象", 7, Value(), "7"},
    };
    for (const auto& [type, fallback, input, stored] : cases) {
        EXPECT_EQ(spelt(column(type, {{"defaultValue", fallback}})->getValue(input)), stored)
            << type << ' ' << spelt(input).toStdString();
    }
    // A bare Property has no kind and so no conversion, and throws.
    EXPECT_THROW(Property({}).getValue(1), Error);
}

TEST(PropertyTest, FlagsTellAMissingKeyFromAFalseOne) {
    // A missing `store` means true, but a null one means false. The text "false" is false, while
    // "no" is true like other text. `required` is stricter and does not accept 1. An unstored
    // column cannot be edited or added, whatever else it says.
    const struct {
        bool (Property::*flag)() const;
        Record descriptor;
        bool expected;
    } cases[] = {
        {&Property::store, {}, true},
        {&Property::store, {{"store", nullptr}}, false},
        {&Property::store, {{"store", "false"}}, false},
        {&Property::store, {{"store", "no"}}, true},
        {&Property::editable, {{"store", 0}, {"editable", true}}, false},
        {&Property::canAdd, {{"store", ""}}, false},
        {&Property::canAdd, {{"editable", false}, {"canAdd", 1}}, true},
        {&Property::formVisible, {{"visible", nullptr}}, false},
        {&Property::quickQuery, {{"quickQuery", ""}}, true},
        {&Property::quickQuery, {{"quickQuery", nullptr}}, false},
        {&Property::required, {{"required", "true"}}, true},
        {&Property::required, {{"required", 1}}, false},
    };
    for (const auto& [flag, descriptor, expected] : cases) {
        EXPECT_EQ((Property(descriptor).*flag)(), expected) << spelt(descriptor).toStdString();
    }
    EXPECT_EQ(column("整型", {{"decimalDigits", 0}})->decimalDigits(), Value(nullptr));
    EXPECT_EQ(column("整型", {{"decimalDigits", 2}})->decimalDigits(), Value(2));
    // "default" and a missing mode both fall back to the mode of the type, and an explicit mode is
    // kept.
    EXPECT_EQ(column("日期型(年)", {{"queryMode", "default"}})->queryMode(), "=<>=");
    EXPECT_EQ(column("时间")->queryMode(), "like");
    EXPECT_EQ(column("整型", {{"queryMode", "="}})->queryMode(), "=");
}

TEST(PropertyTest, BoundsStayWithinTheType) {
    // Midnight local time as a number. "2026-03-01" and the short form "2026-03" must both arrive
    // at it.
    const double march = Value(QDate(2026, 3, 1).startOfDay()).toNumber();
    const struct {
        const char* type;
        Value given;
        double minimum;
        double maximum;
    } cases[] = {
        {"整型", -3e9, -2147483647, -3e9},
        {"整型", "many", -2147483647, 2147483647},
        {"整型", nullptr, 0, 0},
        {"长整型", Value(), -0x1p63, 0x1p63},
        {"浮点型", Value(), -kLargest, kLargest},
        {"日期型", "2026-03-01", march, march},
        {"日期型(短)", "2026-03", march, march},
        {"日期型", nullptr, 0, kLargest},
        {"日期型", "soon", 0, kLargest},
    };
    for (const auto& [type, given, minimum, maximum] : cases) {
        // The same value serves as both bounds, which shows that they are limited separately: -3e9
        // is raised to -2147483647 as a minimum but stays as a maximum. A null gives 0 for an
        // integer, while a date gets the widest range from 0 up.
        const PropertyPointer property = column(type, {{"minimum", given}, {"maximum", given}});
        EXPECT_EQ(property->minimum(), minimum) << type << ' ' << spelt(given).toStdString();
        EXPECT_EQ(property->maximum(), maximum) << type << ' ' << spelt(given).toStdString();
    }
}

TEST(PropertyTest, ColumnsAreNumberedAndShareTheirDescriptors) {
    const ArrayList descriptors = listOf(
        {Record{{"type", "整型"}}, Record{{"type", "对象"}, {"store", false}}, Record{{"type", "岗位"}}});
    const Properties columns = Property::getProperties(descriptors);
    ASSERT_EQ(columns.size(), 3U);
    // An unstored column does not use up a storage number. The second column reports 0, and the
    // third gets storage number 1 although its place among all columns is 2.
    EXPECT_EQ(columns[1]->storeIndex(), 0);
    EXPECT_EQ(columns[2]->storeIndex(), 1);
    EXPECT_EQ(columns[2]->allIndex(), 2);

    descriptors.getItemAt(0).set("name", "shared");
    // `copyData` gives separate records, so "copied" must not reach the column, while "shared"
    // does.
    Property::copyData(columns).getItemAt(0).set("name", "copied");
    EXPECT_EQ(columns[0]->name(), "shared");

    try {
        Property::getProperties(listOf({Record{{"type", "图片"}}}));
        // Reached when nothing was thrown. The try block is there because the message is compared
        // too.
        ADD_FAILURE();
    } catch (const Error& error) {
        EXPECT_EQ(error.message(), "未识别的类型：图片");
    }
}

TEST(PropertyTest, RenderersDecideWhatAGridShows) {
    const auto showing = [](const char* field) {
        return Record{{"classPath", "Label"}, {"args", Record{{"valueField", field}}}};
    };
    // This renderer has no classPath, so it is passed over: the head uses the column's own name
    // and the check box of the boolean type.
    const Record descriptor{{"name", "own"}, {"itemRenderer", Record{{"args", Record{{"valueField", "x"}}}}}};
    const PropertyPointer flag = column("布尔型", descriptor);
    Record head = flag->toDataGridHeadProvider();
    EXPECT_EQ(spelt(Array{head["dataField"], head["editable"], head["formEditable"], head["itemRenderer"]}),
              "['own',false,true,{classPath:'CheckBox',args:{enabled:false}}]");
    EXPECT_FALSE(head.has("headRenderer"));

    descriptor.set("itemRenderer", showing("cell"));
    head = flag->toDataGridHeadProvider();
    EXPECT_EQ(head["dataField"], "cell");
    EXPECT_EQ(head["itemRenderer"]["classPath"], "Label");
    // The head carries its own copy of the renderer, so changing a head leaves the column alone.
    EXPECT_NE(head["itemRenderer"].identity(), flag->_itemRenderer().identity());

    // With both renderers present, the field of the head renderer wins over that of the cell.
    descriptor.set("headRenderer", showing("head"));
    EXPECT_EQ(flag->toDataGridHeadProvider()["dataField"], "head");
}

TEST(PropertyTest, AnIndexKeepsThePlaceOfAnUnknownColumn) {
    // The slash separates the column names. "gone" matches no column and leaves a null in slot 0,
    // so `age` keeps slot 1, and code that walks the properties has to expect nulls. Here the text
    // "false" counts as true for `unique`, unlike the `store` flag of a column.
    const IndexInfo index({{"properties", "gone/age"}, {"unique", "false"}},
                          {{"age", column("整型", {{"name", "age"}})}});
    ASSERT_EQ(index.propertyNum(), 2);
    EXPECT_EQ(index.properties()[0], nullptr);
    EXPECT_TRUE(index.hasProperty("age"));
    EXPECT_FALSE(index.hasProperty("gone"));
    EXPECT_TRUE(index.unique());
    EXPECT_FALSE(index.cascadeView());
}

}  // namespace
}  // namespace test
