#pragma once

#include "image/RowSplitter.h"
#include "transform/BicubicInterpolation.h"
#include "transform/GeometricTransformation.h"
#include "transform/RebuildChannels.h"
#include "transform/ResultSample.h"
#include "transform/Vectorized.h"

#include <optional>

// The resampler behind rotation and translation. What tells them apart is a coordinate map:
//
//   - `map(x, y)` is the source position of an output pixel. Along a row, each of its coordinates is monotonic.
//   - `Map::SplineRows<T>(map, spline, width)` is the map's fast way with the bicubic spline, one object to a band.
//     Called with `(y, begin, end, row)` for rows from top to bottom, it writes those columns of a row, all of whose
//     neighbours are in the source.
namespace ovl {

template <typename T, typename Map>
void ResampleBand(const RowBand& band, const Map& map, const BidimensionalInterpolation<T>& source, T fill, T* target,
                  int width)
{
    std::optional<typename Map::template SplineRows<T>> splineRows;
    if (const auto* spline = dynamic_cast<const BicubicSplineInterpolation<T>*>(&source))
        splineRows.emplace(map, *spline, width);

    const double sourceWidth = source.Width(), sourceHeight = source.Height();
    for (int y = band.begin; y < band.end; ++y) {
        T* row = target + ptrdiff_t(y) * width;

        // Writes one pixel the general way, unless it can be left to `splineRows`.
        const auto writeOuter = [&](int x) {
            const DPoint p = map(x, y);
            if (splineRows && p.x >= 1 && p.x < sourceWidth - 2 && p.y >= 1 && p.y < sourceHeight - 2)
                return false;
            const bool inside = p.x >= 0 && p.x < sourceWidth && p.y >= 0 && p.y < sourceHeight;
            row[x] = inside ? LimitedSample<T>(source(p.x, p.y)) : fill;
            return true;
        };
        int begin = 0, end = width;
        while (begin < end && writeOuter(begin))
            ++begin;
        while (begin < end && writeOuter(end - 1))
            --end;
        if (begin < end)
            Vectorized([&] { (*splineRows)(y, begin, end, row); });

        if (!band.Advance(width))
            return;
    }
}

/// Replaces `image` by `width` x `height` pixels read through `map`. `operation` begins the progress text.
template <typename P, typename Map>
void Resample(GenericImage<P>& image, const InterpolatingGeometricTransformation& settings, const Map& map, int width,
              int height, const String& operation)
{
    using T = typename P::sample;
    using Interpolator = PixelInterpolation::Interpolator<P>;
    const PixelInterpolation& interpolation = settings.Interpolation();
    const DVector& fillValues = settings.FillValues();
    const int sourceWidth = image.Width(), sourceHeight = image.Height();
    const int bands = settings.NumberOfThreads(height);
    const size_t area = size_t(width) * height;

    const auto describe = [&] { return operation + interpolation.Description(); };
    const auto build = [&](int channel, const T* source, T* target, StatusMonitor& status) {
        ReferenceArray<Interpolator> interpolators;
        for (int i = 0; i < bands; ++i) {
            interpolators.Add(
                new Interpolator(interpolation.NewInterpolation(source), source, sourceWidth, sourceHeight));
            if (interpolators[i].Get() == nullptr)
                throw Error("PixelInterpolation: No interpolation was made");
        }
        const T fill = ConvertSample<T>(channel < fillValues.Length() ? fillValues[channel] : 0.0);
        SplitRows(height, bands, status, area, [&](const RowBand& band) {
            ResampleBand(band, map, *std::as_const(interpolators)[band.index].Get(), fill, target, width);
        });
    };
    RebuildChannels(image, width, height, area * image.NumberOfChannels(), describe, build);
}

} // namespace ovl
