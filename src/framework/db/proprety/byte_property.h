#pragma once

#include "framework/db/proprety/integer_property.h"

namespace kelo {

/// A column of bytes. Their range is left to the server, and a text is not read as a number.
class ByteProperty : public IntegerProperty {
public:
    using IntegerProperty::IntegerProperty;

    Value getValue(const Value& value) const override {
        return IntegerProperty::getValue(value.isText() ? nullptr : value);
    }
};

}  // namespace kelo
