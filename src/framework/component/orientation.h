#pragma once

#include <span>

#include "framework/reflect/args.h"

namespace kelo {

enum class Orientation { Horizontal, Vertical };

inline std::span<const platform::EnumName<Orientation>> enumNames(Orientation) {
    static constexpr platform::EnumName<Orientation> names[] = {{Orientation::Horizontal, "horizontal"},
                                                                {Orientation::Vertical, "vertical"}};
    return names;
}

namespace prop {
inline constexpr Key<Orientation> orientation{"orientation"};
}

}  // namespace kelo
