#pragma once

#include <initializer_list>

#include "framework/types.h"

namespace kelo {

/// The name of a property and the type of its values. Keys live in the namespace `prop`.
template <class T>
struct Key {
    const char* name;

    constexpr operator const char*() const { return name; }
    /// One entry of a property bag.
    Record::Member operator=(const T& value) const {  // NOLINT(misc-unconventional-assign-operator)
        return {name, platform::toValue(value)};
    }
};

/// A property bag, applied by `setArgs` in the order written:
///
///     label.setArgs({prop::fontSize = Theme::fontSize_small, prop::bold = true});
using Args = Record;

}  // namespace kelo
