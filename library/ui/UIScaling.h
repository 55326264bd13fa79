#pragma once

#include "foundation/String.h"

namespace ovl {

/// The scales at which the host has its interface images, and the sub-directory of each.
inline constexpr double OVL_UIScalingFactor_LUT[] = {1.0, 1.5, 2.0, 2.5, 3.0, 3.5, 4.0};
inline constexpr const char* OVL_UIScalingSubdir_LUT[] = {"", "1.5", "2.0", "2.5", "3.0", "3.5", "4.0"};

/// The path of the variant of a resource at the scale nearest to a display pixel ratio: ":/icons/2.0/a.png" for
/// ":/icons/a.png" at 2. A path that names no directory is returned as it is.
String UIScaledResource(double ratio, String path);

} // namespace ovl
