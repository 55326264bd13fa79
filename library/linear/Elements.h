#pragma once

#include "foundation/Complex.h"
#include "foundation/Types.h"

#include <algorithm>
#include <concepts>
#include <limits>
#include <type_traits>

// How the elements of vectors and matrices convert and compare.
namespace ovl {

/// Whether a vector of `T` can be built from an array of `U`.
template <typename U, typename T>
concept VectorSource = std::same_as<T, U> || std::conjunction_v<std::is_arithmetic<T>, std::is_arithmetic<U>>;

/// A matrix can also change the precision of complex elements.
template <typename U, typename T>
concept MatrixSource = (isComplex<T> && isComplex<U>) || VectorSource<U, T>;

/// `x` truncated toward zero; the smallest `Signed` when that does not fit or `x` is NaN.
template <std::signed_integral Signed, std::floating_point Real>
constexpr Signed TruncatedOrLowest(Real x)
{
    constexpr Signed lowest = std::numeric_limits<Signed>::min();
    return x > Real(lowest) && x < -Real(lowest) ? Signed(x) : lowest;
}

/// The arithmetic conversion of `x`, defined for every value. Nothing is clamped: an integer target keeps the low
/// bits. A real number is first truncated to 32 bits, or to 64 for `uint32` and the 64-bit targets, and counts as the
/// smallest such integer when it does not fit. `uint64` also takes [2^63, 2^64) exactly, and gives 0 above.
template <typename T, typename U>
constexpr T ConvertElement(U x)
{
    if constexpr (std::same_as<U, char>)
        return ConvertElement<T>(int8(x));
    else if constexpr (!std::integral<T> || !std::floating_point<U>)
        return T(x);
    else if constexpr (sizeof(T) < 4 || std::same_as<T, int32>)
        return T(TruncatedOrLowest<int32>(x));
    else if constexpr (sizeof(T) == 4 || std::signed_integral<T>)
        return T(TruncatedOrLowest<int64>(x));
    else
        return x >= U(0x1p64) ? 0 : x >= U(0x1p63) ? T(x) : T(TruncatedOrLowest<int64>(x));
}

/// The product of `a` and `b` in the element type. Integers of every width wrap around: the product keeps its low bits.
template <typename T>
constexpr T ElementProduct(T a, T b)
{
    if constexpr (std::integral<T>) {
        // In unsigned arithmetic, and at least as wide as `unsigned`, so that no promotion to `int` can overflow.
        using Unsigned = std::common_type_t<std::make_unsigned_t<T>, unsigned>;
        return T(Unsigned(a) * Unsigned(b));
    } else
        return a * b;
}

/// Fills [target, end) from as many elements of `source`; a null source leaves them as they are.
template <typename T, typename U>
void ConvertElements(T* target, T* end, const U* source)
{
    if (source)
        std::transform(source, source + (end - target), target, [](U x) { return ConvertElement<T>(x); });
}

/// The order of elements: complex ones by modulus, and false whenever a NaN takes part.
struct ElementLess {
    template <typename T>
    bool operator()(const T& a, const T& b) const
    {
        if constexpr (isComplex<T>)
            return a.Mag() < b.Mag();
        else
            return a < b;
    }
};

/// The equality of elements: complex ones part by part, and a NaN equal to everything.
struct ElementEqual {
    template <typename T>
    bool operator()(const T& a, const T& b) const
    {
        if constexpr (isComplex<T>)
            return (*this)(a.real, b.real) && (*this)(a.imag, b.imag);
        else
            return !(a < b) && !(b < a);
    }
};

} // namespace ovl
