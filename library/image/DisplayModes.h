#pragma once

#include "foundation/Types.h"

namespace ovl {

/// What is shown of an image. A single component is shown as grey.
namespace DisplayChannel {
enum value_type : int32 {
    Composite,
    Red,
    Green,
    Blue,
    CIEL,
    CIEab,            ///< a* in red and b* in green.
    CIEabChrominance, ///< The colour of a* and b* at half lightness.
    CIEa,
    CIEb,
    CIEc,
    CIEh,
    CIEX,
    CIEY,
    CIEZ,
    Hue,
    HSVSaturation,
    HSISaturation,
    Value,
    Intensity,
    Alpha ///< The first alpha channel; the others have the codes that follow.
};
} // namespace DisplayChannel

/// How a mask is shown: in place of the image, darkening it, or darkening and tinting it.
namespace MaskMode {
enum value_type : int32 {
    Replace,
    Multiply,
    OverlayRed,
    OverlayGreen,
    OverlayBlue,
    OverlayYellow,
    OverlayMagenta,
    OverlayCyan,
    OverlayOrange,
    OverlayViolet
};
} // namespace MaskMode

} // namespace ovl
