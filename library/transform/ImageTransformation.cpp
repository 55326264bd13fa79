/*
 * Supplies the default `Apply` overloads, which raise an error naming the pixel type, so a
 * subclass overrides just those it supports. Also works out how many threads a transformation may
 * use.
 */
#include "transform/ImageTransformation.h"

#include "foundation/Exception.h"
#include "foundation/Thread.h"

namespace ovl {
namespace {

template <typename P>
void Refuse(GenericImage<P>&, const ImageTransformation& transformation)
{
    const char* kind = P::isComplex ? "complex" : P::isFloat ? "floating-point" : "integer";
    throw NotImplemented(transformation, String().Format("Apply to %d-bit %s images", P::bitsPerSample, kind));
}

} // namespace

OVL_FOR_EACH_PIXEL_TYPE(OVL_DEFINE_APPLY, ImageTransformation, Refuse)

int ThreadOptions::NumberOfThreads(size_t items, size_t itemsPerThread) const
{
    // The limit set by the user can lower the host's figure but not raise it.
    return m_parallel ? std::min(Thread::NumberOfThreads(items, itemsPerThread), m_maxProcessors) : 1;
}

} // namespace ovl
