#include "transform/Rotation.h"

#include "transform/Resampler.h"

namespace ovl {
namespace {

struct TurnMap {
    DPoint origin, center;
    double sine, cosine; ///< Of the negated angle.

    DPoint operator()(int x, int y) const
    {
        const double tx = x + origin.x - center.x, ty = y + origin.y - center.y;
        return {center.x + cosine * tx + sine * ty, center.y + cosine * ty - sine * tx};
    }

    template <typename T>
    class SplineRows;
};

/// Works in blocks of pixels: first where each one reads, then the arithmetic, so that both loops vectorise.
template <typename T>
class TurnMap::SplineRows {
public:
    SplineRows(const TurnMap& map, const BicubicSplineInterpolation<T>& spline, int) : m_map(map), m_spline(spline) {}

    void operator()(int y, int begin, int end, T* row)
    {
        for (int count; begin < end; begin += count) {
            count = std::min(s_blockSize, end - begin);
            if (Locate(y, begin, count)) {
                Interpolate<1>(Corner(0), m_spline.Width(), row + begin, count);
            } else {
                Gather(count);
                Interpolate<4>(m_gathered, 4 * s_blockSize, row + begin, count);
            }
        }
    }

private:
    static constexpr int s_blockSize = 64;

    /// True when the block reads consecutive columns of the same rows, as nearly all do at small angles.
    bool Locate(int y, int begin, int count)
    {
        const DPoint first = m_map(begin, y);
        int strays = 0;
        for (int k = 0; k < count; ++k) {
            const DPoint p = m_map(begin + k, y);
            m_column[k] = int(p.x);
            m_row[k] = int(p.y);
            m_across[k] = p.x - m_column[k];
            m_down[k] = p.y - m_row[k];
            strays |= ((m_column[k] - k) ^ int(first.x)) | (m_row[k] ^ int(first.y));
        }
        return strays == 0;
    }

    /// The top left one of a pixel's 4 x 4 samples.
    const T* Corner(int k) const
    {
        return m_spline.Data() + ptrdiff_t(m_row[k] - 1) * m_spline.Width() + (m_column[k] - 1);
    }

    /// Copies the 4 x 4 samples of each pixel side by side.
    void Gather(int count)
    {
        const ptrdiff_t width = m_spline.Width();
        for (int k = 0; k < count; ++k) {
            const T* corner = Corner(k);
            for (int i = 0; i < 4; ++i)
                std::memcpy(m_gathered + 4 * (i * s_blockSize + k), corner + i * width, 4 * sizeof(T));
        }
    }

    /// The samples of pixel k begin at `corner + step * k`, in rows `stride` apart.
    template <int step>
    void Interpolate(const T* corner, ptrdiff_t stride, T* __restrict target, int count) const
    {
        const double threshold = m_spline.ClampingThreshold();
        for (ptrdiff_t k = 0; k < count; ++k) {
            const SplineWeights across(m_across[k]), down(m_down[k]);
            const auto along = [&](int i) { return across.Blend(corner + i * stride + step * k, threshold); };
            target[k] = LimitedSample<T>(down.Blend(along(0), along(1), along(2), along(3), threshold));
        }
    }

    const TurnMap m_map;
    const BicubicSplineInterpolation<T>& m_spline;
    int m_column[s_blockSize], m_row[s_blockSize];
    double m_across[s_blockSize], m_down[s_blockSize]; ///< The fractions.
    T m_gathered[16 * s_blockSize];
};

/// Replaces the size of the source by that of the result, and gives the result's origin in turned coordinates.
void GetRotatedBounds(int& width, int& height, double& x0, double& y0, const Rotation& rotation)
{
    const double angle = rotation.Angle();
    const auto [cx, cy] = rotation.Center();
    if (!std::isfinite(angle) || !std::isfinite(cx) || !std::isfinite(cy))
        throw Error("Rotation: The angle and the center must be finite");

    x0 = y0 = 0;
    if (rotation.KeepsFrame())
        return;

    const double s = std::sin(angle), c = std::cos(angle);
    double x1 = -HUGE_VAL, y1 = -HUGE_VAL;
    x0 = y0 = HUGE_VAL;
    for (const double y : {0.5, height - 0.5})
        for (const double x : {0.5, width - 0.5}) {
            const double turnedX = cx + c * (x - cx) + s * (y - cy), turnedY = cy - s * (x - cx) + c * (y - cy);
            x0 = std::min(x0, turnedX);
            x1 = std::max(x1, turnedX);
            y0 = std::min(y0, turnedY);
            y1 = std::max(y1, turnedY);
        }

    // The left edge is rounded on its own, and so is the bottom edge.
    const int newWidth = CheckedSize(Round(x1 - Round(x0)) + 1);
    height = CheckedSize(Round(Round(y1) - y0) + 1);
    width = newWidth;
}

struct OVL_RotationEngine {
    template <typename P>
    static void Apply(GenericImage<P>& image, const Rotation& rotation)
    {
        const double angle = rotation.Angle();
        if (angle == 0 || image.IsEmpty())
            return;

        int width = image.Width(), height = image.Height();
        DPoint origin;
        GetRotatedBounds(width, height, origin.x, origin.y, rotation);
        Resample(image, rotation, TurnMap{origin, rotation.Center(), std::sin(-angle), std::cos(-angle)}, width, height,
                 String().Format("Rotate %.3f deg, ", float(angle * (180 / std::numbers::pi))));
    }
};

} // namespace

OVL_FOR_EACH_REAL_PIXEL_TYPE(OVL_DEFINE_APPLY, Rotation, OVL_RotationEngine::Apply)

void Rotation::GetNewSizes(int& width, int& height) const
{
    double x0, y0;
    GetRotatedBounds(width, height, x0, y0, *this);
}

} // namespace ovl
