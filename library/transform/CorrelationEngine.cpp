#include "transform/CorrelationEngine.h"

#include "foundation/Exception.h"
#include "image/RowSplitter.h"
#include "transform/ResultSample.h"
#include "transform/Vectorized.h"

#include <vector>

namespace ovl {
namespace {

/// Pixels whose sums are kept in registers while the taps go by.
constexpr int blockSize = 16;

/// One coefficient of the turned kernel, with the samples that it multiplies along a row.
template <typename Real>
struct Tap {
    Real coefficient;
    const Real* samples;
};

/// The sum of the products of all taps, in their order, for `width` pixels rounded up to whole blocks.
template <typename Real>
[[gnu::noinline]] void SumTaps(const std::vector<Tap<Real>>& taps, ptrdiff_t width, double* sums)
{
    Vectorized([&] {
        for (ptrdiff_t x = 0; x < width; x += blockSize) {
            double block[blockSize] = {};
            for (const Tap<Real>& tap : taps)
                for (int k = 0; k < blockSize; ++k)
                    block[k] += tap.coefficient * tap.samples[x + k];
            std::copy_n(block, blockSize, sums + x);
        }
    });
}

/// Column `x` of a row of `width`, reflected about the first and the last column as often as it takes.
ptrdiff_t Reflect(ptrdiff_t x, ptrdiff_t width)
{
    const ptrdiff_t period = 2 * (width - 1), phase = period > 0 ? std::abs(x) % period : 0;
    return std::min(phase, period - phase);
}

/// The convolution of one selection. Each band slides a window of source rows down its own part and overwrites the
/// rows behind it; the rows around the seams between bands, which two of them read, are copied beforehand.
template <typename T>
class Correlation {
    /// The precision of the products, which holds every sample exactly.
    using Real = std::conditional_t<std::is_same_v<T, double> || std::is_same_v<T, uint32>, double, float>;

public:
    Correlation(GenericImage<PixelTraits<T>>& image, const Rect& rect, int firstChannel, int lastChannel,
                const Convolution& convolution, int span)
        : m_kernel(convolution.Filter().Coefficients()), m_distance(convolution.InterlacingDistance()), m_span(span),
          m_half(span / 2), m_weight(convolution.Weight()), m_lowThreshold(InSamples(convolution.LowThreshold())),
          m_highThreshold(InSamples(convolution.HighThreshold())), m_rect(rect), m_width(rect.Width()),
          m_imageWidth(image.Width()), m_imageHeight(image.Height()),
          m_bands(convolution.NumberOfThreads(rect.Height(), span))
    {
        if (!convolution.Filter().IsFlipped())
            m_kernel.Flip();

        for (int c = firstChannel; c <= lastChannel; ++c) {
            Channel& channel = m_channels.emplace_back(Channel{image.PixelData(c) + rect.x0, {}});
            for (int band = 1; band < m_bands; ++band) {
                const int seam = rect.y0 + RowBand::Of(rect.Height(), m_bands, band).begin;
                for (int y = seam - m_half; y < seam + m_half; ++y)
                    channel.seams.insert(channel.seams.end(), Row(channel, y), Row(channel, y) + m_width);
            }
        }
    }

    void Run(StatusMonitor& status) const
    {
        const size_t total = size_t(m_width) * m_rect.Height() * m_channels.size();
        status.Initialize("Convolution", total);
        SplitRows(m_rect.Height(), m_bands, status, total, [this](const RowBand& band) { RunBand(band); });
    }

private:
    struct Channel {
        T* pixels;            ///< The first selected column of the image's top row.
        std::vector<T> seams; ///< For each seam, `m_half` source rows above it and as many below.
    };

    static double InSamples(double threshold) { return ConvertSample<T>(threshold); }

    T* Row(const Channel& channel, ptrdiff_t y) const { return channel.pixels + y * m_imageWidth; }

    /// The source samples of the selection's row `y`, which may lie outside the band and outside the image.
    const T* SourceRow(const Channel& channel, const RowBand& band, ptrdiff_t y) const
    {
        if (y < band.begin && band.index > 0)
            return &channel.seams[((2 * band.index - 1) * m_half + y - band.begin) * m_width];
        if (y >= band.end && band.index + 1 < m_bands)
            return &channel.seams[((2 * band.index + 1) * m_half + y - band.end) * m_width];
        const ptrdiff_t row = m_rect.y0 + y;
        return Row(channel, row < 0 ? 2 * m_rect.y0 - 1 - row : std::min(row, m_imageHeight - 1));
    }

    /// Copies a row into the window, between reflected margins.
    void Load(const T* source, Real* line) const
    {
        Real* first = line + m_half;
        std::copy_n(source, m_width, first);
        for (ptrdiff_t m = 1; m <= m_half; ++m) {
            first[-m] = first[Reflect(-m, m_width)];
            first[m_width - 1 + m] = first[Reflect(m_width - 1 + m, m_width)];
        }
    }

    /// Scales a change of `source` that stays below its threshold down in proportion to its size.
    double Damped(double result, double source) const
    {
        const double threshold = result < source ? m_lowThreshold : m_highThreshold;
        const double change = std::abs(result - source);
        if (!(change < threshold))
            return result;
        const double k = change * (1 / threshold);
        return result * k + source * (1 - k);
    }

    void Store(double* __restrict sums, const Real* source, T* __restrict target) const
    {
        if (m_weight != 1)
            for (ptrdiff_t x = 0; x < m_width; ++x)
                sums[x] /= m_weight;
        if (m_lowThreshold != 0 || m_highThreshold != 0)
            for (ptrdiff_t x = 0; x < m_width; ++x)
                sums[x] = Damped(sums[x], source[x]);
        for (ptrdiff_t x = 0; x < m_width; ++x)
            target[x] = NearestSample<T>(sums[x]);
    }

    void RunBand(const RowBand& band) const
    {
        const ptrdiff_t length = m_width + 2 * m_half + blockSize;
        std::vector<Real> window(m_span * length);
        std::vector<double> sums(m_width + blockSize);
        std::vector<Tap<Real>> taps(m_kernel.NumberOfElements());
        const auto line = [&](ptrdiff_t y) { return &window[(y + m_half) % m_span * length]; };

        for (const Channel& channel : m_channels) {
            ptrdiff_t next = band.begin - m_half;
            for (ptrdiff_t y = band.begin; y < band.end; ++y) {
                for (; next < y - m_half + m_span; ++next)
                    Load(SourceRow(channel, band, next), line(next));

                auto tap = taps.begin();
                for (int i = 0; i < m_kernel.Rows(); ++i)
                    for (int j = 0; j < m_kernel.Cols(); ++j)
                        *tap++ = {m_kernel[i][j], line(y - m_half + i * m_distance) + j * m_distance};
                SumTaps(taps, m_width, sums.data());
                Store(sums.data(), line(y) + m_half, Row(channel, m_rect.y0 + y));

                if (!band.Advance(m_width))
                    return;
            }
        }
    }

    FMatrix m_kernel; ///< Turned by 180 degrees.
    const ptrdiff_t m_distance, m_span, m_half;
    const double m_weight, m_lowThreshold, m_highThreshold;
    const Rect m_rect;
    const ptrdiff_t m_width, m_imageWidth, m_imageHeight;
    const int m_bands;
    std::vector<Channel> m_channels;
};

} // namespace

template <typename P>
void OVL_CorrelationEngine::DoApply(GenericImage<P>& image, const Convolution& convolution)
{
    using T = typename P::sample;
    Rect rect;
    int firstChannel = -1, lastChannel = -1;
    if (!image.ParseSelection(rect, firstChannel, lastChannel))
        return;
    if (convolution.Filter().IsEmpty())
        throw Error("Attempt to perform a convolution with an empty kernel filter.");

    const int64 span = int64(convolution.Filter().Size() - 1) * convolution.InterlacingDistance() + 1;
    if (span > image.Width() || span > image.Height())
        image.Fill(T(0));
    else
        Correlation<T>(image, rect, firstChannel, lastChannel, convolution, int(span)).Run(image.Status());
}

#define OVL_INSTANTIATE(P) template void OVL_CorrelationEngine::DoApply(GenericImage<P>&, const Convolution&);
OVL_FOR_EACH_REAL_PIXEL_TYPE(OVL_INSTANTIATE)

} // namespace ovl
