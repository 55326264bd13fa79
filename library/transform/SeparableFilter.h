#pragma once

#include "foundation/String.h"
#include "linear/Vector.h"

namespace ovl {

/// The size that a filter takes when resized to `size`: 0, or an odd number from 3 up.
constexpr int FilterSize(int size)
{
    return size == 0 ? 0 : std::max(3, size | 1);
}

/// A kernel given as the outer product of a column and a row. Copies share their coefficients until written.
class SeparableFilter {
public:
    explicit SeparableFilter(const String& name = String()) : m_name(name) {}
    SeparableFilter(const FVector& row, const FVector& column, const String& name = String())
        : m_row(row), m_column(column), m_name(name)
    {
    }
    virtual ~SeparableFilter() = default;

    virtual std::unique_ptr<SeparableFilter> Clone() const { return std::make_unique<SeparableFilter>(*this); }

    /// Takes `name` without its leading and trailing white space.
    virtual void Rename(const String& name) { m_name = name.Trimmed(); }

    /// Both filters become `FilterSize(size)` zeros.
    virtual void Resize(int size) { m_column = m_row = FVector(0.0f, FilterSize(size)); }

    /// Empties both filters and keeps the name.
    virtual void Clear() { m_column = m_row = FVector(); }

    const String& Name() const { return m_name; }
    bool IsEmpty() const { return m_row.IsEmpty(); }

    const FVector& RowFilter() const { return m_row; }
    const FVector& ColumnFilter() const { return m_column; }
    FVector& RowFilter() { return m_row; }
    FVector& ColumnFilter() { return m_column; }

private:
    FVector m_row;
    FVector m_column;
    String m_name;
};

} // namespace ovl
