#pragma once

#include "variant/Variant.h"

#include <array>
#include <span>

// The categories by which the rules for variants are written. For this folder's .cpp files only.
namespace ovl::held {

template <typename T, VariantType::value_type first, VariantType::value_type last>
concept Between = (variantTypeOf<T> >= first) && (variantTypeOf<T> <= last);

template <typename T>
concept Scalar = Between<T, VariantType::Bool, VariantType::Double>;
template <typename T>
concept ComplexNumber = Between<T, VariantType::FComplex, VariantType::DComplex>;
template <typename T>
concept AnyPoint = Between<T, VariantType::Point, VariantType::DPoint>;
template <typename T>
concept AnyRect = Between<T, VariantType::Rect, VariantType::DRect>;
template <typename T>
concept Vector = Between<T, VariantType::CharVector, VariantType::C64Vector>;
template <typename T>
concept Matrix = Between<T, VariantType::CharMatrix, VariantType::C64Matrix>;
template <typename T>
concept Text = Between<T, VariantType::String, VariantType::IsoString>;
template <typename T>
concept Pair = Between<T, VariantType::StringKeyValue, VariantType::IsoStringKeyValue>;
template <typename T>
concept PairList = Between<T, VariantType::StringKeyValueList, VariantType::IsoStringKeyValueList>;

template <typename T>
concept Number = Scalar<T> || ComplexNumber<T>;

/// Two or four real numbers.
template <typename T>
concept Compound = ComplexNumber<T> || AnyPoint<T> || AnyRect<T>;

/// A run of numbers: a vector, a matrix, a byte array or a string.
template <typename T>
concept Run = Between<T, VariantType::CharVector, VariantType::IsoString>;

template <typename T>
concept List = Between<T, VariantType::StringList, VariantType::IsoStringList> || PairList<T>;

/// A value that lies in one block of memory.
template <typename T>
concept Block = Scalar<T> || Compound<T> || Run<T>;

template <Compound T>
auto Parts(const T& x)
{
    if constexpr (ComplexNumber<T>)
        return std::array{x.real, x.imag};
    else if constexpr (AnyPoint<T>)
        return std::array{x.x, x.y};
    else
        return std::array{x.x0, x.y0, x.x1, x.y1};
}

/// The elements of a container, read without detaching it; any other value is its own one element.
template <typename T>
auto Elements(const T& x)
{
    if constexpr (Run<T> || List<T>)
        return std::span(x.Begin(), x.End());
    else
        return std::span(&x, 1);
}

/// A number as a real or complex `T`. It becomes real by its modulus, taken in its own precision.
template <typename T, typename U>
T ConvertNumber(U x)
{
    if constexpr (isComplex<T> && !isComplex<U>)
        return T(ConvertElement<typename T::component>(x));
    else if constexpr (isComplex<U> && !isComplex<T>)
        return ConvertElement<T>(x.Mag());
    else
        return ConvertElement<T>(x);
}

/// Stands for the type `T` among the arguments of a function.
template <typename T>
using As = std::type_identity<T>;

/// `function(As<T>())` for the type that a code names; `std::monostate` for `Invalid` and for an unknown code.
template <typename Function>
auto VisitType(int code, Function function)
{
    switch (code) {
        // clang-format off
#define OVL_VARIANT_TYPE(name, type) case VariantType::name: return function(As<type>());
#include "variant/VariantTypes.def"
        // clang-format on
    default: return function(As<std::monostate>());
    }
}

[[noreturn]] void RefuseConversion(int source, int target);

/// `length` as the length or dimension of a vector or matrix; raises `Error` when it is too large.
int CheckedLength(uint64 length);

} // namespace ovl::held
