#include "ui/UIScaling.h"

#include "foundation/Math.h"

namespace ovl {

String UIScaledResource(double ratio, String path)
{
    // The factors are half a unit apart.
    const int step =
        RoundInt(2 * (Clamp(ratio, OVL_UIScalingFactor_LUT[0], std::end(OVL_UIScalingFactor_LUT)[-1]) - 1));
    const size_t slash = path.FindLast(u'/');
    if (step != 0 && slash != 0 && slash != notFound)
        path.Insert(slash, "/" + String(OVL_UIScalingSubdir_LUT[step]));
    return path;
}

} // namespace ovl
