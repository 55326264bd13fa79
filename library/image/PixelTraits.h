#pragma once

#include "foundation/Complex.h"
#include "foundation/Math.h"
#include "host/PixelTraitsLUT.h"

#include <bit>
#include <cstring>
#include <limits>
#include <type_traits>

namespace ovl {

/// The sample that stands for 1: the largest value of an integer type, and 1 itself for the others.
template <typename T>
inline constexpr T fullScale = T(1);
template <std::unsigned_integral T>
inline constexpr T fullScale<T> = std::numeric_limits<T>::max();

/// The type of a real sample, or of either part of a complex one.
template <typename T>
struct SampleComponent : std::type_identity<T> {
};
template <typename T>
struct SampleComponent<Complex<T>> : std::type_identity<T> {
};

/// What a pixel type is made of. `isFloat` holds for the real floating-point types only.
template <typename T>
struct PixelTraits {
    using sample = T;

    static constexpr bool isComplex = ovl::isComplex<T>;
    static constexpr bool isFloat = std::is_floating_point_v<T>;
    static constexpr bool isInteger = std::is_integral_v<T>;
    static constexpr int bitsPerSample = 8 * sizeof(typename SampleComponent<T>::type);
    static constexpr T maxSample = fullScale<T>;

    /// The blends of these names on one sample, for the pairs of types that `GenericImage::Apply` takes.
    template <typename S>
    static void VividLight(T& target, S source);
    template <typename S>
    static void LinearLight(T& target, S source);
    template <typename S>
    static void PinLight(T& target, S source);
};

using FloatPixelTraits = PixelTraits<float>;
using DoublePixelTraits = PixelTraits<double>;
using ComplexPixelTraits = PixelTraits<fcomplex>;
using DComplexPixelTraits = PixelTraits<dcomplex>;
using UInt8PixelTraits = PixelTraits<uint8>;
using UInt16PixelTraits = PixelTraits<uint16>;
using UInt32PixelTraits = PixelTraits<uint32>;

// The pixel types, for explicit instantiation: each list expands `X(P, ...)` once for every type in it.
// clang-format off
#define OVL_FOR_EACH_FLOAT_PIXEL_TYPE(X, ...) \
    X(FloatPixelTraits __VA_OPT__(,) __VA_ARGS__) \
    X(DoublePixelTraits __VA_OPT__(,) __VA_ARGS__)
#define OVL_FOR_EACH_COMPLEX_PIXEL_TYPE(X, ...) \
    X(ComplexPixelTraits __VA_OPT__(,) __VA_ARGS__) \
    X(DComplexPixelTraits __VA_OPT__(,) __VA_ARGS__)
#define OVL_FOR_EACH_INTEGER_PIXEL_TYPE(X, ...) \
    X(UInt8PixelTraits __VA_OPT__(,) __VA_ARGS__) \
    X(UInt16PixelTraits __VA_OPT__(,) __VA_ARGS__) \
    X(UInt32PixelTraits __VA_OPT__(,) __VA_ARGS__)
#define OVL_FOR_EACH_REAL_PIXEL_TYPE(...) \
    OVL_FOR_EACH_FLOAT_PIXEL_TYPE(__VA_ARGS__) OVL_FOR_EACH_INTEGER_PIXEL_TYPE(__VA_ARGS__)
#define OVL_FOR_EACH_PIXEL_TYPE(...) \
    OVL_FOR_EACH_REAL_PIXEL_TYPE(__VA_ARGS__) OVL_FOR_EACH_COMPLEX_PIXEL_TYPE(__VA_ARGS__)
// clang-format on

/// Calls `visit(P())` for the real pixel type of this format. False, without a call, when there is none.
template <typename Visitor>
bool VisitRealPixelType(bool isFloat, int bitsPerSample, Visitor&& visit)
{
#define OVL_VISIT(P) (P::isFloat == isFloat && P::bitsPerSample == bitsPerSample && (void(visit(P())), true)) ||
    return OVL_FOR_EACH_REAL_PIXEL_TYPE(OVL_VISIT) false;
#undef OVL_VISIT
}

/// The same over all pixel types. `isFloat` is not looked at when `isComplex` is set.
template <typename Visitor>
bool VisitPixelType(bool isFloat, bool isComplex, int bitsPerSample, Visitor&& visit)
{
    if (!isComplex)
        return VisitRealPixelType(isFloat, bitsPerSample, visit);
#define OVL_VISIT(P) (P::bitsPerSample == bitsPerSample && (void(visit(P())), true)) ||
    return OVL_FOR_EACH_COMPLEX_PIXEL_TYPE(OVL_VISIT) false;
#undef OVL_VISIT
}

/// The integer sample nearest to `x`, which is already on the scale of `T`. Ties go to even, values beyond the range
/// saturate and NaN gives 0.
template <std::unsigned_integral T, std::floating_point F>
T RoundSample(F x)
{
    // Adding the number whose last digit is 1 rounds, and leaves the integer in the low bits. The compiler
    // vectorises this only when the limits are applied after the addition.
    if constexpr (sizeof(F) == sizeof(float) && sizeof(T) < sizeof(float))
        return T(std::bit_cast<uint32>(Clamp(x + 0x1p23f, 0x1p23f, 0x1p23f + fullScale<T>)));
    else
        return T(std::bit_cast<uint64>(Clamp<double>(x + 0x1p52, 0x1p52, 0x1p52 + fullScale<T>)));
}

/// The host's table that converts an 8- or 16-bit sample to another real sample type.
template <typename To, typename From>
const To* HostSampleTable()
{
    constexpr bool fromByte = sizeof(From) == 1;
    if constexpr (std::is_same_v<To, float>)
        return fromByte ? PTLUT->UInt8ToFloat() : PTLUT->UInt16ToFloat();
    else if constexpr (std::is_same_v<To, double>)
        return fromByte ? PTLUT->UInt8ToDouble() : PTLUT->UInt16ToDouble();
    else if constexpr (std::is_same_v<To, uint32>)
        return fromByte ? PTLUT->UInt8ToUInt32() : PTLUT->UInt16ToUInt32();
    else if constexpr (fromByte)
        return PTLUT->UInt8ToUInt16();
    else
        return PTLUT->UInt16ToUInt8();
}

/// Converts samples from one type to another so that full scale stays full scale. Floating-point values are carried,
/// integers saturate as in `RoundSample`, and a complex sample becomes real by its magnitude.
///
/// A converter from 8 or 16 bits holds on to a table of the host: make it outside the loop.
template <typename To, typename From>
class SampleConverter {
    using Real = typename SampleComponent<To>::type;

public:
    To operator()(From v) const
    {
        if constexpr (std::is_same_v<To, From>)
            return v;
        else if constexpr (isComplex<From> && isComplex<To>)
            return To(v);
        else if constexpr (isComplex<From>)
            return SampleConverter<To, typename From::component>()(v.Mag());
        else if constexpr (s_byTable)
            return To(m_table[v]);
        else if constexpr (std::is_integral_v<From> && std::is_integral_v<To>)
            return To(std::bit_cast<uint64>(v * (1.0 / (fullScale<From> / fullScale<To>)) + 0x1p52));
        else if constexpr (std::is_integral_v<From>)
            return To(Real(v * (1.0 / fullScale<From>)));
        else if constexpr (std::is_same_v<To, uint32>)
            return RoundSample<To>(double(v) * fullScale<To>);
        else if constexpr (std::is_integral_v<To>)
            return RoundSample<To>(v * fullScale<To>);
        else
            return To(Real(v));
    }

private:
    static constexpr bool s_byTable = sizeof(From) <= 2 && !std::is_same_v<To, From>;

    static const Real* Table()
    {
        if constexpr (s_byTable)
            return HostSampleTable<Real, From>();
        else
            return nullptr;
    }

    const Real* m_table = Table();
};

/// One sample: `ConvertSample<uint16>(0.5)` is 32768.
template <typename To, typename From>
To ConvertSample(From v)
{
    return SampleConverter<To, From>()(v);
}

/// A run of samples. The two runs must not overlap.
template <typename To, typename From>
void ConvertSamples(To* __restrict to, const From* __restrict from, size_t count)
{
    if constexpr (std::is_same_v<To, From>) {
        std::memcpy(to, from, count * sizeof(To));
    } else {
        const SampleConverter<To, From> convert;
        for (size_t i = 0; i < count; ++i)
            to[i] = convert(from[i]);
    }
}

} // namespace ovl
