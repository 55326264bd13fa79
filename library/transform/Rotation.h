#pragma once

#include "transform/GeometricTransformation.h"

namespace ovl {

/// Turns an image about a point. The result is enlarged to hold the whole turned frame, unless the frame is kept.
/// An angle of 0 leaves the image alone, though `GetNewSizes` still answers with the enlarged size.
class Rotation : public InterpolatingGeometricTransformation {
public:
    /// `angle` is in radians and counter-clockwise as displayed, with y pointing down. The centre is in the pixel
    /// coordinates of the source.
    Rotation(PixelInterpolation& interpolation, float angle, double centerX, double centerY)
        : InterpolatingGeometricTransformation(interpolation), m_angle(angle), m_center(centerX, centerY)
    {
    }

    float Angle() const { return m_angle; }
    DPoint Center() const { return m_center; }

    /// With the frame kept, the result has the size and the origin of the source, so the centre stays where it is.
    bool KeepsFrame() const { return m_keepFrame; }
    void KeepFrame(bool keep = true) { m_keepFrame = keep; }

    using ImageTransformation::Apply;
    void Apply(Image& image) const override;
    void Apply(DImage& image) const override;
    void Apply(UInt8Image& image) const override;
    void Apply(UInt16Image& image) const override;
    void Apply(UInt32Image& image) const override;

    void GetNewSizes(int& width, int& height) const override;

private:
    float m_angle;
    DPoint m_center;
    bool m_keepFrame = false;
};

} // namespace ovl
