#pragma once

#include "image/GenericImage.h"
#include "standin/SharedImages.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace ovl {

using RealPixelTypes =
    testing::Types<FloatPixelTraits, DoublePixelTraits, UInt8PixelTraits, UInt16PixelTraits, UInt32PixelTraits>;

/// Gives sample (x, y) of channel c the value 100 c + 10 y + x, not normalised.
template <typename P>
GenericImage<P>& Number(GenericImage<P>& image)
{
    for (int c = 0; c < image.NumberOfChannels(); ++c)
        for (int y = 0; y < image.Height(); ++y)
            for (int x = 0; x < image.Width(); ++x)
                image.Pixel(x, y, c) = typename P::sample(100 * c + 10 * y + x);
    return image;
}

/// A numbered image, RGB from three channels on.
template <typename P = FloatPixelTraits>
GenericImage<P> NumberedImage(int width, int height, int channels = 1)
{
    GenericImage<P> image(width, height, channels, channels < 3 ? ColorSpace::Gray : ColorSpace::RGB);
    return Number(image);
}

/// A grey image of one row.
template <typename T>
GenericImage<PixelTraits<T>> RowOf(const std::vector<T>& samples)
{
    GenericImage<PixelTraits<T>> image(int(samples.size()), 1);
    std::copy(samples.begin(), samples.end(), image.PixelData());
    return image;
}

/// Uniform noise over the full scale, RGB from three channels on.
template <typename P>
GenericImage<P> RandomImage(std::mt19937& random, int width, int height, int channels = 1)
{
    GenericImage<P> image(width, height, channels, channels < 3 ? ColorSpace::Gray : ColorSpace::RGB);
    for (int c = 0; c < channels; ++c)
        std::generate_n(image.PixelData(c), image.NumberOfPixels(),
                        [&] { return ConvertSample<typename P::sample>(uint32(random())); });
    return image;
}

/// A black image of the host, RGB from three channels on. Its address is the handle for `GenericImage<P>`.
template <typename P = FloatPixelTraits>
standin::SharedImage& NewHostImage(int width, int height, int channels = 1)
{
    return standin::Host::Current().Get<standin::SharedImages>().Create(
        {width, height, channels, P::bitsPerSample, P::isFloat, channels < 3 ? ColorSpace::Gray : ColorSpace::RGB});
}

template <typename P>
std::vector<typename P::sample> Samples(const GenericImage<P>& image, int channel = 0)
{
    return {image.PixelData(channel), image.PixelData(channel) + image.NumberOfPixels()};
}

/// Width, height, number of channels and colour space.
using Shape = std::array<int, 4>;

inline Shape ShapeOf(const AbstractImage& image)
{
    return {image.Width(), image.Height(), image.NumberOfChannels(), image.ColorSpace()};
}

inline Shape ShapeOf(const standin::SharedImage& image)
{
    return {image.width, image.height, image.numberOfChannels, image.colorSpace};
}

/// A working space that differs from the default one in its gamma.
inline RGBColorSystem SpaceWithGamma(float gamma)
{
    using S = RGBColorSystem;
    return {gamma, false, FVector(S::sRGB_x, 3), FVector(S::sRGB_y, 3), FVector(S::sRGB_Y, 3)};
}

} // namespace ovl
