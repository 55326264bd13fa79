#pragma once

#include "image/PixelTraits.h"

namespace ovl {

/// A result in the units of the samples as a sample. Integers saturate.
template <typename T>
T NearestSample(double value)
{
    if constexpr (std::is_integral_v<T>)
        return RoundSample<T>(value);
    else
        return T(value);
}

/// The same with floating-point samples limited to [0, 1] as well; they keep a NaN.
template <typename T>
T LimitedSample(double value)
{
    return NearestSample<T>(std::is_integral_v<T> ? value : std::min(std::max(value, 0.0), 1.0));
}

} // namespace ovl
