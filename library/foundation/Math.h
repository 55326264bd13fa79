#pragma once

#include "foundation/Types.h"

#include <cmath>
#include <limits>
#include <numbers>

namespace ovl {

/// The nearest whole number, ties to even: the library's one rounding rule. NaN and the infinities pass.
inline double Round(double x)
{
    return std::rint(x);
}

/// `Round` for 0 <= x < 2^52, in a form that the compiler vectorises.
inline double RoundNonNegative(double x)
{
    return (x + 0x1p52) - 0x1p52;
}

/// `x` limited to [low, high]; NaN gives `low`.
template <typename T>
constexpr T Clamp(T x, T low, T high)
{
    x = x > low ? x : low;
    return x < high ? x : high;
}

/// Whether the whole number `x` is a value of `int`; false for NaN.
constexpr bool FitsInt(double x)
{
    return x >= std::numeric_limits<int>::min() && x <= std::numeric_limits<int>::max();
}

/// `Round` as an `int`, saturating at the ends of its range; NaN gives 0.
inline int RoundInt(double x)
{
    using Limits = std::numeric_limits<int>;
    return std::isnan(x) ? 0 : int(Round(Clamp<double>(x, Limits::min(), Limits::max())));
}

} // namespace ovl
