#pragma once

#include "framework/db/proprety/simple_property.h"

namespace kelo {

/// A column of Booleans, which a grid shows as check boxes unless told otherwise.
class BooleanProperty : public SimpleProperty {
public:
    using SimpleProperty::SimpleProperty;

    Record toDataGridHeadProvider() const override {
        Record head = SimpleProperty::toDataGridHeadProvider();
        if (!head.has("itemRenderer")) {
            head.set("itemRenderer", Record{{"classPath", "CheckBox"}, {"args", Record{{"enabled", false}}}});
        }
        return head;
    }

    Value getValue(const Value& value) const override {
        if (value.isNumber()) return value.toNumber() > 0;
        if (value.isText()) return value == "true";
        return valueOrDefault(value, Value::Kind::Boolean);
    }
};

}  // namespace kelo
