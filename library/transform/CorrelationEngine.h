#pragma once

#include "transform/Convolution.h"

namespace ovl {

/// The arithmetic, the border rules and the threads of a `Convolution`, for the real pixel types.
struct OVL_CorrelationEngine {
    /// Convolves the selection in place, without regard to the high-pass settings. With `truncate`, results are
    /// limited to [0, 1] as they are stored, which saves a pass over the image.
    template <typename P>
    static void DoApply(GenericImage<P>& image, const Convolution& convolution, bool truncate = false);

    /// Integers cannot hold high-pass results, so their selection takes a detour through pixel type `Q`: float for
    /// 8 and 16 bits, double for 32. The last argument only names that type.
    template <typename P, typename Q>
    static void HighPassIntegerImage(GenericImage<P>& image, const Convolution& convolution, GenericImage<Q>*);
};

} // namespace ovl
