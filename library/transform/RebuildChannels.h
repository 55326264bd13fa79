#pragma once

#include "foundation/Exception.h"
#include "image/GenericImage.h"

namespace ovl {

[[noreturn]] inline void ThrowSizeOutOfRange()
{
    throw Error("GeometricTransformation: The new image size is out of range");
}

/// A whole number as a width or height, with everything below 1 as 0. Raises `Error` when it is too large or NaN.
inline int CheckedSize(double size)
{
    if (!(size <= std::numeric_limits<int>::max()))
        ThrowSizeOutOfRange();
    return int(std::max(size, 0.0));
}

/// Gives `image` a new size, one channel at a time: `build(channel, source, target, status)` writes the new samples and
/// advances `status`, a copy of the image's monitor that has been started with `describe()` and `total`.
///
/// A source channel is freed as soon as it is replaced, and pixels that other images use too are read where they are.
/// A failure up to the start of the monitor changes nothing; a later one leaves the image empty.
template <typename P, typename Describe, typename Build>
void RebuildChannels(GenericImage<P>& image, int width, int height, size_t total, Describe describe, Build build)
{
    using T = typename P::sample;
    const size_t area = size_t(width) * height;
    if (area > PTRDIFF_MAX / sizeof(T))
        ThrowSizeOutOfRange();

    StatusMonitor status = image.Status();
    if (status.IsInitializationEnabled())
        status.Initialize(describe(), total);

    const int channels = image.NumberOfChannels();
    const ColorSpace::value_type colorSpace = image.ColorSpace();
    GenericImage<P> shared;
    if (!image.IsUnique()) {
        shared.Assign(image, image.Bounds(), 0, channels - 1);
        image.FreeData().SetRGBWorkingSpace(shared.RGBWorkingSpace());
    }
    ChannelTable<T> table =
        shared.IsEmpty() ? image.TakeChannels() : ChannelTable<T>(image.Allocator().Heap(), channels, 0);

    for (int c = 0; c < channels; ++c) {
        ChannelBuffer<T> target = table.NewChannel(area);
        build(c, shared.IsEmpty() ? table[c] : std::as_const(shared).PixelData(c), target.get(), status);
        table.Replace(c, std::move(target));
    }
    image.ImportData(std::move(table), width, height, colorSpace);
    image.Status() = status;
}

} // namespace ovl
