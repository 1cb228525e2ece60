#pragma once

#include <cstdint>

// The constants of the wire format, for its reader and its writer.
namespace platform::amf3 {

/// The first byte of every value.
enum class Marker : std::uint8_t {
    Undefined,
    Null,
    False,
    True,
    Integer,
    Double,
    String,
    XmlDocument,
    Date,
    Array,
    Object,
    Xml,
    ByteArray,
    IntVector,
    UintVector,
    DoubleVector,
    ObjectVector,
    Dictionary,
};

/// Integers have 29 bits.
inline constexpr std::int32_t kLargestInteger = (1 << 28) - 1;
inline constexpr std::int32_t kSmallestInteger = -(1 << 28);
inline constexpr std::uint32_t kIntegerMask = (1U << 29) - 1;

/// Set in a header when the content follows; otherwise the other bits index a reference table.
inline constexpr std::uint32_t kInline = 1;
/// So lengths, counts and indexes have 28 bits.
inline constexpr std::uint32_t kLargestLength = (1U << 28) - 1;

/// The further bits of an object's header. Above them stands the number of sealed members.
inline constexpr std::uint32_t kInlineTraits = 2;
inline constexpr std::uint32_t kExternalizable = 4;
inline constexpr std::uint32_t kDynamic = 8;
inline constexpr int kSealedCountShift = 4;
inline constexpr std::uint32_t kLargestSealedCount = kIntegerMask >> kSealedCountShift;

}  // namespace platform::amf3
