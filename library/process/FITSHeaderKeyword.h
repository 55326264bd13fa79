#pragma once

#include "foundation/String.h"

namespace ovl {

/// One keyword of a FITS header, with its value as text.
struct FITSHeaderKeyword {
    IsoString name, value, comment;
};

} // namespace ovl
