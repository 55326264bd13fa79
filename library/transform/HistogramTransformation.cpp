/*
 * Applies a tone curve and its chain to images, arrays, histograms and lookup tables, with
 * `Evaluate` computing the result on each of these paths. The setters limit the parameters and
 * refresh the flags by which `Transform` skips inactive stages. Integer images of up to 16 bits go
 * through a table built beforehand; other images have the curve computed for each sample, with the
 * rows shared among threads.
 */
#include "transform/HistogramTransformation.h"

#include "image/RowSplitter.h"

#include <vector>

namespace ovl {
namespace {

/// The stages of `curve`, and then those of its chain.
double Evaluate(const HistogramTransformation& curve, double x)
{
    curve.Transform(x);
    for (const HistogramTransformation& next : curve.Chain())
        next.Transform(x);
    return x;
}

template <typename T>
void TransformValues(const HistogramTransformation& curve, T* values, size_t count, T x0, T x1)
{
    // The ends may come in either order, and a range without width leaves the values alone, as the
    // scale would divide by 0. In the range 0 to 200, 50 is evaluated as 0.25; if the curve makes
    // that 0.5, 100 is stored.
    const T low = std::min(x0, x1), width = std::max(x0, x1) - low;
    if (values == nullptr || width == 0)
        return;
    const double scale = 1.0 / width;
    for (size_t i = 0; i < count; ++i)
        values[i] = T(Evaluate(curve, Clamp((values[i] - low) * scale, 0.0, 1.0)) * width + low);
}

/// Fills a table of 2^`bits` entries. Only the largest size is worth threads.
template <typename T>
void MakeTable(const HistogramTransformation& curve, T* table, int bits)
{
    if (table == nullptr)
        return;
    const int entries = 1 << bits;
    // One less than the number of entries, so that the last entry stands for 1: with 8 bits, index
    // 51 is the input 51 / 255 = 0.2.
    const double step = 1.0 / (entries - 1);
    SplitRows(entries, bits == 24 ? curve.NumberOfThreads(entries, 256) : 1, [&](const RowBand& band) {
        for (int i = band.begin; i < band.end; ++i)
            table[i] = ConvertSample<T>(Evaluate(curve, i * step));
    });
}

struct OVL_HistogramTransformationEngine {
    template <typename P>
    static void Apply(GenericImage<P>& image, const HistogramTransformation& curve)
    {
        using T = typename P::sample;
        Rect rect;
        int firstChannel = -1, lastChannel = -1;
        if (!image.ParseSelection(rect, firstChannel, lastChannel))
            return;
        // The cast comes first to keep the whole product in `size_t`; 50000 by 50000 pixels would
        // already overflow an `int`.
        const size_t total = size_t(rect.Width()) * rect.Height() * (lastChannel - firstChannel + 1);
        image.SetUnique();

        const auto transformBand = [&](const RowBand& band, auto transform) {
            for (int c = firstChannel; c <= lastChannel; ++c)
                for (int y = band.begin; y < band.end; ++y) {
                    // Band rows count from the top of the selection and a scan line starts at the
                    // image's left edge, so both offsets of `rect` are added.
                    T* row = image.ScanLine(rect.y0 + y, c) + rect.x0;
                    std::transform(row, row + rect.Width(), row, transform);
                    if (!band.Advance(rect.Width()))
                        return;
                }
        };

        if constexpr (P::bitsPerSample <= 16) {
            // One entry for each value that a sample can take, so a sample serves as an index
            // without a bounds check. The length must match the 2^`bitsPerSample` entries that
            // `MakeTable` writes.
            std::vector<T> table(size_t(P::maxSample) + 1);
            MakeTable(curve, table.data(), P::bitsPerSample);
            image.Status().Initialize("LUT-based histogram transformation", total);
            // The lookups run on the calling thread as a single band, and their progress is added
            // in one step afterwards.
            transformBand(RowBand::Of(rect.Height(), 1, 0),
                          [lookUp = table.data()](T sample) { return lookUp[sample]; });
            image.Status() += total;
        } else {
            const int bands = curve.NumberOfThreads(rect.Height());
            image.Status().Initialize("Histogram transformation", total);
            SplitRows(rect.Height(), bands, image.Status(), total, [&](const RowBand& band) {
                transformBand(
                    band, [&](T sample) { return ConvertSample<T>(Evaluate(curve, ConvertSample<double>(sample))); });
            });
        }
    }
};

} // namespace

HistogramTransformation::HistogramTransformation(double midtones, double shadows, double highlights, double lowRange,
                                                 double highRange)
{
    // Going through the setters limits the arguments and brings the flags up to date.
    SetMidtonesBalance(midtones);
    SetClipping(shadows, highlights);
    SetRange(lowRange, highRange);
}

void HistogramTransformation::SetMidtonesBalance(double midtones)
{
    m_midtones = Clamp(midtones, 0.0, 1.0);
    UpdateFlags();
}

void HistogramTransformation::SetClipping(double shadows, double highlights)
{
    m_shadows = Clamp(shadows, 0.0, 1.0);
    m_highlights = Clamp(highlights, 0.0, 1.0);
    // Clipping points of 0.8 and 0.2 are stored as 0.2 and 0.8.
    if (m_shadows > m_highlights)
        std::swap(m_shadows, m_highlights);
    UpdateFlags();
}

void HistogramTransformation::SetRange(double low, double high)
{
    // NaN fails both comparisons and so gives the default end. The range is never narrower than 1,
    // which keeps the divisor in `Transform` away from 0. A range from -0.5 to 1.5 takes 0 to
    // 0.25.
    m_lowRange = low < 0 ? low : 0;
    m_highRange = high > 1 ? high : 1;
    UpdateFlags();
}

void HistogramTransformation::UpdateFlags()
{
    m_hasClipping = m_shadows != 0 || m_highlights != 1;
    m_hasMidtones = m_midtones != 0.5;
    m_hasRange = m_lowRange != 0 || m_highRange != 1;
}

bool HistogramTransformation::IsIdentityTransformationSet() const
{
    // An empty chain counts as the identity, since `all_of` is true for an empty range.
    return !m_hasClipping && !m_hasMidtones && !m_hasRange &&
           std::all_of(m_chain.Begin(), m_chain.End(), [](auto& next) { return next.IsIdentityTransformationSet(); });
}

void HistogramTransformation::Transform(double& x) const
{
    if (m_hasClipping) {
        // Equal clipping points leave no width to divide by, so every input becomes that point.
        // Otherwise, with points of 0.2 and 0.7, 0.45 becomes 0.25 / 0.5 = 0.5.
        if (m_shadows == m_highlights)
            x = m_shadows;
        else
            x = x > m_shadows ? (x < m_highlights ? (x - m_shadows) / (m_highlights - m_shadows) : 1) : 0;
    }
    if (m_hasMidtones) {
        const double m = m_midtones;
        // The ends are treated apart because m = 0 at x = 0, and m = 1 at x = 1, would divide 0 by
        // 0. For m = 0.25, an x of 0.25 gives -0.1875 / -0.375 = 0.5.
        x = x > 0 ? (x < 1 ? (m - 1) * x / ((m - 1 + m) * x - m) : 1) : 0;
    }
    if (m_hasRange)
        x = (x - m_lowRange) / (m_highRange - m_lowRange);
}

void HistogramTransformation::Apply(double* values, size_t count, double x0, double x1) const
{
    TransformValues(*this, values, count, x0, x1);
}

void HistogramTransformation::Apply(float* values, size_t count, float x0, float x1) const
{
    TransformValues(*this, values, count, x0, x1);
}

void HistogramTransformation::Apply(Histogram& destination, const Histogram& source) const
{
    const int last = source.Resolution() - 1, top = destination.Resolution() - 1;
    // Counts gather in a separate vector and `destination` is replaced last, which is what lets it
    // be `source` as well.
    UI64Vector counts(uint64(0), top + 1);
    for (int i = 0; i < source.Counts().Length(); ++i) {
        // A source with one level has no spacing to divide by and goes to level 0. Under the
        // identity, level 128 of 256 lands on 65535 * 128 / 255 = 32896 of 65536.
        const int level = last > 0 ? RoundInt(top * Evaluate(*this, double(i) / last)) : 0;
        counts[Clamp(level, 0, top)] += source.Counts()[i];
    }
    destination = Histogram(counts);
}

// The complex types are not covered here, so for them the refusing overloads of the base class
// stay in force.
OVL_FOR_EACH_REAL_PIXEL_TYPE(OVL_DEFINE_APPLY, HistogramTransformation, OVL_HistogramTransformationEngine::Apply)

void HistogramTransformation::Make8BitLUT(uint8* table) const
{
    MakeTable(*this, table, 8);
}

// The number in the name sets how many entries there are, and the element type sets the output
// depth. The caller's array must hold all 65536 entries, as only null is checked.
void HistogramTransformation::Make16BitLUT(uint8* table) const
{
    MakeTable(*this, table, 16);
}

void HistogramTransformation::Make16BitLUT(uint16* table) const
{
    MakeTable(*this, table, 16);
}

void HistogramTransformation::Make20BitLUT(uint8* table) const
{
    MakeTable(*this, table, 20);
}

void HistogramTransformation::Make20BitLUT(uint16* table) const
{
    MakeTable(*this, table, 20);
}

void HistogramTransformation::Make24BitLUT(uint8* table) const
{
    MakeTable(*this, table, 24);
}

// Needs 32 MiB from the caller, 2^24 entries of 2 bytes. At this size `MakeTable` may use several
// threads, each writing its own band of entries.
void HistogramTransformation::Make24BitLUT(uint16* table) const
{
    MakeTable(*this, table, 24);
}

} // namespace ovl
