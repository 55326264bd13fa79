#pragma once

#include "transform/GeometricTransformation.h"

namespace ovl {

/// What a block of samples shrinks to. Any other value counts as `Average`.
namespace IntegerResampleMode {
enum value_type : int32 {
    Average,
    Median,  ///< Of an even number of samples, the mean of the middle two.
    Maximum, ///< Never below 0.
    Minimum  ///< Never above full scale.
};
} // namespace IntegerResampleMode

/// Changes the size of an image by a whole factor, in the calling thread. If it fails or is aborted after it has begun,
/// the image is left empty.
class IntegerResample : public GeometricTransformation {
public:
    /// A positive `zoom` repeats every pixel. A negative one shrinks and drops incomplete blocks at the right and the
    /// bottom, which may empty the image. -1, 0 and 1 change nothing.
    explicit IntegerResample(int zoom, IntegerResampleMode::value_type mode = IntegerResampleMode::Average)
        : m_zoom(zoom), m_mode(mode)
    {
    }

    int ZoomFactor() const { return m_zoom; }
    IntegerResampleMode::value_type Mode() const { return m_mode; }

    using ImageTransformation::Apply;
    void Apply(Image& image) const override;
    void Apply(DImage& image) const override;
    void Apply(UInt8Image& image) const override;
    void Apply(UInt16Image& image) const override;
    void Apply(UInt32Image& image) const override;

    void GetNewSizes(int& width, int& height) const override;

private:
    int m_zoom;
    IntegerResampleMode::value_type m_mode;
};

} // namespace ovl
