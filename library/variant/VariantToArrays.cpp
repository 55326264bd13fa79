// Conversions to vectors, matrices and the byte array.

#include "variant/Conversion.h"

namespace ovl {
namespace held {

/// The source of each element of a result whose elements are `T`.
template <typename T, Block Source>
static auto SourceElements(const Source& x)
{
    if constexpr (!Compound<Source>)
        return Elements(x);
    else if constexpr (!isComplex<T>)
        return Parts(x);
    else {
        // Every part is exact in double, so that the result is still rounded only once.
        const auto parts = Parts(x);
        std::array<dcomplex, parts.size() / 2> pairs;
        for (size_t i = 0; i < pairs.size(); ++i)
            pairs[i] = dcomplex(parts[2 * i], parts[2 * i + 1]);
        return pairs;
    }
}

// These two are out of line, so that there is one copy for each pair of element types, not for each pair of values.
template <typename T, typename U>
[[gnu::noinline]] static void ConvertNumbers(T* target, const U* source, size_t count)
{
    for (size_t i = 0; i < count; ++i)
        target[i] = ConvertNumber<T>(source[i]);
}

template <typename Target, typename U>
[[gnu::noinline]] static Target Build(const U* source, size_t count, int rows)
{
    Target result = [&] {
        if constexpr (Matrix<Target>)
            return Target(rows, CheckedLength(count / rows));
        else
            return Target(CheckedLength(count));
    }();
    ConvertNumbers(result.Begin(), source, count);
    return result;
}

template <typename T>
concept VectorOrMatrix = Vector<T> || Matrix<T>;

/// Strings have no complex form.
template <typename Source, typename Target>
concept SourceFor = Block<Source> && !(Text<Source> && isComplex<typename Target::value_type>);

template <VectorOrMatrix Target, SourceFor<Target> Source>
static Target Convert(const Source& x, Into<Target>)
{
    using T = typename Target::value_type;
    int rows = AnyRect<Source> && !isComplex<T> ? 2 : 1;
    if constexpr (Matrix<Source>)
        rows = std::max(x.Rows(), 1);
    const auto source = SourceElements<T>(x);
    return Build<Target>(source.data(), source.size(), rows);
}

static ByteArray Convert(const Block auto& x, Into<ByteArray>)
{
    const auto elements = Elements(x);
    const auto* bytes = reinterpret_cast<const uint8*>(elements.data());
    return ByteArray(bytes, bytes + elements.size_bytes());
}

} // namespace held

template CharVector Variant::To() const;
template ByteVector Variant::To() const;
template I16Vector Variant::To() const;
template UI16Vector Variant::To() const;
template IVector Variant::To() const;
template UIVector Variant::To() const;
template I64Vector Variant::To() const;
template UI64Vector Variant::To() const;
template FVector Variant::To() const;
template DVector Variant::To() const;
template C32Vector Variant::To() const;
template C64Vector Variant::To() const;
template CharMatrix Variant::To() const;
template ByteMatrix Variant::To() const;
template I16Matrix Variant::To() const;
template UI16Matrix Variant::To() const;
template IMatrix Variant::To() const;
template UIMatrix Variant::To() const;
template I64Matrix Variant::To() const;
template UI64Matrix Variant::To() const;
template FMatrix Variant::To() const;
template DMatrix Variant::To() const;
template C32Matrix Variant::To() const;
template C64Matrix Variant::To() const;
template ByteArray Variant::To() const;

} // namespace ovl
