/*
 * Drives one slider by values from code and by presses and drags at stage points, then checks its
 * value, its reports and the colours painted along the track. The fixture's slider starts at 0,
 * and its helper turns a value into the point on the track that stands for it, so the tests can
 * speak in values.
 */
#include "framework/component/slider/slider.h"

#include "support/framework/framework_test.h"

namespace kelo {
namespace {

/// A track 200 long from (106, 110), so two units a value.
class Sliders : public test::FrameworkTest {
protected:
    double value() const { return slider.getValue().toNumber(); }
    static QPointF at(double value) { return {106 + 2 * value, 110}; }

    // Declared before the slider, so that the counter is set before the handler that raises it
    // exists.
    int changes = 0;
    Slider& slider = blankPage().build<Slider>({prop::x = 100, prop::y = 100, prop::width = 212,
                                                prop::height = 20, prop::change = [this] { ++changes; }});
};

TEST_F(Sliders, TakesOnlyNewNumbersAndClampsThem) {
    for (const Value& ignored : {Value(0), Value("40"), Value(kNaN), Value()}) slider.setValue(ignored);
    EXPECT_EQ(changes, 0);
    slider.setValue(100);
    // Held at 100, yet reported: two calls make two changes although the second leaves the value
    // as it was.
    slider.setValue(150);
    EXPECT_EQ(value(), 100);
    EXPECT_EQ(changes, 2);
}

TEST_F(Sliders, APressOnTheTrackJumpsAndGoesOnAsADrag) {
    app.press(at(50));
    EXPECT_EQ(value(), 50);
    app.moveBy({20, 0});
    // Movement across the track does not count: 20 along it are 10 values, so 60 becomes 70
    // whatever the 200 downwards.
    app.moveBy({20, 200});
    EXPECT_EQ(value(), 70);
    app.moveBy({300, 0});
    app.release();
    EXPECT_EQ(value(), 100);
}

TEST_F(Sliders, WithoutLiveDragTheValueWaitsForTheDrop) {
    QStringList calls;
    slider.setLiveDrag(false);
    slider.setThumbDragStart([&] { calls.append("start"); });
    slider.setThumbDraging([&](Slider&, const Value&) { calls.append("two parameters"); });
    slider.setThumbDragEnd([&](Slider& dropped) { calls.append(dropped.getValue().toString()); });

    app.press(at(2));
    // The press at 2 and 56 units more end at 2 + 28 = 30, which is the live value until the
    // release makes it the value.
    app.moveBy({56, 0});
    EXPECT_EQ(value(), 0);
    EXPECT_EQ(slider.getLiveValue(), 30);
    app.release();
    EXPECT_EQ(calls, QStringList({"start", "30"}));
    EXPECT_EQ(changes, 1);
}

TEST_F(Sliders, PaintsThreeZonesOfWhichTheFirstWins) {
    slider.setColor2(0x555555);
    slider.setValue(30);
    slider.setColorChangePosition2(60);
    EXPECT_EQ(app.colorAt(at(15)), 0x33AEEC);
    EXPECT_EQ(app.colorAt(at(45)), 0x555555);
    EXPECT_EQ(app.colorAt(at(80)), 0xCACACA);

    // The value is now past the second zone's end at 60, so that zone vanishes and 64 has the
    // first colour.
    slider.setValue(70);
    EXPECT_EQ(app.colorAt(at(64)), 0x33AEEC);
    EXPECT_EQ(app.colorAt(at(80)), 0xCACACA);
}

TEST_F(Sliders, AVerticalOneRunsFromTheTop) {
    slider.setProperty("direction", "upright");
    // Width and height change places, so the track runs down from y = 106: a drag of 80 gives 40,
    // and y = 140 stands for 17, inside the filled part.
    slider.sizeChange(20, 212);
    app.drag({110, 106}, {0, 80});
    EXPECT_EQ(value(), 40);
    EXPECT_EQ(app.colorAt({110, 140}), 0x33AEEC);
}

}  // namespace
}  // namespace kelo
