/*
 * Holds a square kernel and tries to split it into a row and a column. AsSeparableFilter builds
 * the best such pair from a singular value decomposition, then accepts it only if the product
 * reproduces the kernel.
 */
#include "transform/KernelFilter.h"

#include "linear/Algebra.h"

namespace ovl {

KernelFilter::KernelFilter(const float* coefficients, int size, const String& name)
    : m_coefficients(coefficients ? FMatrix(coefficients, size, size) : FMatrix(0.0f, size, size)), m_name(name)
{
}

std::unique_ptr<KernelFilter> KernelFilter::Clone() const
{
    return std::make_unique<KernelFilter>(*this);
}

SeparableFilter KernelFilter::AsSeparableFilter(float tolerance) const
{
    // A NaN or an infinity ends the attempt before the decomposition sees it.
    const auto isFinite = [](float k) { return std::isfinite(k); };
    if (IsEmpty() || !std::all_of(m_coefficients.Begin(), m_coefficients.End(), isFinite))
        return SeparableFilter();

    // The best product of a column and a row belongs to the largest singular value.
    const GenericSVD<float> svd(m_coefficients);
    const auto largest = int(std::max_element(svd.w.Begin(), svd.w.End()) - svd.w.Begin());
    // Each side takes the square root, so their product carries the whole singular value: 4 gives
    // 2 and 2.
    const float scale = std::sqrt(svd.w[largest]);
    FVector row(Size()), column(Size());
    for (int i = 0; i < Size(); ++i) {
        column[i] = svd.u[i][largest] * scale;
        row[i] = svd.v[i][largest] * scale;
    }

    // The negated comparison also rejects a NaN product.
    for (int i = 0; i < Size(); ++i)
        for (int j = 0; j < Size(); ++j)
            if (!(std::abs(column[i] * row[j] - m_coefficients[i][j]) <= tolerance))
                return SeparableFilter();
    return SeparableFilter(row, column, m_name);
}

bool KernelFilter::IsSeparable() const
{
    return !AsSeparableFilter(1e-6f).IsEmpty();
}

void KernelFilter::Rename(const String& name)
{
    m_name = name.Trimmed();
}

void KernelFilter::Resize(int size)
{
    m_coefficients = FMatrix(0.0f, FilterSize(size), FilterSize(size));
    m_flipped = false;
}

void KernelFilter::Clear()
{
    // The qualified call bypasses an override of Resize in a derived class.
    KernelFilter::Resize(0);
}

void KernelFilter::Flip()
{
    m_coefficients.Flip();
    m_flipped = !m_flipped;
}

} // namespace ovl
