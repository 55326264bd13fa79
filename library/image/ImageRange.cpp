// The range of a floating-point image: measuring it, and bringing samples into one.

#include "image/RectThreadBase.h"
#include "image/RowSplitter.h"

#include <utility>

namespace ovl {
namespace {

// Widening each factor first keeps the product out of `int`: 50000 x 50000 samples are 2.5e9,
// beyond a 32-bit `int`.
size_t Area(const Rect& rect)
{
    return size_t(rect.Width()) * size_t(rect.Height());
}

/// Replaces every sample of a region by `map` of it, advancing the monitor after each channel.
template <typename P, typename Map>
void MapSamples(GenericImage<P>& image, const Rect& rect, int firstChannel, int lastChannel, Map map)
{
    // The last channel is included, while the right and bottom edges of the rect are not.
    for (int c = firstChannel; c <= lastChannel; ++c) {
        for (int y = rect.y0; y < rect.y1; ++y) {
            auto* row = image.ScanLine(y, c);
            std::transform(row + rect.x0, row + rect.x1, row + rect.x0, map);
        }
        // Over all channels these steps add up to the count that `Truncate` gives to `Initialize`.
        image.Status() += Area(rect);
    }
}

template <typename T>
struct Extremes {
    // `min` is declared first, so `max` can be derived from it. The crossed start, infinity above
    // -infinity, also marks that nothing has been found yet.
    T min = std::numeric_limits<T>::infinity(), max = -min;

    /// NaN changes nothing. It writes only on a change, so that workers seldom touch a cache line of another.
    void Include(T low, T high)
    {
        // Two separate tests, not an `else`: the first number met has to set both bounds.
        if (low < min)
            min = low;
        if (high > max)
            max = high;
    }
};

template <typename P>
class MinMaxThread final : public GenericImage<P>::RectThreadBase {
public:
    using GenericImage<P>::RectThreadBase::RectThreadBase;

    // Repeated in the final class, where the compiler can inline `Perform` into the loop.
    [[gnu::flatten]] void Run() override { GenericImage<P>::RectThreadBase::Run(); }

    void Perform(const typename P::sample* v) override { found.Include(*v, *v); }

    // Each worker fills its own bounds without locking, and they are merged once the workers have
    // run.
    Extremes<typename P::sample> found;
};

} // namespace

template <typename P>
GenericImage<P>& GenericImage<P>::Truncate(sample lower, sample upper, const Rect& region, int firstChannel,
                                           int lastChannel) requires(P::isFloat)
{
    Rect rect = region;
    // The count and the loops below use the rect and channels as this call leaves them, which is
    // why it gets a copy of `region`.
    if (!ParseSelection(rect, firstChannel, lastChannel))
        return *this;
    SetUnique();
    if (status.IsInitializationEnabled())
        status.Initialize("Truncating samples", Area(rect) * (lastChannel - firstChannel + 1));

    if (lower > upper)
        std::swap(lower, upper);
    // The argument order matters for NaN: `std::max` and `std::min` return their first argument
    // when the comparison fails, so NaN stays NaN instead of becoming a bound. The bounds must be
    // in order here, hence the swap.
    MapSamples(*this, rect, firstChannel, lastChannel, [=](sample v) { return std::min(std::max(v, lower), upper); });
    return *this;
}

template <typename P>
void GenericImage<P>::GetExtremeSampleValues(sample& min, sample& max, const Rect& region, int firstChannel,
                                             int lastChannel, int processorLimit) const requires(P::isFloat)
{
    Rect rect = region;
    if (!ParseSelection(rect, firstChannel, lastChannel)) {
        // An empty selection still defines both results.
        min = max = 0;
        return;
    }
    const size_t total = Area(rect) * (lastChannel - firstChannel + 1);
    if (status.IsInitializationEnabled())
        status.Initialize("Computing extreme sample values", total);

    const int bands = NumberOfThreadsForRows(rect.Height(), rect.Width(), processorLimit);
    ReferenceArray<MinMaxThread<P>> workers;
    for (int i = 0; i < bands; ++i) {
        // The rows are divided among the workers, and each one covers all selected channels of its
        // band.
        const RowBand band = RowBand::Of(rect.Height(), bands, i);
        workers.Add(new MinMaxThread<P>(*this, rect, firstChannel, lastChannel, band.begin, band.end));
    }
    RunUnwatched(PointersTo(workers));

    // A band with nothing but NaN hands over infinity and -infinity, which change nothing in the
    // merge.
    Extremes<sample> all;
    for (const auto& worker : workers)
        all.Include(worker.found.min, worker.found.max);
    status += total;
    // Adding 0 turns -0 into +0: which of the two was met first depends on the bands.
    min = all.min <= all.max ? all.min + 0 : 0;
    // The bounds are still crossed when no sample was a number, and then both results are 0.
    max = all.min <= all.max ? all.max + 0 : 0;
}

template <typename P>
GenericImage<P>& GenericImage<P>::Normalize(sample lower, sample upper, const Rect& region, int firstChannel,
                                            int lastChannel) requires(P::isFloat)
{
    Rect rect = region;
    if (!ParseSelection(rect, firstChannel, lastChannel))
        return *this;
    const size_t total = Area(rect) * (lastChannel - firstChannel + 1);
    if (status.IsInitializationEnabled())
        status.Initialize("Normalizing samples", total);

    if (lower > upper)
        std::swap(lower, upper);
    sample min, max;
    GetExtremeSampleValues(min, max, rect, firstChannel, lastChannel);

    // Samples already within the bounds are left alone, not stretched: 0.2 to 0.8 stays so for
    // bounds 0 and 1.
    if (lower <= min && max <= upper) {
        status += total;
    } else if (min == max || lower == upper) {
        // One level for the whole selection, since the scale below would divide by zero if `min ==
        // max`. A constant 3 with bounds 0 and 1 becomes 1. NaN samples are overwritten too.
        const sample level = Clamp(min, lower, upper);
        MapSamples(*this, rect, firstChannel, lastChannel, [=](sample) { return level; });
    } else {
        // Maps `min` to `lower` and `max` to `upper`. For samples from -1 to 3 and bounds 0 and 1
        // the scale is 0.25, and a sample of 1 becomes (1 + 1) * 0.25 + 0 = 0.5.
        const double scale = (double(upper) - lower) / (double(max) - min);
        MapSamples(*this, rect, firstChannel, lastChannel, [=](sample v) { return sample((v - min) * scale + lower); });
    }
    return *this;
}

#define OVL_INSTANTIATE(P)                                                                                             \
    template GenericImage<P>& GenericImage<P>::Truncate(P::sample, P::sample, const Rect&, int, int);                  \
    template GenericImage<P>& GenericImage<P>::Normalize(P::sample, P::sample, const Rect&, int, int);                 \
    template void GenericImage<P>::GetExtremeSampleValues(P::sample&, P::sample&, const Rect&, int, int, int) const;
// The bodies are in this source file, so other sources can link only to the types instantiated
// here.
OVL_FOR_EACH_FLOAT_PIXEL_TYPE(OVL_INSTANTIATE)

} // namespace ovl
