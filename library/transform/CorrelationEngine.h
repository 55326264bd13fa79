#pragma once

#include "transform/Convolution.h"

namespace ovl {

/// The arithmetic, the border rules and the threads of a `Convolution`, for the real pixel types.
struct OVL_CorrelationEngine {
    /// Convolves the selection in place. It truncates high-pass results where that is asked for, but does not
    /// rescale them.
    template <typename P>
    static void DoApply(GenericImage<P>& image, const Convolution& convolution);

    /// Integers cannot hold high-pass results, so their selection takes a detour through floating-point pixel type `Q`.
    template <typename P, typename Q>
    static void HighPassIntegerImage(GenericImage<P>& image, const Convolution& convolution);
};

} // namespace ovl
