#pragma once

#include "image/GenericImage.h"
#include "module/VelquorProcess.h"
#include "support/HostSession.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <random>

namespace ovl::bench {

/// The size of a camera frame.
inline constexpr int frameWidth = 4000, frameHeight = 3000;

/// The stand-in host with the library bound to it and the process declared, allowed `threads` threads. It starts at the
/// first call.
inline HostSession& Session(int threads = int(std::thread::hardware_concurrency()))
{
    static HostSession& session = []() -> HostSession& {
        auto* started = new HostSession;
        started->Start([] { new VelquorProcess; });
        return *started;
    }();
    session.UseThreads(threads);
    return session;
}

/// Uniform noise in [0, 1], RGB from three channels on. Call `Session` first.
template <typename P>
GenericImage<P> NoiseImage(int channels = 1, int width = frameWidth, int height = frameHeight)
{
    GenericImage<P> image(width, height, channels, channels < 3 ? ColorSpace::Gray : ColorSpace::RGB);
    std::minstd_rand random;
    for (int c = 0; c < channels; ++c)
        std::generate_n(image.PixelData(c), image.NumberOfPixels(),
                        [&] { return ConvertSample<typename P::sample>(double(random()) / random.max()); });
    return image;
}

template <typename P>
size_t BytesOf(const GenericImage<P>& image)
{
    return image.NumberOfPixels() * image.NumberOfChannels() * sizeof(typename P::sample);
}

template <typename Action>
double Seconds(Action&& action)
{
    const auto start = std::chrono::steady_clock::now();
    action();
    benchmark::ClobberMemory();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

/// Times `operation` in turn with a copy of `bytes` bytes into newly allocated pixel memory. The counter `copies` is
/// the ratio of their best times, which depends little on the machine and its load. Register with `OVL_BENCHMARK`.
/// `prepare` runs, untimed, before each operation.
template <typename Operation, typename Prepare = void (*)()>
void MeasureBesideCopy(
    benchmark::State& state, size_t bytes, Operation operation, Prepare prepare = [] {})
{
    const auto allocate = [&] { return ChannelBuffer<char>(PixelHeap().AllocateArray<char>(bytes)); };
    const ChannelBuffer<char> source = allocate();
    std::memset(source.get(), 1, bytes);
    const auto copy = [&] { benchmark::DoNotOptimize(std::memcpy(allocate().get(), source.get(), bytes)); };
    double bestCopy = INFINITY, best = INFINITY;
    for (auto _ : state) {
        bestCopy = std::min(bestCopy, Seconds(copy));
        prepare();
        const double seconds = Seconds(operation);
        best = std::min(best, seconds);
        state.SetIterationTime(seconds);
    }
    state.counters["copies"] = best / bestCopy;
}

} // namespace ovl::bench

#define OVL_BENCHMARK(...) BENCHMARK(__VA_ARGS__)->UseManualTime()->Unit(benchmark::kMillisecond)
