#include "transform/Translation.h"

#include "transform/Resampler.h"

#include <cmath>
#include <vector>

namespace ovl {
namespace {

struct ShiftMap {
    DPoint delta;

    DPoint operator()(int x, int y) const { return {x + delta.x, y + delta.y}; }

    template <typename T>
    class SplineRows;
};

/// The value along a source row depends on the column alone, so each source row is interpolated once and then serves
/// four output rows.
template <typename T>
class ShiftMap::SplineRows {
public:
    SplineRows(const ShiftMap& map, const BicubicSplineInterpolation<T>& spline, int width)
        : m_map(map), m_spline(spline), m_width(width), m_lines(4 * size_t(width))
    {
    }

    void operator()(int y, int begin, int end, T* __restrict row)
    {
        if (m_runs.empty())
            FindRuns(begin, end); // The same columns in every row.

        const double sourceY = m_map(0, y).y, threshold = m_spline.ClampingThreshold();
        const int center = int(sourceY);
        const SplineWeights down(sourceY - center);
        for (m_nextLine = std::max(m_nextLine, center - 1); m_nextLine <= center + 2; ++m_nextLine)
            Interpolate(m_spline.Data() + ptrdiff_t(m_nextLine) * m_spline.Width(), Line(m_nextLine));

        const double *f0 = Line(center - 1), *f1 = Line(center), *f2 = Line(center + 1), *f3 = Line(center + 2);
        for (int x = begin; x < end; ++x)
            row[x] = LimitedSample<T>(down.Blend(f0[x], f1[x], f2[x], f3[x], threshold));
    }

private:
    /// Columns with the same weights. There are only a few runs: x + dx is rounded anew at each power of two.
    struct Run {
        int begin, end;
        int offset; ///< From a column to the first of its four samples.
        double fraction;
    };

    void FindRuns(int begin, int end)
    {
        for (int x = begin; x < end; ++x) {
            const double sourceX = m_map(x, 0).x;
            const Run run{x, x + 1, int(sourceX) - 1 - x, sourceX - int(sourceX)};
            if (!m_runs.empty() && m_runs.back().offset == run.offset && m_runs.back().fraction == run.fraction)
                m_runs.back().end = run.end;
            else
                m_runs.push_back(run);
        }
    }

    void Interpolate(const T* source, double* __restrict line) const
    {
        const double threshold = m_spline.ClampingThreshold();
        for (const Run run : m_runs) {
            const SplineWeights across(run.fraction);
            for (ptrdiff_t x = run.begin; x < run.end; ++x)
                line[x] = across.Blend(source + (x + run.offset), threshold);
        }
    }

    double* Line(int sourceRow) { return &m_lines[size_t(sourceRow % 4) * m_width]; }

    const ShiftMap m_map;
    const BicubicSplineInterpolation<T>& m_spline;
    const int m_width;
    std::vector<Run> m_runs;
    std::vector<double> m_lines; ///< The four interpolated source rows before `m_nextLine`.
    int m_nextLine = 0;
};

struct OVL_TranslationEngine {
    template <typename P>
    static void Apply(GenericImage<P>& image, const Translation& translation)
    {
        const DPoint delta = translation.Delta();
        if (delta == DPoint() || image.IsEmpty())
            return;
        if (!std::isfinite(delta.x) || !std::isfinite(delta.y))
            throw Error("Translation: The shift must be finite");
        Resample(image, translation, ShiftMap{delta}, image.Width(), image.Height(),
                 String().Format("Translate dx=%.3lf, dy=%.3lf, ", delta.x, delta.y));
    }
};

} // namespace

OVL_FOR_EACH_REAL_PIXEL_TYPE(OVL_DEFINE_APPLY, Translation, OVL_TranslationEngine::Apply)

} // namespace ovl
