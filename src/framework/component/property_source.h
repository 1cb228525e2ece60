#pragma once

#include "framework/types.h"

namespace kelo {

/// An object that is not a record but can be spread over a form like one, such as a row of a server table.
class PropertySource {
public:
    virtual ~PropertySource() = default;

    /// Null when it has no value of that name.
    virtual Value getProperty(const QString& name) const = 0;
};

}  // namespace kelo
