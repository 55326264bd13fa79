#pragma once

#include "foundation/Types.h"

namespace ovl::ColorSpace {

enum value_type : int32 { Unknown = -1, Gray, RGB, CIEXYZ, CIELab, CIELch, HSV, HSI };

/// The channels that make up a colour. Any further channels of an image are alpha channels.
constexpr int NumberOfNominalChannels(value_type space)
{
    return space == Gray ? 1 : 3;
}

} // namespace ovl::ColorSpace
