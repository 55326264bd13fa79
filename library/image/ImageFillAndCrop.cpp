/*
 * Fills parts of an image with constant samples and changes its margins, cutting pixels off or
 * adding filled ones. Both Fill overloads differ only in the function that supplies a channel's
 * value; FillChannels does the work in place. CropWithFill builds complete new channels beside the
 * old ones and swaps them in at the end, so the old pixels stay readable while they are copied. An
 * image shared with a host needs its own way of swapping, because the host has to accept the new
 * size.
 */
#include "foundation/Exception.h"
#include "image/GenericImage.h"

namespace ovl {
namespace {

// Channels beyond the end of the vector are filled with 0, so an empty vector fills with black.
template <typename T>
T FillSample(const GenericVector<double>& values, int index)
{
    return ConvertSample<T>(index < values.Length() ? values[index] : 0.0);
}

/// `valueOf(k)` is the sample for the k-th channel of the range.
template <typename P, typename ValueOf>
GenericImage<P>& FillChannels(GenericImage<P>& image, Rect rect, int firstChannel, int lastChannel, ValueOf valueOf)
{
    if (!image.ParseSelection(rect, firstChannel, lastChannel))
        return image;
    image.SetUnique();
    const size_t width = rect.Width(), area = width * rect.Height();
    if (image.Status().IsInitializationEnabled())
        image.Status().Initialize("Filling image", area * (lastChannel - firstChannel + 1));
    for (int c = firstChannel; c <= lastChannel; ++c) {
        // The index counts from the start of the range: for channels 2 to 3, valueOf gets 0 and 1.
        const typename P::sample value = valueOf(c - firstChannel);
        if (rect.Width() == image.Width())
            std::fill_n(image.ScanLine(rect.y0, c), area, value);
        else
            for (int y = rect.y0; y < rect.y1; ++y)
                std::fill_n(&image.Pixel(rect.x0, y, c), width, value);
        image.Status() += area;
    }
    return image;
}

} // namespace

template <typename P>
GenericImage<P>& GenericImage<P>::Fill(sample value, const Rect& rect, int firstChannel, int lastChannel)
{
    return FillChannels(*this, rect, firstChannel, lastChannel, [&](int) { return value; });
}

template <typename P>
GenericImage<P>& GenericImage<P>::Fill(const GenericVector<double>& values, const Rect& rect, int firstChannel,
                                       int lastChannel)
{
    return FillChannels(*this, rect, firstChannel, lastChannel, [&](int k) { return FillSample<sample>(values, k); });
}

template <typename P>
GenericImage<P>& GenericImage<P>::CropWithFill(int left, int top, int right, int bottom, const DVector& fillValues)
{
    if (left == 0 && top == 0 && right == 0 && bottom == 0)
        return *this;
    // Margins may be negative and are added in 64 bits, so that the limits can be checked before
    // narrowing to int.
    const int64 newWidth = int64(left) + Width() + right, newHeight = int64(top) + Height() + bottom;
    if (newWidth <= 0 || newHeight <= 0 || IsEmpty())
        return FreeData();
    if (!FitsInt(newWidth) || !FitsInt(newHeight))
        throw Error("GenericImage::CropBy(): The image would be too large");

    const Geometry shape{int(newWidth), int(newHeight), NumberOfChannels()};
    // One margin that removes a whole side leaves no old pixel, even if the opposite one adds
    // some: at width 100, left -100 and right 50 give 50 columns of pure fill. Past this test,
    // kept is not empty.
    if (left <= -Width() || top <= -Height() || right <= -Width() || bottom <= -Height()) {
        const RGBColorSystem rgbws = RGBWorkingSpace();
        AllocateData(shape.width, shape.height, shape.numberOfChannels, ColorSpace());
        SetRGBWorkingSpace(rgbws);
        return Fill(fillValues);
    }

    if (status.IsInitializationEnabled())
        status.Initialize(String().Format("Crop margins: %+d, %+d, %+d, %+d", left, top, right, bottom),
                          shape.NumberOfPixels() * shape.numberOfChannels);
    // In old coordinates: at width 100, left -10 and right 5 keep columns 10 to 99, and 5 filled
    // ones follow, which makes 95.
    const Rect kept(std::max(-left, 0), std::max(-top, 0), Width() + std::min(right, 0),
                    Height() + std::min(bottom, 0));
    const auto added = [](int margin) { return size_t(std::max(margin, 0)); };
    ChannelTable<sample> table = NewChannels(shape.width, shape.height, shape.numberOfChannels);
    for (int c = 0; c < table.Length(); ++c) {
        const sample fill = FillSample<sample>(fillValues, c);
        // `to` advances through the channel without gaps: top rows, then left, kept and right
        // samples of each row, then bottom rows. Together they must add up to exactly the new
        // area.
        sample* to = std::fill_n(table[c], added(top) * shape.width, fill);
        for (int y = kept.y0; y < kept.y1; ++y) {
            to = std::fill_n(to, added(left), fill);
            to = std::copy_n(&std::as_const(*this).Pixel(kept.x0, y, c), kept.Width(), to);
            to = std::fill_n(to, added(right), fill);
        }
        std::fill_n(to, added(bottom) * shape.width, fill);
        status += shape.NumberOfPixels();
    }

    ImageSelections selections = selected;
    selections.point = {};
    selections.rectangle = {shape.width, shape.height};
    if (IsShared()) {
        // The host keeps its table; only the entries change.
        const auto swapEntries = [&] { std::swap_ranges(table.Get(), table.Get() + table.Length(), data->channels); };
        // After the swap, table holds the old channels and the host's table the new ones. If the
        // host refuses the new geometry, swapping back restores the image before the exception
        // goes on.
        swapEntries();
        try {
            data->allocator.SetSharedGeometry(shape.width, shape.height, shape.numberOfChannels);
        } catch (...) {
            swapEntries();
            throw;
        }
        data->geometry = shape;
        selected = {}; // right for the empty image that a failure leaves
        data->FreeReplaced(table);
    } else {
        const RGBColorSystem rgbws = RGBWorkingSpace(); // an image that detaches starts from the default one
        ImportData(std::move(table), shape.width, shape.height, ColorSpace());
        SetRGBWorkingSpace(rgbws);
    }
    // Set last, so that a failure on the way does not leave a rectangle of the new size on an
    // image without it.
    selected = selections;
    return *this;
}

#define OVL_INSTANTIATE(P)                                                                                             \
    template GenericImage<P>& GenericImage<P>::Fill(sample, const Rect&, int, int);                                    \
    template GenericImage<P>& GenericImage<P>::Fill(const GenericVector<double>&, const Rect&, int, int);              \
    template GenericImage<P>& GenericImage<P>::CropWithFill(int, int, int, int, const DVector&);
OVL_FOR_EACH_PIXEL_TYPE(OVL_INSTANTIATE)

} // namespace ovl
