#pragma once

namespace ovl {

/// A position, with x to the right and y downwards.
template <typename T>
struct GenericPoint {
    using component = T;

    T x = 0, y = 0;

    constexpr GenericPoint() = default;
    constexpr GenericPoint(T x, T y) : x(x), y(y) {}

    friend constexpr bool operator==(const GenericPoint&, const GenericPoint&) = default;
};

using Point = GenericPoint<int>;
using FPoint = GenericPoint<float>;
using DPoint = GenericPoint<double>;

} // namespace ovl
