#pragma once

#include "abi/Types.h"

namespace ovl::abi {

/// The colour at one position of a gradient.
struct GradientStop {
    double position = 0;
    uint32 color = 0xFF000000;
    uint32 reserved = 0;
};

static_assert(sizeof(GradientStop) == 16);

} // namespace ovl::abi
