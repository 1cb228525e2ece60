#pragma once

#include "framework/db/proprety/property.h"

namespace kelo {

/// A column of lists. A plain array does not count as one.
class ListProperty : public Property {
public:
    using Property::Property;

    Value getValue(const Value& value) const override { return valueOrDefault(value, Value::Kind::List); }
};

}  // namespace kelo
