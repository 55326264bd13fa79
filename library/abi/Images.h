#pragma once

#include "abi/Types.h"

namespace ovl::abi {

/// An RGB working space. The arrays are for red, green and blue.
struct RGBWorkingSpace {
    float gamma;
    Bool isSRGB; ///< The sRGB curve takes the place of the gamma.
    float x[3], y[3], Y[3];
};
static_assert(sizeof(RGBWorkingSpace) == 44);

} // namespace ovl::abi
