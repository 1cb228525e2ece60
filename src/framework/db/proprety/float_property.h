#pragma once

#include "framework/db/proprety/double_property.h"

namespace kelo {

/// A column of real numbers that only the server narrows to single precision.
class FloatProperty : public DoubleProperty {
public:
    using DoubleProperty::DoubleProperty;
};

}  // namespace kelo
