#pragma once

#include <QByteArray>
#include <cstdint>

#include "platform/value/value.h"

namespace platform::amf3 {

/// Writes as `encode` does, with `largestLength` in place of the format's bound on lengths, counts and
/// indexes: small values then show what the writer does at the bound.
QByteArray encodeWithin(const Value& value, std::uint32_t largestLength);

}  // namespace platform::amf3
