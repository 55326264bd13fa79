/*
 * Sorts kernels into low-pass and high-pass and sends an image down the matching path. The
 * constructor derives the weight and the high-pass flag once from the coefficients. Convolve
 * passes low-pass work and floating-point images to DoApply, and high-pass work on integer images
 * to HighPassIntegerImage, which calls Convolve again on a floating-point copy.
 */
#include "transform/Convolution.h"

#include "foundation/Exception.h"
#include "transform/CorrelationEngine.h"

#include <cfloat>

namespace ovl {
namespace {

/// While it lives, operations on the image report nothing.
class SilentMonitor {
public:
    // The copy is taken before the reset, and the destructor puts it back even when an exception
    // leaves the scope.
    explicit SilentMonitor(const AbstractImage& image) : m_status(image.Status()), m_saved(m_status)
    {
        m_status.Reset();
    }

    ~SilentMonitor() { m_status = m_saved; }

private:
    StatusMonitor& m_status;
    const StatusMonitor m_saved;
};

template <typename P>
void Convolve(GenericImage<P>& image, const Convolution& convolution)
{
    convolution.ValidateFilter();
    if (!convolution.IsHighPass())
        return OVL_CorrelationEngine::DoApply(image, convolution);

    if constexpr (P::isInteger) {
        using Work = std::conditional_t<P::bitsPerSample == 32, DImage, Image>;
        OVL_CorrelationEngine::HighPassIntegerImage(image, convolution, static_cast<Work*>(nullptr));
    } else {
        const bool raw = convolution.IsRawHighPassEnabled(), rescale = convolution.IsHighPassRescalingEnabled();
        // Truncating before a rescale would lose the values outside [0, 1] that Normalize needs to
        // see.
        OVL_CorrelationEngine::DoApply(image, convolution, /*truncate=*/!raw && !rescale);
        if (rescale && !raw) {
            const SilentMonitor silent(image);
            image.Normalize(0, 1);
        }
    }
}

} // namespace

template <typename P, typename Q>
void OVL_CorrelationEngine::HighPassIntegerImage(GenericImage<P>& image, const Convolution& convolution,
                                                 GenericImage<Q>*)
{
    GenericImage<Q> work;
    work.Assign(image);
    // The working image is floating-point, so this call takes the other branch and does not
    // recurse further. The original is not written until it returns.
    Convolve(work, convolution);

    const SilentMonitor silent(image);
    const Rect& selection = image.SelectedRectangle();
    image.Apply(work, ImageOp::Mov, Point(selection.x0, selection.y0));
}

template void OVL_CorrelationEngine::HighPassIntegerImage(UInt8Image&, const Convolution&, Image*);
template void OVL_CorrelationEngine::HighPassIntegerImage(UInt16Image&, const Convolution&, Image*);
template void OVL_CorrelationEngine::HighPassIntegerImage(UInt32Image&, const Convolution&, DImage*);

Convolution::Convolution(const KernelFilter& filter) : m_filter(filter.Clone())
{
    ValidateFilter();
    double magnitudes = 0;
    for (const float k : m_filter->Coefficients()) {
        m_highPass |= k < 0;
        m_weight += k;
        magnitudes += std::abs(k);
    }
    // A centre of 8 among eight coefficients of -1 sums to 0, and dividing by that would fail. The
    // relative test also catches sums that miss 0 only by rounding.
    if (std::abs(m_weight) < 1e-20 || std::abs(m_weight) <= FLT_EPSILON * magnitudes)
        m_weight = 1;
}

void Convolution::ValidateFilter() const
{
    if (!m_filter)
        throw Error("Invalid access to uninitialized convolution");
}

OVL_FOR_EACH_REAL_PIXEL_TYPE(OVL_DEFINE_APPLY, Convolution, Convolve)

} // namespace ovl
