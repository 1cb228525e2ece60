#pragma once

#include "framework/db/proprety/simple_property.h"
#include "framework/db/strict_value.h"

namespace kelo {

/// A column of 32-bit whole numbers. Other numbers are cut toward zero and wrapped.
class IntegerProperty : public SimpleProperty {
public:
    using SimpleProperty::SimpleProperty;

    Value getValue(const Value& value) const override {
        if (value.isNumber() || value.isText()) return value.toInt();
        const Value fallback = defaultValue();
        return isInt32(fallback) ? fallback : nullptr;
    }
};

}  // namespace kelo
