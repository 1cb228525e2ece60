#include "framework/component/list.h"

#include "framework/component/form_item.h"
#include "framework/component/image.h"
#include "framework/component/label.h"
#include "framework/reflect/describe.h"

namespace kelo {
namespace {

constexpr double kTickWidth = 65;

Value memberOrItself(const Value& item, const QString& member) {
    return item.isRecord() ? item[member] : item;
}

}  // namespace

const ClassInfo& List::staticClass() {
    using C = List;
    static const ClassInfo info =
        Describe<C, Form>("kelo.framework.component.List")
            .property(prop::dataProvider, &C::dataProvider, &C::setDataProvider, &C::dataProvider_)
            .property(prop::itemLabelField, &C::itemLabelField, &C::setItemLabelField)
            .property(prop::itemValueField, &C::itemValueField, &C::setItemValueField)
            .property(prop::clickComplete, &C::clickComplete, &C::setClickComplete);
    return info;
}

void List::refresh() {
    Form::refresh();
    for (const Value& item : dataProvider_.items()) createItem(item);
}

void List::createItem(const Value& item) {
    auto& caption = create<Label>();
    caption.setHorizontalAlign(HAlign::Center);
    caption.setFontSize(Theme::fontSize_big);
    caption.setValue(memberOrItself(item, itemLabelField_));

    auto& tick = create<Image>();
    tick.setWidth(scaled(kTickWidth));
    tick.setHorizontalAlign(HAlign::Left);
    tick.setValue("images/selected.png");
    tick.setVisible(memberOrItself(item, itemValueField_).looselyEquals(value_));

    build<FormItem>({prop::component = caption, prop::rightComponent = tick,
                     prop::click = [this](FormItem& row) { pick(row); }});
}

void List::pick(const FormItem& picked) {
    for (const FormItem* row : childrenOf<FormItem>()) {
        if (UIComponent* tick = row->rightComponentUI()) tick->setVisible(row == &picked);
    }
    value_ = picked.getValue();
    clickComplete_.call({value_});
}

}  // namespace kelo
