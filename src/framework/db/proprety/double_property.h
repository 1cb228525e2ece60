#pragma once

#include "framework/db/proprety/simple_property.h"

namespace kelo {

/// A column of real numbers.
class DoubleProperty : public SimpleProperty {
public:
    using SimpleProperty::SimpleProperty;

    Value getValue(const Value& value) const override {
        return value.isText() ? value.toNumber() : valueOrDefault(value, Value::Kind::Number);
    }
};

}  // namespace kelo
