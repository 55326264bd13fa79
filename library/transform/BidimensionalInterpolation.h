#pragma once

#include "foundation/Exception.h"

namespace ovl {

/// One channel of samples, read at fractional coordinates. Any number of threads may read through one object.
template <typename T>
class BidimensionalInterpolation {
public:
    virtual ~BidimensionalInterpolation() = default;

    /// Points the object at `height` rows of `width` samples, which stay the caller's and must not change while they
    /// are in use. A refused call changes nothing.
    virtual void Initialize(const T* data, int width, int height)
    {
        if (data == nullptr)
            throw Error("Null data pointer in BidimensionalInterpolation::Initialize()");
        if (width < 1 || height < 1)
            throw Error("Invalid dimensions in BidimensionalInterpolation::Initialize()");
        m_data = data;
        m_width = width;
        m_height = height;
    }

    /// The value at column `x` and row `y` in the units of the samples, neither clamped nor rounded. Only between
    /// `Initialize` and `Clear`.
    virtual double operator()(double x, double y) const = 0;

    /// Forgets the samples and keeps the settings.
    virtual void Clear()
    {
        m_data = nullptr;
        m_width = m_height = 0;
    }

    const T* Data() const { return m_data; }
    int Width() const { return m_width; }
    int Height() const { return m_height; }

    /// With border fill, neighbours outside the image take the fill value instead of repeating the border.
    bool IsBorderFillEnabled() const { return m_borderFill; }
    void EnableBorderFill(bool enable = true) { m_borderFill = enable; }
    double FillValue() const { return m_fillValue; }
    void SetFillValue(double value) { m_fillValue = value; }

private:
    const T* m_data = nullptr;
    int m_width = 0;
    int m_height = 0;
    double m_fillValue = 0;
    bool m_borderFill = false;
};

} // namespace ovl
