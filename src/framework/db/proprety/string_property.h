#pragma once

#include "framework/db/proprety/simple_property.h"

namespace kelo {

/// A column of texts. Dates, times, addresses, departments and posts are kept as texts too.
class StringProperty : public SimpleProperty {
public:
    using SimpleProperty::SimpleProperty;

    Value getValue(const Value& value) const override {
        return value.isNumber() ? value.toString() : valueOrDefault(value, Value::Kind::Text);
    }
};

}  // namespace kelo
