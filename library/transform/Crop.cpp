/*
 * Pads or trims an image by margins in pixels, in physical units or as fractions of its size.
 * `CropImage` and `GetNewSizes` both round through `RoundFinite`, which refuses values that are
 * not finite. `CropImage` touches the image only after all four margins have passed their tests.
 */
#include "transform/Crop.h"

#include "transform/RebuildChannels.h"

namespace ovl {
namespace {

// Must agree with the default branch of `ToPixels`, which also takes every mode outside `Pixels`
// to `Inches` as relative.
bool IsRelative(const Crop& crop)
{
    return crop.Mode() < CropMode::Pixels || crop.Mode() > CropMode::Inches;
}

/// A length in the unit of `crop` as pixels, along an axis of `size` pixels with this `resolution`.
double ToPixels(const Crop& crop, double length, int size, double resolution, double centimetersPerInch)
{
    const bool metric = crop.IsMetricResolution();
    switch (crop.Mode()) {
    case CropMode::Pixels: return length;
    // At 300 pixels per inch, 5.08 cm are 5.08 * 300 / 2.54 = 600 pixels.
    case CropMode::Centimeters: return length * resolution * (metric ? 1 : 1 / centimetersPerInch);
    case CropMode::Inches: return length * resolution * (metric ? centimetersPerInch : 1);
    default: return length * size;
    }
}

double RoundFinite(double pixels)
{
    if (!std::isfinite(pixels))
        throw Error("Crop: The margins must be finite");
    return Round(pixels);
}

template <typename P>
void CropImage(GenericImage<P>& image, const Crop& crop)
{
    const auto pixels = [&](double margin, int size, double resolution) {
        return RoundFinite(ToPixels(crop, margin, size, resolution, 2.54));
    };
    const int width = image.Width(), height = image.Height();
    const DRect& margins = crop.Margins();
    const double left = pixels(margins.x0, width, crop.XResolution());
    const double top = pixels(margins.y0, height, crop.YResolution());
    const double right = pixels(margins.x1, width, crop.XResolution());
    const double bottom = pixels(margins.y1, height, crop.YResolution());
    // Casting a double beyond the range of `int` is undefined, so this test must precede the
    // casts.
    if (!FitsInt(left) || !FitsInt(top) || !FitsInt(right) || !FitsInt(bottom))
        throw Error("Crop: The margins are out of range");

    if (width + left + right > 0 && height + top + bottom > 0)
        image.CropBy(int(left), int(top), int(right), int(bottom), crop.FillValues());
    else
        image.FreeData();
}

} // namespace

OVL_FOR_EACH_PIXEL_TYPE(OVL_DEFINE_APPLY, Crop, CropImage)

void Crop::GetNewSizes(int& width, int& height) const
{
    // Left and right margins of 0.4 pixels make a width of 100 into 100.8, so 101 here, while
    // `Apply` rounds each margin to 0.
    const auto newSize = [this](double margins, int size, double resolution) {
        // The inch is in single precision here.
        return CheckedSize(RoundFinite(IsRelative(*this) ? (margins + 1) * size
                                                         : size + ToPixels(*this, margins, size, resolution, 2.54f)));
    };
    // Held back until the height is known: that step may throw, and the caller's sizes then stay
    // unchanged.
    const int newWidth = newSize(m_margins.x0 + m_margins.x1, width, XResolution());
    height = newSize(m_margins.y0 + m_margins.y1, height, YResolution());
    width = newWidth;
}

} // namespace ovl
