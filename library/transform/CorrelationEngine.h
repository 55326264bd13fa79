#pragma once

#include "transform/Convolution.h"

namespace ovl {

/// The arithmetic, the border rules and the threads of a `Convolution`, for the real pixel types.
struct OVL_CorrelationEngine {
    /// Convolves the selection in place and leaves high-pass results as computed.
    template <typename P>
    static void DoApply(GenericImage<P>& image, const Convolution& convolution);
};

} // namespace ovl
