#pragma once

#include "framework/types.h"

namespace kelo {

/// An object that `ObjectUtil::deepCopy` copies instead of sharing, such as a table record.
class Copyable {
public:
    virtual ~Copyable() = default;

    /// A value that owns a new object with the same content.
    virtual Value copyAsValue() const = 0;
};

}  // namespace kelo
