/*
 * Defines the factories that turn an interpolation setting into an object for one sample type. The
 * base class refuses every type, and the bicubic spline class overrides this for the real ones,
 * handing its threshold to each new object.
 */
#include "transform/PixelInterpolation.h"

#include "image/PixelTraits.h"
#include "transform/BicubicInterpolation.h"

namespace ovl {

// Testing isComplex first keeps a complex type from being reported as floating point.
#define OVL_REFUSE(P)                                                                                                  \
    PixelInterpolation::Owner<P::sample> PixelInterpolation::NewInterpolation(const P::sample*) const                  \
    {                                                                                                                  \
        const char* kind = P::isComplex ? "complex" : P::isFloat ? "floating point" : "integer";                       \
        throw NotImplemented(*this, String().Format("Interpolate %d-bit %s images", P::bitsPerSample, kind));          \
    }
// Complex samples end in these refusals even for the bicubic spline class, which has no override
// for them.
OVL_FOR_EACH_PIXEL_TYPE(OVL_REFUSE)

#define OVL_MAKE_SPLINE(P)                                                                                             \
    PixelInterpolation::Owner<P::sample> BicubicSplinePixelInterpolation::NewInterpolation(const P::sample*) const     \
    {                                                                                                                  \
        return std::make_unique<BicubicSplineInterpolation<P::sample>>(m_threshold);                                   \
    }
OVL_FOR_EACH_REAL_PIXEL_TYPE(OVL_MAKE_SPLINE)

String BicubicSplinePixelInterpolation::Description() const
{
    return String().Format("Bicubic spline interpolation, c=%.2f", m_threshold);
}

} // namespace ovl
