#pragma once

#include <cmath>

#include "framework/db/proprety/simple_property.h"

namespace kelo {

/// A column of long whole numbers, kept as doubles and rounded down. It stores 0 rather than null.
class LongProperty : public SimpleProperty {
public:
    using SimpleProperty::SimpleProperty;

    Value getValue(const Value& value) const override {
        return std::floor((value.isText() ? value : valueOrDefault(value, Value::Kind::Number)).toNumber());
    }
};

}  // namespace kelo
