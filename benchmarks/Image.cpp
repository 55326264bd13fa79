/*
 * Times four ways of making an image: copying a region, converting the sample type, filling a new
 * image, and cropping and extending a copy. The noise frame is built before the timing starts,
 * while the target is created inside the timed operation, so its allocation counts. Each run
 * alternates with a plain memory copy, so the result reads as a number of copies.
 */
#include "Support.h"

namespace ovl::bench {
namespace {

template <typename T>
using ImageOf = GenericImage<PixelTraits<T>>;

template <typename T>
ImageOf<T> Frame()
{
    // Starts the host at the first call, before any image is made; later calls reuse it.
    Session();
    return NoiseImage<PixelTraits<T>>();
}

/// A margin of one column keeps the images from sharing their pixels.
template <typename T>
void AssignRegion(benchmark::State& state)
{
    const ImageOf<T> source = Frame<T>();
    MeasureBesideCopy(state, BytesOf(source), [&] { ImageOf<T>().Assign(source, {1, 0, frameWidth, frameHeight}); });
}

/// Beside a copy of the larger of the two images.
template <typename To, typename From>
void Convert(benchmark::State& state)
{
    const ImageOf<From> source = Frame<From>();
    // From uint8 to double this counts 8 bytes for each of the 12,000,000 pixels, so 96,000,000
    // bytes are copied.
    MeasureBesideCopy(state, source.NumberOfPixels() * std::max(sizeof(To), sizeof(From)),
                      [&] { ImageOf<To>().Assign(source); });
}

template <typename T>
void FillNew(benchmark::State& state)
{
    // The noise frame supplies just the byte count.
    MeasureBesideCopy(state, BytesOf(Frame<T>()), [] { ImageOf<T>(frameWidth, frameHeight).Fill(DVector(0.3, 1)); });
}

template <typename T>
void CropAndExtend(benchmark::State& state)
{
    const ImageOf<T> source = Frame<T>();
    MeasureBesideCopy(state, BytesOf(source), [&] { ImageOf<T>(source).CropBy(-37, 20, 37, -20); });
}

OVL_BENCHMARK(AssignRegion<uint16>);
OVL_BENCHMARK(AssignRegion<float>);
OVL_BENCHMARK(FillNew<uint16>);
OVL_BENCHMARK(FillNew<float>);
OVL_BENCHMARK(CropAndExtend<uint16>);
OVL_BENCHMARK(CropAndExtend<float>);

// The last line leaves its semicolon to the use.
#define OVL_CONVERSIONS(To, A, B, C, D)                                                                                \
    OVL_BENCHMARK(Convert<To, A>);                                                                                     \
    OVL_BENCHMARK(Convert<To, B>);                                                                                     \
    OVL_BENCHMARK(Convert<To, C>);                                                                                     \
    OVL_BENCHMARK(Convert<To, D>)
OVL_CONVERSIONS(float, double, uint8, uint16, uint32);
OVL_CONVERSIONS(double, float, uint8, uint16, uint32);
OVL_CONVERSIONS(uint8, float, double, uint16, uint32);
OVL_CONVERSIONS(uint16, float, double, uint8, uint32);
OVL_CONVERSIONS(uint32, float, double, uint8, uint16);

} // namespace
} // namespace ovl::bench
