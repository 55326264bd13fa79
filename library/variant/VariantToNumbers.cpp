// Conversions to scalars, complex numbers, points and rectangles.

#include "variant/Conversion.h"

namespace ovl {
namespace held {

template <typename Source>
static bool Convert(const Source& x, Into<bool> into)
{
    // Two comparisons rather than x != 0, because NaN differs from 0 but comes out false here.
    if constexpr (std::floating_point<Source>)
        return x < 0 || x > 0;
    else if constexpr (Scalar<Source>)
        return x != 0;
    else if constexpr (Compound<Source>) {
        // A compound value is true when one of its parts is, a pair when its value is not empty,
        // whatever the key. Runs and lists go by length alone, so one holding only zeros is true.
        const auto parts = Parts(x);
        // Each part goes back through this function as a scalar, so a NaN part does not count: (0,
        // NaN) is false and (0, 2) true.
        return std::any_of(parts.begin(), parts.end(), [into](auto part) { return Convert(part, into); });
    } else if constexpr (Pair<Source>)
        return !x.value.IsEmpty();
    else if constexpr (Run<Source> || List<Source>)
        return !x.IsEmpty();
    else
        return false;
}

template <typename T>
concept RealNumber = Scalar<T> && !std::same_as<T, bool>;

template <RealNumber Target>
static Target Convert(const Number auto& x, Into<Target>)
{
    return ConvertNumber<Target>(x);
}

// Integer targets have their own parsers, since a detour through double would lose digits beyond
// 2^53.
template <RealNumber Target>
static Target Convert(const Text auto& text, Into<Target>)
{
    if constexpr (std::same_as<Target, int32>)
        return text.ToInt(0);
    else if constexpr (std::same_as<Target, int64>)
        return text.ToInt64(0);
    else if constexpr (std::same_as<Target, uint32>)
        return text.ToUInt(0);
    else if constexpr (std::same_as<Target, uint64>)
        return text.ToUInt64(0);
    else if constexpr (std::same_as<Target, float>)
        return text.ToFloat();
    else
        return text.ToDouble();
}

template <Compound Target>
static Target FromParts(auto... parts)
{
    return Target(ConvertNumber<typename Target::component>(parts)...);
}

template <ComplexNumber Target>
static Target Convert(const Scalar auto& x, Into<Target>)
{
    return FromParts<Target>(x, 0);
}

template <AnyPoint Target>
static Target Convert(const RealNumber auto& x, Into<Target>)
{
    return FromParts<Target>(x, x);
}

// Keeps the first two parts and drops the rest, which matters for a rectangle with its four.
template <typename Target>
requires ComplexNumber<Target> || AnyPoint<Target>
static Target Convert(const Compound auto& x, Into<Target>)
{
    return FromParts<Target>(Parts(x)[0], Parts(x)[1]);
}

template <AnyRect Target>
static Target Convert(const Number auto& x, Into<Target>)
{
    return FromParts<Target>(x, x, x, x);
}

// The point becomes the corner opposite the origin: (4, 3) gives (0, 0, 4, 3), four wide and three
// high.
template <AnyRect Target>
static Target Convert(const AnyPoint auto& p, Into<Target>)
{
    return FromParts<Target>(0, 0, p.x, p.y);
}

template <AnyRect Target>
static Target Convert(const AnyRect auto& r, Into<Target>)
{
    return FromParts<Target>(r.x0, r.y0, r.x1, r.y1);
}

} // namespace held

// A new target type needs its own line here, below the overloads that serve it.
template bool Variant::To() const;
template int32 Variant::To() const;
template int64 Variant::To() const;
template uint32 Variant::To() const;
template uint64 Variant::To() const;
template float Variant::To() const;
template double Variant::To() const;
template fcomplex Variant::To() const;
template dcomplex Variant::To() const;
template Point Variant::To() const;
template FPoint Variant::To() const;
template DPoint Variant::To() const;
template Rect Variant::To() const;
template FRect Variant::To() const;
template DRect Variant::To() const;

} // namespace ovl
