// `GenericImage::Apply`. Throughout, t is a target sample of type T and s a source sample of type S.

#include "image/GenericImage.h"

#include <array>
#include <utility>

namespace ovl {
namespace {

using namespace ImageOp;

/// The blends, on normalised values. The order of the operations is part of the results.
template <value_type op, typename F>
F Blend(F t, F s)
{
    using std::min, std::max;
    constexpr F zero = 0, half = 0.5, one = 1;
    constexpr F tiny = sizeof(F) == sizeof(float) ? 1e-8 : 1e-16; // keeps divisors away from 0

    // Some results leave [0, 1], as LinearBurn of 0.2 and 0.3 gives -0.5; bringing them into the
    // target's range is left to the ConvertSample in Operator.
    switch (op) {
    case ColorBurn: return 1 - min((1 - t) / max(tiny, s), one);
    case LinearBurn: return t + s - 1;
    case Screen: return (1 - t) * (s - 1) + 1;
    case ColorDodge: return min(t / max(tiny, 1 - s), one);
    case Overlay: return t > half ? (2 * (half - t) + 1) * (s - 1) + 1 : 2 * t * s;
    case SoftLight: return s > half ? 1 - (1 - t) * (F(1.5) - s) : t * (s + half);
    case HardLight: return s > half ? (2 * (s - half) - 1) * (1 - t) + 1 : 2 * s * t;
    // Above one half, s - half is positive and needs no guard. With t = 0.9 and s = 0.75 this
    // gives 1 - 0.1 / 0.25 * 0.5 = 0.8. At s = 0.5 exactly, the other branch runs and its divisor
    // is tiny.
    case VividLight: return s > half ? 1 - min((1 - t) / (s - half) * half, one) : min(t / max(tiny, 1 - 2 * s), one);
    case LinearLight: return min(s > half ? t + 2 * (s - half) : (t - 1) + 2 * s, one);
    case PinLight: return s > half ? max(t, 2 * (s - half)) : min(t, 2 * s);
    // Expands to t + s - 2ts: 0.75 and 0.25 give 2 * 0.25 * 0.25 + 0.5 = 0.625.
    default: return std::clamp(2 * (t - half) * (half - s) + half, zero, one); // Exclusion
    }
}

// T is an unsigned integer here. Small types are promoted to int, so the complements have extra
// high bits, which the conversion back to T drops: ~0x0F becomes 0xF0 for 8 bits.
template <value_type op, typename T>
T Bitwise(T t, T s)
{
    switch (op) {
    case Or: return t | s;
    case And: return t & s;
    case Xor: return t ^ s;
    case Not: return ~s;
    case Nor: return ~(t | s);
    case Nand: return ~(t & s);
    default: return ~(t ^ s); // Xnor
    }
}

/// The operators that work on the samples as they are.
template <value_type op, typename T>
T Arithmetic(T t, T s)
{
    // Integer Mul, Div and Pow do not arrive here, as Operator sends them to IntegerProduct. Min,
    // Max and Mov leave the switch and are handled by the last line.
    if constexpr (std::is_integral_v<T>)
        switch (op) {
        // ~t is the room left up to full scale. With 8 bits, t = 200 leaves 55, so adding 100
        // gives 255 instead of wrapping round. The cast undoes the promotion to int, which would
        // make ~t negative.
        case Add: return t + std::min(s, T(~t));
        case Sub: return t - std::min(s, t);
        case Dif: return std::max(t, s) - std::min(t, s);
        default: break;
        }
    else
        switch (op) {
        case Add: return t + s;
        case Sub: return t - s;
        case Mul: return t * s;
        // The test also fails for a NaN in s, which therefore gives 1 as well.
        case Div: return std::abs(s) > 0 ? t / s : 1;
        case Pow: return std::pow(t, s);
        case Dif: return std::abs(t - s);
        default: break;
        }
    // When s is NaN, both comparisons are false, so Min and Max keep t. What remains is Mov, which
    // yields s.
    return op == Min ? std::min(t, s) : op == Max ? std::max(t, s) : s;
}

/// `RoundSample` of t / s, or white when s is 0. The quotient needs no limiting, which makes this three times as fast.
template <typename T>
T RoundedQuotient(T t, T s)
{
    // A quotient of 16-bit numbers is never so near a tie that single precision would round it the other way.
    const T rounded = sizeof(T) <= 2 ? std::bit_cast<uint32>(float(t) / float(s) + 0x1p23f)
                                     : std::bit_cast<uint64>(double(t) / double(s) + 0x1p52);
    // Adding 2^23 or 2^52 pushes the fraction out of the mantissa, so the low bits hold the
    // rounded integer: 200 / 3 gives 67. For s = 0 those bits come from an infinity or a NaN, and
    // the OR sets them all to one.
    return rounded | (s == 0 ? fullScale<T> : 0);
}

/// `Mul`, `Div` and `Pow` for an integer target.
template <value_type op, typename T, typename S>
auto IntegerProduct()
{
    using F = std::conditional_t<sizeof(T) == 1, float, double>;
    return [target = SampleConverter<F, T>(), source = SampleConverter<F, S>()](T t, S s) {
        constexpr F white = fullScale<T>;
        constexpr bool sameType = std::is_same_v<T, S>;
        if constexpr (op == Pow) {
            return RoundSample<T>(std::pow(target(t), source(s)) * white);
        } else if constexpr (op == Div && sameType) {
            // Divides the stored numbers, not the normalised ones: 200 / 2 is 100, whereas the
            // ratio of the normalised values would be scaled up to white.
            return RoundedQuotient(t, s);
        } else if constexpr (op == Div) {
            return RoundSample<T>(s == 0 ? white : target(t) / source(s) * white);
        } else if constexpr (sizeof(T) == 4) {
            // A floating-point s is already a fraction, so t * s is on the target's scale. A
            // 32-bit s is not, and its product has to be divided by the full scale.
            return RoundSample<T>(F(t) * F(s) * (sameType ? 1 / white : 1));
        } else if constexpr (sameType) {
            // The product over the full scale, 2^bits - 1, rounded to the nearest. There are no ties.
            using Wide = std::conditional_t<sizeof(T) == 1, uint16, uint32>;
            constexpr int bits = 8 * sizeof(T);
            const Wide product = Wide(t) * Wide(s) + (1 << (bits - 1));
            // For t = 200 and s = 100 with 8 bits, product is 20128, product >> 8 is 78, and 20206
            // >> 8 is 78, the rounding of 78.43. The largest sum, 65025 + 128 + 254, still fits
            // into 16 bits, so Wide needs no more than twice the sample's width.
            return T(Wide(product + (product >> bits)) >> bits);
        } else {
            return RoundSample<T>(source(s) * white * target(t));
        }
    };
}

/// The function that gives the new target sample from t and s.
template <value_type op, typename T, typename S>
auto Operator()
{
    // The comparisons rely on the order of the enum: arithmetic first, then bitwise from Or, then
    // blends from ColorBurn. A new operator has to be put into its own group there.
    if constexpr (op >= ColorBurn) {
        using F = std::conditional_t<std::is_same_v<T, uint32> || std::is_same_v<T, double>, double, float>;
        return [target = SampleConverter<F, T>(), source = SampleConverter<F, S>()](T t, S s) {
            return ConvertSample<T>(Blend<op>(target(t), source(s)));
        };
    } else if constexpr (op >= Or) {
        using Bits = std::conditional_t<std::is_integral_v<T>, T, uint8>;
        return [result = SampleConverter<T, Bits>()](T t, S s) {
            // Bits follows the target: an integer target has s converted to its own type, while a
            // floating-point target sends both samples through 8 bits and the result back.
            return result(Bitwise<op>(ConvertSample<Bits>(t), ConvertSample<Bits>(s)));
        };
    } else if constexpr (std::is_integral_v<T> && (op == Mul || op == Div || op == Pow)) {
        return IntegerProduct<op, T, S>();
    } else {
        return [](T t, S s) { return Arithmetic<op>(t, ConvertSample<T>(s)); };
    }
}

// The operator is a template parameter, so the choice is made once per run and not per sample. The
// two runs must not overlap, which __restrict promises to the compiler; Apply copies the source
// first when both images use the same pixels.
template <value_type op, typename T, typename S>
void CombineRun(T* __restrict target, const S* __restrict source, size_t count)
{
    if constexpr (op != Nop) {
        const auto combine = Operator<op, T, S>();
        for (size_t i = 0; i < count; ++i)
            target[i] = combine(target[i], source[i]);
    }
}

/// The `CombineRun` of an operator; an unknown code does nothing.
template <typename T, typename S>
auto Kernel(value_type op)
{
    static constexpr auto kernels = []<int... code>(std::integer_sequence<int, code...>)
    {
        return std::array{&CombineRun<value_type(code), T, S>...};
    }
    (std::make_integer_sequence<int, NumberOfOperators>());
    // A negative code becomes a huge size_t, so one comparison rejects codes at both ends.
    return kernels[size_t(op) < kernels.size() ? op : Nop];
}

/// Cuts the source interval [begin, end), which is to start at `position`, to what falls within [0, extent).
bool Place(int& begin, int& end, int& position, int extent)
{
    // With [10, 50) placed at -5 and an extent of 30, shift is -15, the interval becomes [15, 45)
    // and the position 0. The sums are done in 64 bits because a position far outside could
    // overflow an int.
    const int64 shift = int64(position) - begin;
    const int64 first = std::max<int64>(begin, -shift), last = std::min<int64>(end, extent - shift);
    begin = int(first), end = int(last), position = int(first + shift);
    return first < last;
}

} // namespace

template <typename P>
template <typename Q>
GenericImage<P>& GenericImage<P>::Apply(const GenericImage<Q>& source, ImageOp::value_type op, Point point, int channel,
                                        const Rect& region, int firstChannel, int lastChannel)
{
    Rect rect = region;
    if (channel < 0)
        channel = selected.channel;
    // One coordinate at the anchor value is enough to replace the whole point by the selected one.
    if (point.x == atAnchor.x || point.y == atAnchor.y)
        point = selected.point;
    // ParseSelection has to run first, since Place cuts the rectangle that it settles. If nothing
    // overlaps, the method returns before SetUnique, with the pixels untouched.
    if (!source.ParseSelection(rect, firstChannel, lastChannel) || channel < 0 || channel >= NumberOfChannels() ||
        !Place(rect.x0, rect.x1, point.x, Width()) || !Place(rect.y0, rect.y1, point.y, Height()))
        return *this;
    const int channels = std::min(lastChannel - firstChannel + 1, NumberOfChannels() - channel);

    // Comes before the comparison of the pixel pointers, so that they are compared as they stand
    // when the writing starts.
    SetUnique();
    if constexpr (std::is_same_v<P, Q>)
        if (source.PixelData() == PixelData()) {
            // CombineRun needs separate memory, and a shifted region would read samples already
            // overwritten. The copy holds just the cut rectangle, so the second call passes no
            // region, and its source has pixels of its own.
            GenericImage former;
            former.Assign(source, rect, firstChannel, lastChannel);
            return Apply(former, op, point, channel);
        }

    const size_t area = size_t(rect.Width()) * size_t(rect.Height());
    if (status.IsInitializationEnabled())
        status.Initialize("Applying image, op=" + ImageOp::Id(op), area * channels);

    const auto combine = Kernel<sample, typename Q::sample>(op);
    // If the rectangle spans the full width of both images, its rows are adjacent in each and one
    // run covers the area: 100 x 50 pixels make one run of 5000 samples, otherwise 50 runs of 100.
    // The rectangle is not empty here, so runs is at least 1.
    const int runs = rect.Width() == Width() && rect.Width() == source.Width() ? 1 : rect.Height();
    for (int c = 0; c < channels; ++c) {
        for (int y = 0; y < runs; ++y)
            combine(ScanLine(point.y + y, channel + c) + point.x,
                    source.ScanLine(rect.y0 + y, firstChannel + c) + rect.x0, area / runs);
        status += area;
    }
    return *this;
}

// The single-sample versions are runs of length 1, so they give the same results as Apply. The
// source is passed by value and cannot overlap the target.
#define OVL_DEFINE_BLEND(name)                                                                                         \
    template <typename T>                                                                                              \
    template <typename S>                                                                                              \
    void PixelTraits<T>::name(T& target, S source)                                                                     \
    {                                                                                                                  \
        CombineRun<ImageOp::name>(&target, &source, 1);                                                                \
    }
OVL_DEFINE_BLEND(VividLight)
OVL_DEFINE_BLEND(LinearLight)
OVL_DEFINE_BLEND(PinLight)

#define OVL_INSTANTIATE(P, Q)                                                                                          \
    template GenericImage<P>& GenericImage<P>::Apply(const GenericImage<Q>&, ImageOp::value_type, Point, int,          \
                                                     const Rect&, int, int);                                           \
    template void P::VividLight(P::sample&, Q::sample);                                                                \
    template void P::LinearLight(P::sample&, Q::sample);                                                               \
    template void P::PinLight(P::sample&, Q::sample);
#define OVL_INSTANTIATE_SAME(P) OVL_INSTANTIATE(P, P)
OVL_FOR_EACH_REAL_PIXEL_TYPE(OVL_INSTANTIATE_SAME)
OVL_INSTANTIATE(UInt8PixelTraits, FloatPixelTraits)
OVL_INSTANTIATE(UInt16PixelTraits, FloatPixelTraits)
OVL_INSTANTIATE(UInt32PixelTraits, DoublePixelTraits)

} // namespace ovl
