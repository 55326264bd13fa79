#pragma once

#include "transform/ImageTransformation.h"
#include "transform/PixelInterpolation.h"

namespace ovl {

/// A transformation that moves pixels. It works on the whole image, whatever is selected. Parameters that are not
/// finite, or a new size that does not fit an `int`, raise `Error` before the image is touched.
class GeometricTransformation : public virtual ImageTransformation {
public:
    /// Replaces the size of an image by the size that it will have.
    virtual void GetNewSizes(int& width, int& height) const = 0;
};

/// A transformation that reads the source between its samples, one channel after the other, and limits what it finds
/// to the nominal range. If it fails or is aborted after it has begun, the image is left empty.
class InterpolatingGeometricTransformation : public GeometricTransformation, public ThreadOptions {
public:
    const PixelInterpolation& Interpolation() const { return m_interpolation; }

    /// For each channel, the normalised value of pixels that come from outside the source; 0 past the vector's end.
    const DVector& FillValues() const { return m_fillValues; }
    void SetFillValues(const DVector& values) { m_fillValues = values; }

protected:
    /// `interpolation` stays the caller's and must outlive the transformation.
    explicit InterpolatingGeometricTransformation(PixelInterpolation& interpolation) : m_interpolation(interpolation) {}

private:
    PixelInterpolation& m_interpolation;
    DVector m_fillValues;
};

} // namespace ovl
