#pragma once

#include "framework/db/proprety/property.h"

namespace kelo {

/// The base of the kinds that hold a single text, number or Boolean.
class SimpleProperty : public Property {
public:
    using Property::Property;

    bool isSimpleType() const override { return true; }
};

}  // namespace kelo
