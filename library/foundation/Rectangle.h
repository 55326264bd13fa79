#pragma once

#include "foundation/Point.h"

#include <algorithm>

namespace ovl {

/// The area from (x0, y0) up to, but without, (x1, y1). The corners may come in either order.
template <typename T>
struct GenericRectangle {
    using component = T;

    T x0 = 0, y0 = 0, x1 = 0, y1 = 0;

    constexpr GenericRectangle() = default;
    constexpr GenericRectangle(T width, T height) : x1(width), y1(height) {}
    constexpr GenericRectangle(T x0, T y0, T x1, T y1) : x0(x0), y0(y0), x1(x1), y1(y1) {}

    /// The extents, never negative. They must fit `T`.
    constexpr T Width() const { return x0 < x1 ? x1 - x0 : x0 - x1; }
    constexpr T Height() const { return y0 < y1 ? y1 - y0 : y0 - y1; }

    constexpr bool IsEmpty() const { return x0 == x1 || y0 == y1; }

    /// The same area with x0 <= x1 and y0 <= y1.
    constexpr GenericRectangle Ordered() const
    {
        return {std::min(x0, x1), std::min(y0, y1), std::max(x0, x1), std::max(y0, y1)};
    }

    friend constexpr bool operator==(const GenericRectangle&, const GenericRectangle&) = default;
};

using Rect = GenericRectangle<int>;
using FRect = GenericRectangle<float>;
using DRect = GenericRectangle<double>;

} // namespace ovl
