#pragma once

#include "foundation/SharedHandle.h"
#include "linear/Elements.h"

#include <memory>

namespace ovl {

/// A fixed-length vector. Copies share their elements until one of them is written: every non-const access detaches
/// first, so loops take `Begin()` once. Distinct objects may be used by different threads, shared or not.
///
/// Indices are not checked. A vector that has been moved from may only be assigned to or destroyed.
template <typename T>
class GenericVector {
public:
    using value_type = T;
    using const_iterator = const T*;

    GenericVector() : GenericVector(0) {}

    /// `length` elements, left unset. Here and below, a length of 0 or less gives the empty vector.
    explicit GenericVector(int length) : m_data(new Data(std::max(length, 0))) {}

    GenericVector(const T& value, int length) : GenericVector(length) { std::fill(Begin(), End(), value); }

    /// The elements of an array, each through `ConvertElement`. A null source leaves them unset.
    template <VectorSource<T> U>
    GenericVector(const U* source, int length) : GenericVector(length)
    {
        ConvertElements(Begin(), End(), source);
    }

    GenericVector(const GenericVector&) = default;
    GenericVector(GenericVector&&) noexcept = default;
    GenericVector& operator=(const GenericVector&) = default;
    GenericVector& operator=(GenericVector&&) noexcept = default;
    virtual ~GenericVector() = default;

    int Length() const { return m_data->length; }
    bool IsEmpty() const { return Length() == 0; }

    /// The first element; null when empty.
    const T* Begin() const { return m_data->elements.get(); }
    const T* End() const { return Begin() + Length(); }
    const T& operator[](int i) const { return Begin()[i]; }

    T* Begin()
    {
        SetUnique();
        return m_data->elements.get();
    }

    T* End() { return Begin() + Length(); }
    T& operator[](int i) { return Begin()[i]; }

    const T* begin() const { return Begin(); }
    const T* end() const { return End(); }
    T* begin() { return Begin(); }
    T* end() { return End(); }

    /// Makes this vector the only owner of its elements. If memory runs out, it still shares the old ones.
    void SetUnique()
    {
        if (!m_data.IsUnique()) [[unlikely]]
            Detach();
    }

    /// Scales by the value that `factor` has at the call, which may be an element of this vector. Integer products
    /// wrap around in the element type.
    GenericVector& operator*=(T factor)
    {
        SharedHandle<Data> scaled = m_data.IsUnique() ? m_data : SharedHandle(new Data(Length()));
        const GenericVector& source = *this;
        std::transform(source.Begin(), source.End(), scaled->elements.get(),
                       [factor](T x) { return ElementProduct(x, factor); });
        m_data = std::move(scaled);
        return *this;
    }

    /// The same length, and `ElementEqual` throughout.
    bool operator==(const GenericVector& x) const
    {
        return m_data == x.m_data || std::equal(Begin(), End(), x.Begin(), x.End(), ElementEqual());
    }

    /// Lexicographic by `ElementLess`.
    bool operator<(const GenericVector& x) const
    {
        return m_data != x.m_data && std::lexicographical_compare(Begin(), End(), x.Begin(), x.End(), ElementLess());
    }

private:
    struct Data : ReferenceCounted {
        explicit Data(int length) : length(length), elements(length > 0 ? new T[length] : nullptr) {}

        const int length;
        const std::unique_ptr<T[]> elements;
    };

    [[gnu::noinline]] void Detach()
    {
        SharedHandle copy(new Data(Length()));
        std::copy_n(m_data->elements.get(), Length(), copy->elements.get());
        m_data = std::move(copy);
    }

    SharedHandle<Data> m_data;
};

using CharVector = GenericVector<int8>;
using ByteVector = GenericVector<uint8>;
using I16Vector = GenericVector<int16>;
using UI16Vector = GenericVector<uint16>;
using IVector = GenericVector<int32>;
using UIVector = GenericVector<uint32>;
using I64Vector = GenericVector<int64>;
using UI64Vector = GenericVector<uint64>;
using FVector = GenericVector<float>;
using DVector = GenericVector<double>;
using C32Vector = GenericVector<fcomplex>;
using C64Vector = GenericVector<dcomplex>;

} // namespace ovl
