#include "transform/CorrelationEngine.h"

#include "foundation/Exception.h"
#include "image/RowSplitter.h"
#include "transform/ResultSample.h"
#include "transform/Vectorized.h"

#include <vector>

namespace ovl {
namespace {

/// One coefficient of the turned kernel, with the samples that it multiplies along a row.
template <typename Real>
struct Tap {
    Real coefficient;
    const Real* samples;
};

template <int count, typename Real>
void AddTaps(const Tap<Real>* __restrict taps, ptrdiff_t width, double* __restrict sums)
{
    for (ptrdiff_t x = 0; x < width; ++x)
        for (int k = 0; k < count; ++k)
            sums[x] += taps[k].coefficient * taps[k].samples[x];
}

/// Adds up the products of each pixel in the order of the taps, three to a pass over the row.
template <typename Real>
void SumTaps(const std::vector<Tap<Real>>& taps, ptrdiff_t width, double* sums)
{
    std::fill_n(sums, width, 0.0);
    Vectorized([&] {
        size_t k = 0;
        for (; k + 3 <= taps.size(); k += 3)
            AddTaps<3>(&taps[k], width, sums);
        for (; k < taps.size(); ++k)
            AddTaps<1>(&taps[k], width, sums);
    });
}

/// Column `x` of a row of `width`, reflected about the first and the last column as often as it takes.
ptrdiff_t Reflect(ptrdiff_t x, ptrdiff_t width)
{
    const ptrdiff_t period = 2 * (width - 1), phase = period > 0 ? std::abs(x) % period : 0;
    return std::min(phase, period - phase);
}

/// The convolution of one selection. Each band slides a window of source rows down its own part and may overwrite the
/// rows behind it; the rows around the seams between bands, which two of them read, are copied beforehand.
template <typename T>
class Correlation {
    /// The precision of the products, which holds every sample exactly.
    using Real = std::conditional_t<std::is_same_v<T, double> || std::is_same_v<T, uint32>, double, float>;

public:
    Correlation(const AbstractImage& image, const Rect& rect, const Convolution& convolution, int span, bool truncate)
        : m_kernel(convolution.Filter().Coefficients()), m_distance(convolution.InterlacingDistance()), m_span(span),
          m_half(span / 2), m_weight(convolution.Weight()), m_lowThreshold(InSamples(convolution.LowThreshold())),
          m_highThreshold(InSamples(convolution.HighThreshold())), m_truncate(truncate), m_rect(rect),
          m_width(rect.Width()), m_imageWidth(image.Width()), m_imageHeight(image.Height()),
          m_bands(convolution.NumberOfThreads(rect.Height(), span))
    {
        if (!convolution.Filter().IsFlipped())
            m_kernel.Flip();
    }

    /// `target` may be `source`.
    void AddChannel(const T* source, T* target)
    {
        Channel& channel = m_channels.emplace_back(Channel{source, target, {}});
        for (int band = 1; band < m_bands; ++band) {
            const int seam = m_rect.y0 + RowBand::Of(m_rect.Height(), m_bands, band).begin;
            for (ptrdiff_t y = seam - m_half; y < seam + m_half; ++y)
                channel.seams.insert(channel.seams.end(), source + Offset(y), source + Offset(y) + m_width);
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
        const T* source;
        T* target;
        std::vector<T> seams; ///< For each seam, `m_half` source rows above it and as many below.
    };

    static double InSamples(double threshold) { return ConvertSample<T>(threshold); }

    /// The index of the first selected sample in a row of the image.
    ptrdiff_t Offset(ptrdiff_t row) const { return row * m_imageWidth + m_rect.x0; }

    /// The source samples of the selection's row `y`, which may lie outside the band and outside the image.
    const T* SourceRow(const Channel& channel, const RowBand& band, ptrdiff_t y) const
    {
        if (y < band.begin && band.index > 0)
            return &channel.seams[((2 * band.index - 1) * m_half + y - band.begin) * m_width];
        if (y >= band.end && band.index + 1 < m_bands)
            return &channel.seams[((2 * band.index + 1) * m_half + y - band.end) * m_width];
        const ptrdiff_t row = m_rect.y0 + y;
        return channel.source + Offset(row < 0 ? 2 * m_rect.y0 - 1 - row : std::min(row, m_imageHeight - 1));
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
            target[x] = m_truncate ? LimitedSample<T>(sums[x]) : NearestSample<T>(sums[x]);
    }

    void RunBand(const RowBand& band) const
    {
        const ptrdiff_t length = m_width + 2 * m_half;
        std::vector<Real> window(m_span * length);
        std::vector<double> sums(m_width);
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
                Store(sums.data(), line(y) + m_half, channel.target + Offset(m_rect.y0 + y));

                if (!band.Advance(m_width))
                    return;
            }
        }
    }

    FMatrix m_kernel; ///< Turned by 180 degrees.
    const ptrdiff_t m_distance, m_span, m_half;
    const double m_weight, m_lowThreshold, m_highThreshold;
    const bool m_truncate;
    const Rect m_rect;
    const ptrdiff_t m_width, m_imageWidth, m_imageHeight;
    const int m_bands;
    std::vector<Channel> m_channels;
};

} // namespace

template <typename P>
void OVL_CorrelationEngine::DoApply(GenericImage<P>& image, const Convolution& convolution, bool truncate)
{
    using T = typename P::sample;
    Rect rect;
    int firstChannel = -1, lastChannel = -1;
    if (!image.ParseSelection(rect, firstChannel, lastChannel))
        return;
    if (convolution.Filter().IsEmpty())
        throw Error("Attempt to perform a convolution with an empty kernel filter.");

    const int64 span = int64(convolution.Filter().Size() - 1) * convolution.InterlacingDistance() + 1;
    if (span > image.Width() || span > image.Height()) {
        image.Fill(T(0));
        return;
    }

    Correlation<T> correlation(image, rect, convolution, int(span), truncate);
    const int channels = lastChannel - firstChannel + 1;
    if (image.IsUnique() || rect != image.Bounds() || channels != image.NumberOfChannels()) {
        for (int c = firstChannel; c <= lastChannel; ++c)
            correlation.AddChannel(image.PixelData(c), image.PixelData(c));
        return correlation.Run(image.Status());
    }

    // Every sample is replaced, so pixels that other images use too need not be copied first.
    ChannelTable<T> results = image.NewChannels(image.Width(), image.Height(), channels);
    for (int c = 0; c < channels; ++c)
        correlation.AddChannel(std::as_const(image).PixelData(c), results[c]);
    correlation.Run(image.Status());
    const ImageSelections selections = image.Selections();
    const RGBColorSystem rgbws = image.RGBWorkingSpace(); // an image that detaches starts from the default one
    image.ImportData(std::move(results), image.Width(), image.Height(), image.ColorSpace());
    image.SetRGBWorkingSpace(rgbws);
    image.SelectPoint(selections.point);
    image.SetRangeClipping(selections.clipLow, selections.clipHigh, selections.clipped);
}

#define OVL_INSTANTIATE(P) template void OVL_CorrelationEngine::DoApply(GenericImage<P>&, const Convolution&, bool);
OVL_FOR_EACH_REAL_PIXEL_TYPE(OVL_INSTANTIATE)

} // namespace ovl
