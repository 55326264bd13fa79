/*
 * Enlarges an image by repeating pixels, or shrinks it by reducing square blocks to one sample
 * each, depending on the sign of the zoom. Apply gets the result size from GetNewSizes and stops
 * early when nothing changes or no pixel is left. These checks must come first, because they leave
 * only factors of 2 or more for the rest. RebuildChannels then calls back for each channel, and a
 * Zoom over the old and new samples does the work.
 */
#include "transform/IntegerResample.h"

#include "transform/QuickSelect.h"
#include "transform/RebuildChannels.h"
#include "transform/ResultSample.h"

#include <vector>

namespace ovl {
namespace {

const char* ModeName(IntegerResampleMode::value_type mode)
{
    switch (mode) {
    case IntegerResampleMode::Median: return "median";
    case IntegerResampleMode::Maximum: return "maximum";
    case IntegerResampleMode::Minimum: return "minimum";
    default: return "average";
    }
}

/// Reorders `samples`.
template <typename T>
T Median(std::vector<T>& samples)
{
    const auto select = [&](long k) {
        return *__ovl_quick_select__(samples.data(), samples.data() + samples.size(), k, static_cast<T*>(nullptr));
    };
    // The samples must not be empty, or the selection has no element to return. As upper is a
    // copy, the second selection may reorder the samples. For 4, 1, 3, 2 it picks 3, then 2, and
    // the mean 2.5 is rounded if T is an integer.
    const long middle = long(samples.size() / 2);
    const T upper = select(middle);
    return samples.size() % 2 != 0 ? upper : NearestSample<T>((double(upper) + select(middle - 1)) * 0.5);
}

/// One channel before and after: every pixel of the smaller side stands for a block of `factor` x `factor`.
template <typename T>
struct Zoom {
    const T* source;
    ptrdiff_t sourceWidth;
    T* target;
    ptrdiff_t width, height, factor;

    void Enlarge() const
    {
        // Only the first row of each band is built from the source; the other factor - 1 rows are
        // copies of it.
        for (ptrdiff_t y = 0; y < height; y += factor) {
            T* row = target + y * width;
            for (ptrdiff_t x = 0; x < sourceWidth; ++x)
                std::fill_n(row + x * factor, factor, source[y / factor * sourceWidth + x]);
            for (ptrdiff_t i = 1; i < factor; ++i)
                std::copy_n(row, width, row + i * width);
        }
    }

    /// Folds each block, row by row, into a value that begins as `start`, and stores what `finish` makes of that.
    void Fold(auto start, auto add, auto finish) const
    {
        for (ptrdiff_t y = 0; y < height; ++y)
            for (ptrdiff_t x = 0; x < width; ++x) {
                // The block starts at row y * factor and column x * factor. With sourceWidth 7 and
                // factor 3, x = y = 1 gives (7 + 1) * 3 = 24, which is row 3, column 3.
                const T* block = source + (y * sourceWidth + x) * factor;
                auto value = start;
                for (ptrdiff_t i = 0; i < factor; ++i)
                    for (ptrdiff_t j = 0; j < factor; ++j)
                        value = add(value, block[i * sourceWidth + j]);
                target[y * width + x] = finish(value);
            }
    }

    /// The median needs `work` to hold a block.
    void Shrink(IntegerResampleMode::value_type mode, std::vector<T>& work) const
    {
        // The folded value is a write position here. It returns to work.data() for each block, so
        // Median may leave work in any order.
        const auto collect = [](T* next, T sample) { return std::fill_n(next, 1, sample); };
        const auto add = [](double sum, T sample) { return sum + sample; };
        const auto mean = [scale = 1 / double(factor * factor)](double sum) { return NearestSample<T>(sum * scale); };
        // A NaN sample fails the comparison in this and the next function, so the value so far
        // stays.
        const auto larger = [](T a, T b) { return std::max(a, b); };
        const auto smaller = [](T a, T b) { return std::min(a, b); };
        const auto same = [](T sample) { return sample; };
        switch (mode) {
        case IntegerResampleMode::Median: return Fold(work.data(), collect, [&](T*) { return Median(work); });
        case IntegerResampleMode::Maximum: return Fold(T(0), larger, same);
        case IntegerResampleMode::Minimum: return Fold(fullScale<T>, smaller, same);
        default: return Fold(0.0, add, mean);
        }
    }
};

struct OVL_IntegerResampleEngine {
    template <typename P>
    static void Apply(GenericImage<P>& image, const IntegerResample& resample)
    {
        using T = typename P::sample;
        const int sourceWidth = image.Width();
        int width = sourceWidth, height = image.Height();
        resample.GetNewSizes(width, height);
        if (width == image.Width() && height == image.Height())
            return;
        if (width == 0 || height == 0) {
            image.FreeData();
            return;
        }

        const bool shrink = resample.ZoomFactor() < 0;
        const int factor = std::abs(resample.ZoomFactor());
        const size_t area = image.NumberOfPixels();
        std::vector<T> work(shrink && resample.Mode() == IntegerResampleMode::Median ? size_t(factor) * factor : 0);

        const auto describe = [&] {
            return shrink ? String().Format("Downsampling 1:%d, %dx%d, %s", factor, width, height,
                                            ModeName(resample.Mode()))
                          : String().Format("Upsampling %d:1, %dx%d", factor, width, height);
        };
        const auto build = [&](int, const T* source, T* target, StatusMonitor& status) {
            const Zoom<T> zoom{source, sourceWidth, target, width, height, factor};
            shrink ? zoom.Shrink(resample.Mode(), work) : zoom.Enlarge();
            status += area;
        };
        RebuildChannels(image, width, height, area * image.NumberOfChannels(), describe, build);
    }
};

} // namespace

OVL_FOR_EACH_REAL_PIXEL_TYPE(OVL_DEFINE_APPLY, IntegerResample, OVL_IntegerResampleEngine::Apply)

void IntegerResample::GetNewSizes(int& width, int& height) const
{
    if (m_zoom < -1) {
        // Division truncates towards zero, which drops the incomplete block: 10 / -3 is -3, so 3
        // columns remain. Negating the quotient instead of m_zoom cannot overflow, even for the
        // smallest int.
        width = -(width / m_zoom);
        height = -(height / m_zoom);
    } else if (m_zoom > 1) {
        // The width is stored only after both sizes have passed, so an exception leaves both
        // arguments as they were.
        const int newWidth = CheckedSize(double(width) * m_zoom);
        height = CheckedSize(double(height) * m_zoom);
        width = newWidth;
    }
}

} // namespace ovl
