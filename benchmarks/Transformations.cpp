#include "PlainBicubic.h"
#include "image/RowSplitter.h"
#include "transform/Convolution.h"
#include "transform/IntegerResample.h"
#include "transform/Rotation.h"
#include "transform/Translation.h"

// The argument of each benchmark is the number of threads.
namespace ovl::bench {
namespace {

/// Faint noise on grey. The plain loop seldom falls back there, so it is at its fastest.
DImage Frame(const benchmark::State& state)
{
    Session(int(state.range(0)));
    DImage frame = NoiseImage<DoublePixelTraits>();
    double* samples = frame.PixelData();
    std::transform(samples, samples + frame.NumberOfPixels(), samples, [](double v) { return 0.4 + 0.1 * v; });
    return frame;
}

/// As registration uses a transformation: on a copy that shares its pixels, and is dropped afterwards.
void MeasureOnCopy(benchmark::State& state, const ImageTransformation& transformation)
{
    const DImage frame = Frame(state);
    MeasureBesidePlainBicubic(state, frame, [&] {
        DImage copy = frame;
        transformation.Apply(copy);
    });
}

void Translate(benchmark::State& state)
{
    BicubicPixelInterpolation bicubic(0.3f);
    MeasureOnCopy(state, Translation(bicubic, 1.3, -0.7));
}

void Rotate(benchmark::State& state, double degrees)
{
    BicubicPixelInterpolation bicubic(0.3f);
    Rotation rotation(bicubic, float(degrees * std::numbers::pi / 180), frameWidth / 2, frameHeight / 2);
    rotation.KeepFrame();
    MeasureOnCopy(state, rotation);
}

void Convolve3x3(benchmark::State& state, bool raw)
{
    const float sobel[] = {-0.25, 0, 0.25, -0.5, 0, 0.5, -0.25, 0, 0.25};
    Convolution convolution(KernelFilter(sobel, 3));
    convolution.EnableRawHighPass(raw);
    MeasureOnCopy(state, convolution);
}

void ShrinkBy3(benchmark::State& state)
{
    MeasureOnCopy(state, IntegerResample(-3));
}

/// Page faults alone: the threads touch each page of a new channel, which is then freed.
void TouchNewChannel(benchmark::State& state)
{
    const DImage frame = Frame(state);
    MeasureBesidePlainBicubic(state, frame, [&] {
        DImage fresh(frameWidth, frameHeight);
        double* samples = fresh.PixelData();
        SplitRows(frameHeight, frame.NumberOfThreadsForRows(), [=](const RowBand& band) {
            for (int i = band.begin * frameWidth; i < band.end * frameWidth; i += 4096 / sizeof(double))
                samples[i] = 0;
        });
    });
}

void Scaling(benchmark::internal::Benchmark* run)
{
    run->RangeMultiplier(2)->Range(1, 8)->Iterations(8);
}

void AllCores(benchmark::internal::Benchmark* run)
{
    run->Arg(std::thread::hardware_concurrency())->Iterations(8);
}

void RotateSlightly(benchmark::State& state)
{
    Rotate(state, 0.05);
}

void RotateFar(benchmark::State& state)
{
    Rotate(state, 30);
}

void ConvolveRaw(benchmark::State& state)
{
    Convolve3x3(state, true);
}

void ConvolveTruncated(benchmark::State& state)
{
    Convolve3x3(state, false);
}

OVL_BENCHMARK(Translate)->Apply(Scaling);
OVL_BENCHMARK(RotateSlightly)->Apply(Scaling);
OVL_BENCHMARK(RotateFar)->Apply(AllCores);
OVL_BENCHMARK(ConvolveRaw)->Apply(Scaling);
OVL_BENCHMARK(ConvolveTruncated)->Apply(AllCores);
OVL_BENCHMARK(ShrinkBy3)->Apply(AllCores);
OVL_BENCHMARK(TouchNewChannel)->Apply(AllCores);

} // namespace
} // namespace ovl::bench
