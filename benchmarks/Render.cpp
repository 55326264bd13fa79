/*
 * Times drawing a noise frame at two zooms, beside a copy of the frame's bytes. The bitmap is made
 * before the timing, so each run redraws existing pixels. A draw that reports failure marks the
 * benchmark as failed.
 */
#include "render/Render.h"

#include "Support.h"

namespace ovl::bench {
namespace {

// Masked passes the grey noise as mask; Fast sets the last argument of Render.
enum Mode { Plain, Fast, Masked };

/// A 16-bit RGB frame into a bitmap that is there already, with all processors.
template <int zoom, Mode mode>
void RenderFrame(benchmark::State& state)
{
    Session();
    auto frame = NoiseImage<UInt16PixelTraits>(3);
    auto gray = NoiseImage<UInt16PixelTraits>();
    const ImageVariant image(&frame), mask(&gray);
    Bitmap bitmap = Bitmap::Render(image, zoom);
    MeasureBesideCopy(state, BytesOf(frame), [&] {
        if (!Render(bitmap, 0, 0, zoom, DisplayChannel::Composite, image, false, mode == Masked ? &mask : nullptr,
                    MaskMode::OverlayRed, false, nullptr, mode == Fast))
            state.SkipWithError("nothing was drawn");
    });
}

OVL_BENCHMARK(RenderFrame<1, Plain>);
OVL_BENCHMARK(RenderFrame<1, Masked>);
OVL_BENCHMARK(RenderFrame<-4, Plain>);
OVL_BENCHMARK(RenderFrame<-4, Fast>);

} // namespace
} // namespace ovl::bench
