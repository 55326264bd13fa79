#pragma once

#include "linear/Matrix.h"
#include "transform/SeparableFilter.h"

namespace ovl {

/// A named square convolution kernel. Copies share their coefficients until written.
class KernelFilter {
public:
    KernelFilter() = default;

    /// `size` rows of `size` coefficients, top row first; zeros when `coefficients` is null.
    KernelFilter(const float* coefficients, int size, const String& name = String());

    virtual ~KernelFilter() = default;

    virtual std::unique_ptr<KernelFilter> Clone() const;

    /// The row and column whose product is within `tolerance` of every coefficient, or the empty filter when there are
    /// none. Uses the host's singular value decomposition, which may raise `APIFunctionError`.
    virtual SeparableFilter AsSeparableFilter(float tolerance) const;

    /// Whether `AsSeparableFilter` succeeds with a tolerance of 1e-6.
    virtual bool IsSeparable() const;

    /// Takes `name` without its leading and trailing white space.
    virtual void Rename(const String& name);

    /// The kernel becomes `FilterSize(size)` rows and columns of zeros, not flipped.
    virtual void Resize(int size);

    /// Empties the kernel and keeps the name.
    virtual void Clear();

    const String& Name() const { return m_name; }
    int Size() const { return m_coefficients.Rows(); }
    bool IsEmpty() const { return m_coefficients.IsEmpty(); }

    const FMatrix& Coefficients() const { return m_coefficients; }
    const float* operator[](int row) const { return m_coefficients[row]; }
    float* operator[](int row) { return m_coefficients[row]; }

    /// A flipped filter is the same kernel with its coefficients stored turned by 180 degrees.
    bool IsFlipped() const { return m_flipped; }
    void Flip();

private:
    FMatrix m_coefficients;
    String m_name;
    bool m_flipped = false;
};

} // namespace ovl
