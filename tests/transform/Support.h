#pragma once

#include "support/HostTest.h"
#include "support/Images.h"
#include "support/ProgressLog.h"
#include "support/Raises.h"

#include <random>

namespace ovl {

/// Noise over the whole range, with enough black and white to make a spline ring. RGB from three channels on.
template <typename P>
GenericImage<P> Noise(int width, int height, int channels = 1)
{
    GenericImage<P> image = NumberedImage<P>(width, height, channels);
    std::mt19937 random(width);
    for (int c = 0; c < channels; ++c)
        std::generate_n(image.PixelData(c), image.NumberOfPixels(), [&] {
            return typename P::sample(std::clamp(random() * 0x1.8p-32 - 0.25, 0.0, 1.0) * P::maxSample);
        });
    return image;
}

/// A grey image from its samples.
template <typename P>
GenericImage<P> ImageOf(int width, const std::vector<typename P::sample>& samples)
{
    GenericImage<P> image(width, int(samples.size()) / width);
    std::copy(samples.begin(), samples.end(), image.PixelData());
    return image;
}

/// The sample that a naive loop stores for a result in the units of the samples.
template <typename P>
typename P::sample Stored(double value)
{
    return typename P::sample(P::isInteger ? std::nearbyint(std::clamp<double>(value, 0, P::maxSample)) : value);
}

/// Whether sample (x, y) of channel c is exactly `expected(x, y, c)` throughout.
template <typename P, typename Expected>
testing::AssertionResult HasSamples(const GenericImage<P>& image, Expected expected)
{
    for (int c = 0; c < image.NumberOfChannels(); ++c)
        for (int y = 0; y < image.Height(); ++y)
            for (int x = 0; x < image.Width(); ++x)
                if (const typename P::sample value = expected(x, y, c); image.Pixel(x, y, c) != value)
                    return testing::AssertionFailure() << "(" << x << ", " << y << ") of channel " << c << " is "
                                                       << +image.Pixel(x, y, c) << " and not " << +value;
    return image.IsEmpty() ? testing::AssertionFailure() << "the image is empty" : testing::AssertionSuccess();
}

} // namespace ovl
