#pragma once

#include "host/API.h"
#include "image/ImageVariant.h"

#include <optional>

namespace ovl {

/// An image over the pixels of a host image, empty when no real pixel type has its format.
/// Nothing when the host does not tell the format.
inline std::optional<ImageVariant> LinkToHostImage(abi::ImageHandle handle)
{
    int32 bitsPerSample = 0;
    abi::Bool isFloat = 0;
    if (!API->SharedImage.GetImageFormat(handle, &bitsPerSample, &isFloat))
        return {};
    return ImageVariant::OfHostImage(handle, isFloat, bitsPerSample);
}

} // namespace ovl
