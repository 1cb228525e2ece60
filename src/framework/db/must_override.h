#pragma once

#include "framework/types.h"

namespace kelo {

/// The body of an operation that a subclass has to supply.
[[noreturn]] inline void mustOverride() {
    throw Error("请重载");
}

}  // namespace kelo
