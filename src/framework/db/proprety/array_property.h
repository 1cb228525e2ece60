#pragma once

#include "framework/db/proprety/property.h"

namespace kelo {

/// A column of plain arrays. Unlike the other kinds it keeps a null, even when it has a default.
class ArrayProperty : public Property {
public:
    using Property::Property;

    Value getValue(const Value& value) const override {
        if (value.isNull()) return nullptr;
        if (value.isList()) return Array(value.items());
        return value.isArray() ? value : defaultValue();
    }
};

}  // namespace kelo
