#pragma once

#include "transform/GeometricTransformation.h"
#include "transform/ImageResolution.h"

namespace ovl {

/// The unit of a crop's margins. Any other value counts as `Relative`.
namespace CropMode {
enum value_type : int32 {
    Relative, ///< Fractions of the image's width or height.
    Pixels,
    Centimeters,
    Inches
};
} // namespace CropMode

/// Adds pixels on the sides with a positive margin and removes them where it is negative, each margin rounded on its
/// own. An image of which nothing would remain is emptied.
class Crop : public GeometricTransformation, public ImageResolution {
public:
    Crop() = default;
    Crop(double left, double top, double right, double bottom, CropMode::value_type mode)
        : m_margins(left, top, right, bottom), m_mode(mode)
    {
    }

    /// Left and top as the first corner, right and bottom as the second.
    const DRect& Margins() const { return m_margins; }
    void SetMargins(double left, double top, double right, double bottom) { m_margins = {left, top, right, bottom}; }

    CropMode::value_type Mode() const { return m_mode; }
    void SetMode(CropMode::value_type mode) { m_mode = mode; }

    /// For each channel, the normalised value of new pixels; 0 past the vector's end.
    const DVector& FillValues() const { return m_fillValues; }
    void SetFillValues(const DVector& values) { m_fillValues = values; }

    void Apply(Image& image) const override;
    void Apply(DImage& image) const override;
    void Apply(ComplexImage& image) const override;
    void Apply(DComplexImage& image) const override;
    void Apply(UInt8Image& image) const override;
    void Apply(UInt16Image& image) const override;
    void Apply(UInt32Image& image) const override;

    /// Rounds the totals rather than each margin, so it can differ from `Apply` by a pixel or two.
    void GetNewSizes(int& width, int& height) const override;

private:
    DRect m_margins;
    CropMode::value_type m_mode = CropMode::Relative;
    DVector m_fillValues;
};

} // namespace ovl
