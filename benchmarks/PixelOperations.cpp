/*
 * Times the luminance of an image and the combination of two images, sample by sample, beside a
 * memory copy. Luminance writes to a new image in each run, whereas Combine changes its target in
 * place. That target is therefore restored by the untimed second action, which runs before each
 * timed one.
 */
#include "Support.h"

namespace ovl::bench {
namespace {

/// Beside a copy of the source or of the result, whichever is larger.
template <typename T, int channels>
void Luminance(benchmark::State& state)
{
    Session();
    const auto image = NoiseImage<PixelTraits<T>>(channels);
    // One uint16 channel has 2 bytes a pixel against 8 for the double result, so the result
    // decides; three float channels have 12, so the source does.
    MeasureBesideCopy(state, std::max(BytesOf(image), image.NumberOfPixels() * sizeof(double)), [&] {
        DImage Y;
        image.GetLuminance(Y);
    });
}

/// Of RGB images. The target gets its noise back between the runs, so that it neither saturates nor underflows.
template <typename T, ImageOp::value_type op>
void Combine(benchmark::State& state)
{
    Session();
    const auto noise = NoiseImage<PixelTraits<T>>(3);
    auto source = noise, target = noise;
    // A second call of NoiseImage would repeat the same values, as its generator starts from a
    // fixed seed. Reversing each channel pairs different samples instead.
    for (int c = 0; c < 3; ++c)
        std::reverse(source.PixelData(c), source.PixelData(c) + source.NumberOfPixels());
    MeasureBesideCopy(
        state, BytesOf(source), [&] { target.Apply(source, op); }, [&] { target.Apply(noise, ImageOp::Mov); });
}

OVL_BENCHMARK(Luminance<uint16, 1>);
OVL_BENCHMARK(Luminance<float, 1>);
OVL_BENCHMARK(Luminance<uint8, 3>);
OVL_BENCHMARK(Luminance<uint16, 3>);
OVL_BENCHMARK(Luminance<float, 3>);

using namespace ImageOp;
#define OVL_COMBINATIONS(T)                                                                                            \
    OVL_BENCHMARK(Combine<T, Add>);                                                                                    \
    OVL_BENCHMARK(Combine<T, Dif>);                                                                                    \
    OVL_BENCHMARK(Combine<T, Mul>);                                                                                    \
    OVL_BENCHMARK(Combine<T, Div>);                                                                                    \
    OVL_BENCHMARK(Combine<T, Overlay>)
OVL_COMBINATIONS(float);
OVL_COMBINATIONS(double);
OVL_COMBINATIONS(uint8);
OVL_COMBINATIONS(uint16);
OVL_COMBINATIONS(uint32);

} // namespace
} // namespace ovl::bench
