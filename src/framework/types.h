#pragma once

#include <cstdint>

#include "platform/value/function.h"
#include "platform/value/number.h"
#include "platform/value/object.h"
#include "platform/value/side_block.h"
#include "platform/value/value.h"

// The platform's vocabulary, which the framework and the screens use unqualified.
namespace kelo {

using platform::Array;
using platform::create;
using platform::Error;
using platform::Function;
using platform::guard;
using platform::kNaN;
using platform::Record;
using platform::Ref;
using platform::SideBlock;
using platform::Value;
using platform::Weak;

/// 0xRRGGBB.
using Color = std::uint32_t;

}  // namespace kelo
