/*
 * Manages an image whose pixel type is chosen at run time, in a block that copies of the variant
 * share. Creating one picks the type by its format, calls `Hold` and then claims ownership.
 * Copying goes through `Visit` to the typed images.
 */
#include "image/ImageVariant.h"

namespace ovl {

void ImageVariant::Data::Clear()
{
    if (ownsImage)
        delete image;
    image = nullptr;
    isFloat = isComplex = false;
    bitsPerSample = 0;
}

ImageVariant::ImageVariant() : data(new Data) {}

ImageVariant::~ImageVariant() = default;

ImageVariant ImageVariant::OfHostImage(void* handle, bool isFloat, int bitsPerSample)
{
    ImageVariant variant;
    VisitRealPixelType(isFloat, bitsPerSample, [&]<typename P>(P) { variant.Hold(new GenericImage<P>(handle)); });
    // Must follow `Hold`, which resets the flag. Without a matching type it stays false.
    variant.SetOwnsImage();
    return variant;
}

ImageVariant& ImageVariant::Free()
{
    // Clearing a shared block would take the image from the copies too, so this variant moves to a
    // new one.
    if (!data.IsUnique())
        return *this = ImageVariant();
    data->Clear();
    return *this;
}

ImageVariant& ImageVariant::CreateImage(bool isFloat, bool isComplex, int bitsPerSample)
{
    Free();
    VisitPixelType(isFloat, isComplex, bitsPerSample, [&]<typename P>(P) { Hold(new GenericImage<P>); });
    SetOwnsImage();
    return *this;
}

template <typename P>
ImageVariant& ImageVariant::CopyImage(const GenericImage<P>& image)
{
    if (!*this)
        CreateImage(P::isFloat, P::isComplex, P::bitsPerSample);
    Visit(*this, [&](auto& held) { held.Assign(image); });
    return *this;
}

ImageVariant& ImageVariant::CopyImage(const ImageVariant& source)
{
    if (!Visit(source, [&](const auto& image) { CopyImage(image); }))
        Visit(*this, [](auto& held) { held.FreeData(); });
    return *this;
}

#define OVL_INSTANTIATE(P) template ImageVariant& ImageVariant::CopyImage(const GenericImage<P>&);
OVL_FOR_EACH_PIXEL_TYPE(OVL_INSTANTIATE)

} // namespace ovl
