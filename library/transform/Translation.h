#pragma once

#include "transform/GeometricTransformation.h"

namespace ovl {

/// Output pixel (x, y) takes the source value at (x + dx, y + dy), so the content moves by (-dx, -dy). The size stays,
/// and no shift at all leaves the image alone.
class Translation : public InterpolatingGeometricTransformation {
public:
    Translation(PixelInterpolation& interpolation, double dx, double dy)
        : InterpolatingGeometricTransformation(interpolation), m_delta(dx, dy)
    {
    }

    DPoint Delta() const { return m_delta; }

    using ImageTransformation::Apply;
    void Apply(Image& image) const override;
    void Apply(DImage& image) const override;
    void Apply(UInt8Image& image) const override;
    void Apply(UInt16Image& image) const override;
    void Apply(UInt32Image& image) const override;

    void GetNewSizes(int&, int&) const override {}

private:
    DPoint m_delta;
};

} // namespace ovl
