#include "framework/component/number_choser.h"

#include "framework/reflect/describe.h"

namespace kelo {
namespace {

constexpr int kColumns = 2;
constexpr const char* kNoMonths = "0月";

}  // namespace

const ClassInfo& NumberChoser::staticClass() {
    using C = NumberChoser;
    static const ClassInfo info =
        Describe<C, WheelPicker>("kelo.framework.component.NumberChoser")
            .property("minimum", &C::minimum, &C::setMinimum)
            .property("maximum", &C::maximum, &C::setMaximum)
            .property("firstUnit", &C::firstUnit, &C::setFirstUnit)
            .property("secondDataProvider", &C::secondDataProvider, &C::setSecondDataProvider)
            .property("secondUnit", &C::secondUnit, &C::setSecondUnit)
            .property(prop::top, &C::top, &C::setTop)
            .property(prop::bottom, &C::bottom, &C::setBottom)
            .property(prop::left, &C::left, &C::setLeft)
            .property(prop::right, &C::right, &C::setRight)
            .property(prop::gap, &C::gap, &C::setGap)
            .property("selectedItem", &C::selectedItem);
    return info;
}

void NumberChoser::refresh() {
    WheelPicker::refresh();
    setColumnCount(kColumns);
    fillColumn(0, wholeNumbers());
    fillColumn(1, secondParts());
}

QString NumberChoser::selectedItem() const {
    if (columnCount() < kColumns) return {};
    const QStringList parts = selectedTexts();
    return parts[1] == kNoMonths ? parts[0] : parts[0] + parts[1];
}

ArrayList NumberChoser::wholeNumbers() const {
    ArrayList items;
    for (int number = platform::toInt32(minimum_); number <= maximum_; ++number) {
        items.addItem(QString::number(number) + firstUnit_);
    }
    return items;
}

ArrayList NumberChoser::secondParts() const {
    ArrayList items;
    for (const Value& part : secondDataProvider_) items.addItem(part.toString() + secondUnit_);
    return items;
}

void NumberChoser::fillColumn(int index, const ArrayList& items) {
    ChooserItem& wheel = column(index);
    wheel.setSize((width() - gap_ - left_ - right_) / kColumns, height() - top_ - bottom_);
    wheel.moveTo(left_ + index * (wheel.width() + gap_), top_);
    wheel.setDataProivder(items);
    wheel.refresh();
}

}  // namespace kelo
