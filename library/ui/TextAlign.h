#pragma once

#include "foundation/Flags.h"

namespace ovl {

/// The host's bits for the place of a text in its area; those without a name pass through as well.
namespace TextAlign {
enum mask_type : uint32 { Left = 0x01, Right = 0x02, VerticalCenter = 0x80 };
}
using TextAlignments = Flags<TextAlign::mask_type>;

} // namespace ovl
