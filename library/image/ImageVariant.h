#pragma once

#include "image/GenericImage.h"

namespace ovl {

/// A handle to an image whose pixel type is known only at run time; `Visit` and `VisitReal` lead to the typed image.
/// Copies of a variant hold the same image, and are used by one thread at a time. A variant that has been moved from
/// may only be assigned to or destroyed.
class ImageVariant {
public:
    ImageVariant();

    /// Holds `image`, which may be null, without owning it.
    template <typename P>
    explicit ImageVariant(GenericImage<P>* image) : ImageVariant()
    {
        if (image != nullptr)
            Hold(image);
    }

    ImageVariant(const ImageVariant&) = default;
    ImageVariant(ImageVariant&&) noexcept = default;
    ImageVariant& operator=(const ImageVariant&) = default;
    ImageVariant& operator=(ImageVariant&&) noexcept = default;
    virtual ~ImageVariant();

    /// Owns a new image that works on the pixels of a host image of this format. Empty when no pixel type has it.
    static ImageVariant OfHostImage(void* handle, bool isFloat, int bitsPerSample);

    /// Whether an image is held, with or without pixels.
    explicit operator bool() const { return data->image != nullptr; }

    AbstractImage* ImagePtr() { return data->image; }
    const AbstractImage* ImagePtr() const { return data->image; }
    AbstractImage* operator->() { return data->image; }
    const AbstractImage* operator->() const { return data->image; }

    /// The image, which must be of pixel type `P`.
    template <typename P>
    GenericImage<P>& As()
    {
        return static_cast<GenericImage<P>&>(*data->image);
    }
    template <typename P>
    const GenericImage<P>& As() const
    {
        return static_cast<const GenericImage<P>&>(*data->image);
    }

    /// False for complex samples.
    bool IsFloatSample() const { return data->isFloat; }
    bool IsComplexSample() const { return data->isComplex; }
    /// Of one component; 0 without an image.
    int BitsPerSample() const { return data->bitsPerSample; }

    /// An owned image is deleted when the last variant lets go of it. Every operation that gives the variant an image
    /// sets the flag anew; `Free` leaves it as it was.
    bool OwnsImage() const { return data->ownsImage; }
    void SetOwnsImage(bool owns = true) { data->ownsImage = owns && data->image != nullptr; }

    /// Lets go of the image. Copies of the variant keep it.
    ImageVariant& Free();

    /// `Free`, and then own a new empty image of this type, if there is such a type.
    ImageVariant& CreateImage(bool isFloat, bool isComplex, int bitsPerSample);
    ImageVariant& CreateUIntImage(int bitsPerSample) { return CreateImage(false, false, bitsPerSample); }

    /// Assigns the current selection of the source to the held image, which keeps its pixel type. An empty variant
    /// first creates an image of the source's type.
    template <typename P>
    ImageVariant& CopyImage(const GenericImage<P>& image);

    /// The same. An empty source frees the pixels of the held image.
    ImageVariant& CopyImage(const ImageVariant& source);

private:
    struct Data : ReferenceCounted {
        AbstractImage* image = nullptr;
        bool isFloat = false, isComplex = false;
        uint8 bitsPerSample = 0;
        bool ownsImage = false;

        void Clear(); ///< Keeps `ownsImage`.
        ~Data() { Clear(); }
    };

    template <typename P>
    void Hold(GenericImage<P>* image)
    {
        data->image = image;
        data->ownsImage = false;
        data->isFloat = P::isFloat;
        data->isComplex = P::isComplex;
        data->bitsPerSample = P::bitsPerSample;
    }

    SharedHandle<Data> data;
};

/// Calls `visit` with the `GenericImage` that `variant` holds, constant if the variant is. False when it holds none.
template <typename Variant, typename Visitor>
bool Visit(Variant& variant, Visitor&& visit)
{
    return VisitPixelType(variant.IsFloatSample(), variant.IsComplexSample(), variant.BitsPerSample(),
                          [&]<typename P>(P) { visit(variant.template As<P>()); });
}

/// The same for the real pixel types: false for a complex image too.
template <typename Variant, typename Visitor>
bool VisitReal(Variant& variant, Visitor&& visit)
{
    return !variant.IsComplexSample() && VisitRealPixelType(variant.IsFloatSample(), variant.BitsPerSample(),
                                                            [&]<typename P>(P) { visit(variant.template As<P>()); });
}

} // namespace ovl
