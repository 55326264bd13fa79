#pragma once

#include "foundation/SharedHandle.h"
#include "linear/Elements.h"

#include <memory>

namespace ovl {

/// A dense matrix in one row-major block. It is shared, detached and moved like `GenericVector`.
template <typename T>
class GenericMatrix {
public:
    using value_type = T;
    using const_iterator = const T*;

    GenericMatrix() : GenericMatrix(0, 0) {}

    /// Elements left unset. Here and below, either dimension being 0 or less gives the empty 0 x 0 matrix.
    GenericMatrix(int rows, int cols) : m_data(new Data(rows, cols)) {}

    GenericMatrix(const T& value, int rows, int cols) : GenericMatrix(rows, cols) { std::fill(Begin(), End(), value); }

    /// The elements of a row-major array, each through `ConvertElement`. A null source leaves them unset.
    template <MatrixSource<T> U>
    GenericMatrix(const U* source, int rows, int cols) : GenericMatrix(rows, cols)
    {
        ConvertElements(Begin(), End(), source);
    }

    GenericMatrix(const GenericMatrix&) = default;
    GenericMatrix(GenericMatrix&&) noexcept = default;
    GenericMatrix& operator=(const GenericMatrix&) = default;
    GenericMatrix& operator=(GenericMatrix&&) noexcept = default;
    virtual ~GenericMatrix() = default;

    int Rows() const { return m_data->rows; }
    int Cols() const { return m_data->cols; }
    size_t NumberOfElements() const { return size_t(Rows()) * Cols(); }
    bool IsEmpty() const { return Rows() == 0; }

    /// The first element of the block; null when empty.
    const T* Begin() const { return m_data->elements.get(); }
    const T* End() const { return Begin() + NumberOfElements(); }
    const T* operator[](int row) const { return m_data->rowTable[row]; }

    T* Begin()
    {
        SetUnique();
        return m_data->elements.get();
    }

    T* End() { return Begin() + NumberOfElements(); }
    T* operator[](int row) { return RowTable()[row]; }

    /// The start of every row, as the host's numerical services take it; null when empty.
    T* const* RowTable()
    {
        SetUnique();
        return m_data->rowTable.get();
    }

    const T* begin() const { return Begin(); }
    const T* end() const { return End(); }
    T* begin() { return Begin(); }
    T* end() { return End(); }

    /// Makes this matrix the only owner of its elements. If memory runs out, it still shares the old ones.
    void SetUnique()
    {
        if (!m_data.IsUnique()) [[unlikely]]
            Detach();
    }

    /// Turns the matrix by 180 degrees.
    void Flip() { std::reverse(Begin(), End()); }

    /// For `double` only. Up to three rows in closed form, raising `Error` when the determinant is exactly 0 or NaN;
    /// larger ones through `InPlaceGaussJordan`. A matrix that is empty or not square raises `Error`.
    GenericMatrix Inverse() const;

    /// The same shape, and `ElementEqual` throughout.
    bool operator==(const GenericMatrix& x) const
    {
        return m_data == x.m_data ||
               (Rows() == x.Rows() && Cols() == x.Cols() && std::equal(Begin(), End(), x.Begin(), ElementEqual()));
    }

    /// Lexicographic by `ElementLess` over the blocks; the shapes take no part.
    bool operator<(const GenericMatrix& x) const
    {
        return m_data != x.m_data && std::lexicographical_compare(Begin(), End(), x.Begin(), x.End(), ElementLess());
    }

private:
    struct Data : ReferenceCounted {
        Data(int height, int width)
        {
            if (height <= 0 || width <= 0)
                return;
            rows = height;
            cols = width;
            elements.reset(new T[size_t(rows) * cols]);
            rowTable.reset(new T*[rows]);
            for (int i = 0; i < rows; ++i)
                rowTable[i] = elements.get() + size_t(i) * cols;
        }

        int rows = 0, cols = 0;
        std::unique_ptr<T[]> elements;
        std::unique_ptr<T*[]> rowTable;
    };

    [[gnu::noinline]] void Detach()
    {
        SharedHandle copy(new Data(Rows(), Cols()));
        std::copy_n(m_data->elements.get(), NumberOfElements(), copy->elements.get());
        m_data = std::move(copy);
    }

    SharedHandle<Data> m_data;
};

using CharMatrix = GenericMatrix<int8>;
using ByteMatrix = GenericMatrix<uint8>;
using I16Matrix = GenericMatrix<int16>;
using UI16Matrix = GenericMatrix<uint16>;
using IMatrix = GenericMatrix<int32>;
using UIMatrix = GenericMatrix<uint32>;
using I64Matrix = GenericMatrix<int64>;
using UI64Matrix = GenericMatrix<uint64>;
using FMatrix = GenericMatrix<float>;
using DMatrix = GenericMatrix<double>;
using C32Matrix = GenericMatrix<fcomplex>;
using C64Matrix = GenericMatrix<dcomplex>;

template <>
DMatrix DMatrix::Inverse() const;

} // namespace ovl
