#pragma once

#include <algorithm>
#include <cmath>
#include <concepts>

namespace ovl {

/// A complex number: two contiguous parts, left unset by default construction.
template <std::floating_point T>
struct Complex {
    using component = T;

    T real, imag;

    Complex() = default;
    constexpr Complex(T real, T imag = 0) : real(real), imag(imag) {}

    template <typename U>
    constexpr explicit Complex(const Complex<U>& z) : real(T(z.real)), imag(T(z.imag))
    {
    }

    /// The modulus, free of overflow and underflow in between. A NaN part gives NaN, two infinite parts infinity.
    T Mag() const
    {
        const T a = std::abs(real), b = std::abs(imag);
        if (a == 0)
            return b;
        if (b == 0)
            return a;
        if (std::isinf(a) && std::isinf(b))
            return a; // their ratio would be NaN
        const auto [smaller, larger] = std::minmax(a, b);
        const T ratio = smaller / larger;
        return larger * std::sqrt(1 + ratio * ratio);
    }

    friend constexpr bool operator==(const Complex&, const Complex&) = default;
};

using fcomplex = Complex<float>;
using dcomplex = Complex<double>;

template <typename T>
inline constexpr bool isComplex = false;
template <typename T>
inline constexpr bool isComplex<Complex<T>> = true;

} // namespace ovl
