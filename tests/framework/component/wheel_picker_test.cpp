#include "framework/component/address_choser.h"
#include "framework/component/date_choser.h"
#include "framework/component/form_item.h"
#include "framework/component/label.h"
#include "framework/component/number_choser.h"
#include "framework/system/pop_up.h"
#include "support/framework/framework_test.h"
#include "support/framework/wheels.h"

namespace kelo {
namespace {

using test::turnWheel;
using test::turnWheels;
using test::wheelEntries;

QDateTime day(int year, int month, int dayOfMonth) {
    return QDate(year, month, dayOfMonth).startOfDay();
}

class Wheels : public test::FrameworkTest {
protected:
    ChooserItem& wheelOf(const Array& items, const Args& args = {}) {
        auto& wheel = blankPage().add<ChooserItem>();
        wheel.setDataProivder(ArrayList(items));
        wheel.setChange([this](ChooserItem& moved) { reported.append(moved.selectedItem().toString()); });
        wheel.setArgs(args);
        wheel.refresh();
        return wheel;
    }

    template <class Picker>
    Picker& show(QString (Picker::*text)() const, const Args& args = {}) {
        blankPage();
        auto& picker = create<Picker>();
        picker.setArgs(args);
        picker.setChange([this, text](Picker& moved) { reported.append((moved.*text)()); });
        picker.showAtBottom();
        return picker;
    }

    QStringList reported;
};

TEST_F(Wheels, OnlyAStopOnAnotherRowIsAChange) {
    ChooserItem& wheel = wheelOf({5, 6, 7, 8});
    const QPointF band(75, 210);

    app.tapAt(band + QPointF(0, 120));
    app.drag(band, {0, -29});
    EXPECT_EQ(wheel.verticalScrollPosition(), 0);
    app.drag(band, {0, -30});
    EXPECT_EQ(wheel.verticalScrollPosition(), 60);
    app.drag(band, {0, -200}, true);
    EXPECT_EQ(wheel.verticalScrollPosition(), 180);

    wheel.setSelectedItem("7");
    wheel.setSelectedItem(99);
    EXPECT_EQ(wheel.selectedItem(), Value(7));
    EXPECT_EQ(wheel.verticalScrollPosition(), 120);
    EXPECT_EQ(reported, QStringList({"6", "8"}));
}

TEST_F(Wheels, PreselectsTheLastRowWithTheWholeDefaultLabel) {
    const Record first{{"name", "新疆维吾尔自治区"}};
    const Record second = first.shallowCopy();
    const ChooserItem& wheel =
        wheelOf({first, second, Record()},
                {{"itemLabelField", "name"}, {"maxCharNum", 5}, {"defaultLabel", "新疆维吾尔自治区"}});
    EXPECT_EQ(wheel.selectedItem(), Value(second));
    EXPECT_EQ(app.count("新疆维吾尔…"), 2);
    EXPECT_TRUE(reported.isEmpty());
}

TEST_F(Wheels, AnEmptyWheelReportsNothing) {
    const ChooserItem& wheel = wheelOf({});
    app.drag({75, 210}, {0, -100});
    EXPECT_TRUE(wheel.selectedItem().isNull());
    EXPECT_TRUE(reported.isEmpty());
}

TEST_F(Wheels, ABirthdayStaysInItsMonthAndInThePast) {
    show(&DateChoser::selectedDate, {{"maximumDate", platform::now()}});
    EXPECT_EQ(wheelEntries(app), QStringList({"2026年", "03月", "11日"}));
    EXPECT_TRUE(app.shows("2016年"));
    EXPECT_FALSE(app.shows("2015年"));
    EXPECT_FALSE(app.shows("2027年"));

    turnWheels(app, {"2024年", "01月", "31日"});
    turnWheel(app, 1, "02月");
    app.screenshot("date-picker");
    turnWheel(app, 0, "2023年");
    turnWheel(app, 1, "09月");
    turnWheel(app, 0, "2026年");
    EXPECT_EQ(reported, QStringList({"2024年03月11日", "2024年01月11日", "2024年01月31日", "2024年02月29日",
                                     "2023年02月28日", "2023年09月28日", "2026年03月11日"}));

    test::closePicker(app);
    EXPECT_EQ(PopUp::currentPop(), nullptr);
}

TEST_F(Wheels, AMonthPickerKeepsToBothBoundsOnceItMoves) {
    DateChoser& picker = show(&DateChoser::selectedDate, {{"level", 2},
                                                          {"minimumDate", day(2025, 6, 15)},
                                                          {"maximumDate", day(2026, 3, 11)},
                                                          {"defaultDate", day(2010, 2, 1)}});
    EXPECT_EQ(picker.selectedDate(), "2025年02月");
    turnWheel(app, 1, "03月");
    turnWheel(app, 0, "2026年");
    EXPECT_EQ(reported, QStringList({"2025年06月", "2026年03月"}));

    picker.setLevel(0);
    picker.refresh();
    EXPECT_EQ(picker.level(), 1);
    EXPECT_EQ(wheelEntries(app), QStringList({"2025年"}));
}

TEST_F(Wheels, ANumberIsJoinedWithItsSecondPart) {
    NumberChoser& picker = show(&NumberChoser::selectedItem, {{"minimum", 30.5},
                                                              {"maximum", 200},
                                                              {"secondDataProvider", Array{".0", ".5"}},
                                                              {"secondUnit", "厘米"}});
    picker.refresh();
    EXPECT_EQ(wheelEntries(app), QStringList({"30", ".0厘米"}));
    turnWheels(app, {"200", ".5厘米"});
    EXPECT_EQ(reported, QStringList({"200.0厘米", "200.5厘米"}));
}

TEST_F(Wheels, AnAgeLeavesOutZeroMonths) {
    show(&NumberChoser::selectedItem,
         {{"maximum", 6}, {"firstUnit", "岁"}, {"secondDataProvider", Array{0, 10}}, {"secondUnit", "月"}});
    turnWheels(app, {"3岁", "10月"});
    EXPECT_EQ(reported, QStringList({"3岁", "3岁10月"}));
}

TEST_F(Wheels, EachRegionMoveRefillsTheWheelsToItsRightAndReportsOnce) {
    const AddressChoser& picker = show(&AddressChoser::selectedAddress2);
    turnWheels(app, {"湖北省", "武汉市", "江汉区"});
    EXPECT_EQ(reported, QStringList({"上海市长宁区", "湖北省仙桃市", "武汉市武昌区", "武汉市江汉区"}));
    EXPECT_EQ(picker.selectedAddress(), "湖北省/武汉市/江汉区");
    app.screenshot("region-picker");

    turnWheel(app, 0, "香港特别行政区");
    EXPECT_EQ(picker.selectedAddress(), "香港特别行政区/东区/");
}

TEST_F(Wheels, ARegionPickerReportsAtOnceUnlessItShowsItsDefault) {
    const struct {
        const char* address;
        int level;
        QStringList reported;
    } cases[] = {{"湖北省/武汉市/江汉区", 3, {}},
                 {"湖北省/仙桃市/", 3, {}},
                 {"湖北省/武汉市", 2, {}},
                 {"湖北省/武汉市/江汉区", 2, {"湖北省/武汉市"}},
                 {"无此省/上海市/静安区", 3, {"上海/上海市/静安区"}}};
    for (const auto& row : cases) {
        reported.clear();
        show(&AddressChoser::selectedAddress, {{"defaultAddress", row.address}, {"level", row.level}});
        EXPECT_EQ(reported, row.reported) << row.address;
    }
}

TEST_F(Wheels, ARowShowsTheRegionAtOnceAndKeepsWhatIsLeftInThePicker) {
    QString stored;
    auto& row = blankPage().build<FormItem>({prop::label = "地址", prop::component = create<Label>()});
    row.setClick([&] {
        auto& picker = create<AddressChoser>();
        picker.setDefaultAddress(stored);
        picker.setChange([&row](AddressChoser& moved) { row.setValue(moved.selectedAddress2()); });
        picker.setDisappear([&stored](AddressChoser& closed) { stored = closed.selectedAddress(); });
        picker.showAtBottom();
    });
    app.tap("地址：");
    EXPECT_EQ(row.getValue(), "上海市长宁区");
    turnWheel(app, 0, "湖北省");
    EXPECT_EQ(row.getValue(), "湖北省仙桃市");
    turnWheels(app, {"湖北省", "武汉市", "江汉区"});
    EXPECT_EQ(row.getValue(), "武汉市江汉区");
    test::closePicker(app);
    EXPECT_EQ(stored, "湖北省/武汉市/江汉区");

    row.setValue("");
    app.tap("地址：");
    EXPECT_EQ(wheelEntries(app), QStringList({"湖北省", "武汉市", "江汉区"}));
    EXPECT_EQ(row.getValue(), "") << "a picker that shows what was stored reports nothing";
}

TEST_F(Wheels, EveryCityHasDistrictsToOffer) {
    int cities = 0;
    for (const Value& province : AddressChoser::provinces()) {
        for (const Value& city : AddressChoser::citys()[province.toString()].items()) {
            EXPECT_GT(AddressChoser::areas()[province.toString() + city.toString()].size(), 0);
            ++cities;
        }
    }
    EXPECT_EQ(AddressChoser::provinces().length(), 34);
    EXPECT_EQ(cities, 405);
}

TEST(AddressDisplay, ShowsAtMostTwoNames) {
    const std::pair<const char*, const char*> cases[] = {{"北京/北京市/朝阳区", "北京市朝阳区"},
                                                         {"湖北省/武汉市/江汉区", "武汉市江汉区"},
                                                         {"湖北省/仙桃市/", "湖北省仙桃市"},
                                                         {"重庆/重庆市", "重庆市"},
                                                         {"北京", "北京"},
                                                         {"", ""}};
    for (const auto& [address, shown] : cases) EXPECT_EQ(AddressChoser::castForDisplay(address), shown);
}

}  // namespace
}  // namespace kelo
