/*
 * Computes the CIE Y component of a rectangle of an image into a DImage. GetLuminance settles the
 * rectangle, sizes the result and chooses the route: where a channel already holds Y or has to
 * stand in for it, CopyLuminance converts that channel row by row. Otherwise ComputeLuminance
 * picks a formula for the colour space once and hands it to MapPixels, which applies it to bands
 * of rows through SplitRows. The bands write to separate rows of the result, and progress goes to
 * the source image's status monitor.
 */
#include "image/GenericImage.h"
#include "image/RowSplitter.h"

#include <vector>

namespace ovl {
namespace {

template <typename P>
void CopyLuminance(DImage& Y, const GenericImage<P>& image, const Rect& rect, int channel)
{
    StatusMonitor& status = image.Status();
    if (status.IsInitializationEnabled())
        status.Initialize("Transferring pixel data", Y.NumberOfPixels());
    for (int y = 0; y < Y.Height(); ++y)
        ConvertSamples(Y.ScanLine(y), image.ScanLine(rect.y0 + y, channel) + rect.x0, Y.Width());
    status += Y.NumberOfPixels();
}

/// Has the workers store `luminance(c0, c1, c2)` of the three samples of every pixel.
template <typename P, typename Luminance>
void MapPixels(DImage& Y, const GenericImage<P>& image, const Rect& rect, int maxProcessors, Luminance luminance)
{
    StatusMonitor& status = image.Status();
    if (status.IsInitializationEnabled())
        status.Initialize("Computing CIE Y component", Y.NumberOfPixels());

    const int width = Y.Width(), height = Y.Height();
    double* const result = Y.PixelData();
    // L*a*b*, L*c*h* and a colour space that nobody knows may have fewer than three channels.
    const int lastChannel = image.NumberOfChannels() - 1;
    const int bands = image.NumberOfThreadsForRows(height, width, maxProcessors);
    SplitRows(height, bands, status, Y.NumberOfPixels(), [&](const RowBand& band) {
        for (int y = band.begin; y < band.end; ++y) {
            // In an image with two channels, c = 2 reads channel 1 again, so the pointer stays
            // valid although the formula for L* ignores it.
            const auto source = [&](int c) { return image.ScanLine(rect.y0 + y, std::min(c, lastChannel)) + rect.x0; };
            const auto *c0 = source(0), *c1 = source(1), *c2 = source(2);
            double* __restrict row = result + ptrdiff_t(y) * width;
            for (int x = 0; x < width; ++x)
                row[x] = luminance(c0[x], c1[x], c2[x]);
            // A false result ends the band early and leaves its remaining rows uncomputed.
            if (!band.Advance(width))
                return;
        }
    });
}

template <typename P>
void ComputeLuminance(DImage& Y, const GenericImage<P>& image, const Rect& rect, int maxProcessors)
{
    using T = typename P::sample;
    const RGBColorSystem& space = image.RGBWorkingSpace();
    const RGBColorSystem::Data& parameters = space.Parameters();
    const SampleConverter<double, T> value;
    const auto map = [&](auto luminance) { MapPixels(Y, image, rect, maxProcessors, luminance); };

    switch (image.ColorSpace()) {
    case ColorSpace::RGB:
        if constexpr (sizeof(T) <= 2) {
            // With more samples than levels, a table saves most of the powers.
            if (3 * Y.NumberOfPixels() > P::maxSample) {
                // Indexed directly by the sample, hence one entry more than maxSample. For 8 bits
                // the table is used from 86 pixels on, as 3 * 86 exceeds 255. The lambda refers to
                // it, so map has to be called while it is in scope.
                std::vector<double> linear(P::maxSample + 1);
                for (size_t level = 0; level < linear.size(); ++level)
                    linear[level] = parameters.Linearize(value(T(level)));
                return map([&](T R, T G, T B) { return parameters.CIEYOfLinear(linear[R], linear[G], linear[B]); });
            }
        }
        return map([&](T R, T G, T B) { return parameters.CIEY(value(R), value(G), value(B)); });

    case ColorSpace::CIELab:
    case ColorSpace::CIELch:
        return map([&](T L, T, T) {
            double X, luminance, Z;
            space.CIELabToCIEXYZ(X, luminance, Z, value(L), 0, 0); // Y follows from L* alone.
            return luminance;
        });

    case ColorSpace::HSV:
    case ColorSpace::HSI: {
        const auto toRGB = image.ColorSpace() == ColorSpace::HSV ? RGBColorSystem::HSVToRGB : RGBColorSystem::HSIToRGB;
        return map([&](T H, T S, T level) {
            double R, G, B;
            // A NaN saturation counts as 0, that is grey; otherwise it would spread into R, G and
            // B and the result.
            toRGB(R, G, B, value(H), std::isnan(value(S)) ? 0 : value(S), value(level));
            return parameters.CIEY(R, G, B);
        });
    }

    // A colour space without a formula gives a result of zeros, not an error.
    default: return map([](T, T, T) { return 0.0; });
    }
}

} // namespace

template <typename P>
void GenericImage<P>::GetLuminance(DImage& Y, const Rect& region, int processorLimit) const requires(!P::isComplex)
{
    Rect rect = region;
    // The channel is only a placeholder for ParseSelection; the rectangle is what counts. An empty
    // selection also empties Y, so no earlier result remains in it.
    if (int channel = 0; !ParseSelection(rect, channel, channel)) {
        Y.FreeData();
        return;
    }
    Y.AllocateData(rect);
    Y.SetRGBWorkingSpace(RGBWorkingSpace());

    const ColorSpace::value_type space = this->ColorSpace();
    // Y of L*a*b* and L*c*h* follows from L* alone, which the first channel holds.
    const bool lacksChannels = NumberOfChannels() < 3 && space >= ColorSpace::RGB && space <= ColorSpace::HSI &&
                               space != ColorSpace::CIELab && space != ColorSpace::CIELch;
    // Y is the second channel of X, Y, Z and needs no computing.
    if (space == ColorSpace::CIEXYZ && NumberOfChannels() > 1)
        CopyLuminance(Y, *this, rect, 1);
    else if (space == ColorSpace::Gray || lacksChannels)
        CopyLuminance(Y, *this, rect, 0);
    else
        ComputeLuminance(Y, *this, rect, processorLimit);
}

// Real types only, because GetLuminance requires a pixel type that is not complex.
#define OVL_INSTANTIATE(P) template void GenericImage<P>::GetLuminance(DImage&, const Rect&, int) const;
OVL_FOR_EACH_REAL_PIXEL_TYPE(OVL_INSTANTIATE)

} // namespace ovl
