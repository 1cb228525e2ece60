#pragma once

#include "framework/db/proprety/property.h"

namespace kelo {

/// A column of any values.
class ObjectProperty : public Property {
public:
    using Property::Property;

    Value getValue(const Value& value) const override { return value.isNull() ? defaultValue() : value; }
};

}  // namespace kelo
