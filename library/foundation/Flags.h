#pragma once

#include "foundation/Types.h"

namespace ovl {

/// A 32-bit set of the bits that the plain enumeration `E` names.
template <typename E>
class Flags {
public:
    constexpr Flags(uint32 bits = 0) : m_bits(bits) {}

    constexpr operator uint32() const { return m_bits; }

    /// Whether every bit of `flag` is set.
    constexpr bool IsFlagSet(E flag) const { return (m_bits & uint32(flag)) == uint32(flag); }
    constexpr void SetFlag(E flag, bool on = true) { m_bits = on ? m_bits | uint32(flag) : m_bits & ~uint32(flag); }

private:
    uint32 m_bits;
};

} // namespace ovl
