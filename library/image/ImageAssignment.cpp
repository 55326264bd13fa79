#include "image/GenericImage.h"

namespace ovl {
namespace {

/// Converts a rectangle of one channel into an array of the rectangle's size.
template <typename T, typename Q>
void CopyChannel(T* to, const GenericImage<Q>& image, const Rect& rect, int channel)
{
    const size_t width = rect.Width();
    if (rect.Width() == image.Width())
        return ConvertSamples(to, image.ScanLine(rect.y0, channel), width * rect.Height());
    for (int y = rect.y0; y < rect.y1; ++y, to += width)
        ConvertSamples(to, &image.Pixel(rect.x0, y, channel), width);
}

} // namespace

template <typename P>
template <typename Q>
GenericImage<P>& GenericImage<P>::Assign(const GenericImage<Q>& image, const Rect& region, int firstChannel,
                                         int lastChannel)
{
    if (&status != &image.status)
        status = image.status;
    Rect rect = region;
    if (!image.ParseSelection(rect, firstChannel, lastChannel))
        return FreeData();

    const int length = lastChannel - firstChannel + 1;
    const bool keepsColor = firstChannel == 0 && length >= image.NumberOfNominalChannels();
    const ColorSpace::value_type colorSpace = keepsColor ? image.ColorSpace() : ColorSpace::Gray;
    const auto copyInto = [&](GenericImage& target) -> GenericImage& {
        target.AllocateData(rect, length, colorSpace);
        target.SetRGBWorkingSpace(image.RGBWorkingSpace());
        for (int c = 0; c < length; ++c)
            CopyChannel(target.data->channels[c], image, rect, firstChannel + c);
        return target;
    };

    if constexpr (std::is_same_v<P, Q>) {
        // Two images on one host image count as one, so that neither frees pixels that the other reads.
        const bool isSame = data == image.data || (IsShared() && Allocator().Handle() == image.Allocator().Handle());
        const bool isWhole = rect == image.Bounds() && length == image.NumberOfChannels();
        if (isWhole && (isSame || !(IsShared() || image.IsShared()))) {
            if (!isSame)
                Attach(image.data);
            ResetSelections();
            return *this;
        }
        if (isSame) {
            // The region goes into a block of its own, which then replaces this image's: the host's image, if there
            // is one, stays as it was.
            GenericImage copy;
            Attach(copyInto(copy).data);
            ResetSelections();
            return *this;
        }
    }

    return copyInto(*this);
}

#define OVL_INSTANTIATE(P, Q)                                                                                          \
    template GenericImage<P>& GenericImage<P>::Assign(const GenericImage<Q>&, const Rect&, int, int);
// The list of types cannot be expanded within itself.
OVL_FOR_EACH_PIXEL_TYPE(OVL_INSTANTIATE, FloatPixelTraits)
OVL_FOR_EACH_PIXEL_TYPE(OVL_INSTANTIATE, DoublePixelTraits)
OVL_FOR_EACH_PIXEL_TYPE(OVL_INSTANTIATE, ComplexPixelTraits)
OVL_FOR_EACH_PIXEL_TYPE(OVL_INSTANTIATE, DComplexPixelTraits)
OVL_FOR_EACH_PIXEL_TYPE(OVL_INSTANTIATE, UInt8PixelTraits)
OVL_FOR_EACH_PIXEL_TYPE(OVL_INSTANTIATE, UInt16PixelTraits)
OVL_FOR_EACH_PIXEL_TYPE(OVL_INSTANTIATE, UInt32PixelTraits)

} // namespace ovl
