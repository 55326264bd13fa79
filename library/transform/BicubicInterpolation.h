#pragma once

#include "foundation/Math.h"
#include "transform/BidimensionalInterpolation.h"

#include <algorithm>

namespace ovl {

/// The cubic convolution kernel with a = -1/2 along one axis, at `s` pixels past the second of four samples.
/// Every bicubic path computes through this type, so that all agree bit for bit.
struct SplineWeights {
    double w0, w1, w2, w3;

    explicit SplineWeights(double s)
    {
        const double s2 = s * s, s3 = s2 * s;
        w0 = -0.5 * s3 + s2 - 0.5 * s;
        w1 = 1.5 * s3 - 2.5 * s2 + 1;
        w2 = -1.5 * s3 + 2 * s2 + 0.5 * s;
        w3 = 0.5 * s3 - 0.5 * s2;
    }

    /// The cubic value, or a blend of the inner pair where the outer pair would take away `threshold` of it or more.
    /// For `s` in [0, 1].
    double Blend(double f0, double f1, double f2, double f3, double threshold) const
    {
        const double inner = w2 * f2 + w1 * f1;
        const double outer = w3 * f3 + w0 * f0;
        return threshold * inner > -outer ? inner + outer : inner / (w1 + w2);
    }

    template <typename T>
    double Blend(const T* f, double threshold) const
    {
        return Blend(f[0], f[1], f[2], f[3], threshold);
    }

    /// The same for any `s`. Where the inner weights cancel, as at -1, at 2 and far away, the cubic value stands.
    double BlendAnywhere(const double* f, double threshold) const
    {
        return w1 + w2 != 0 ? Blend(f, threshold) : (w2 * f[2] + w1 * f[1]) + (w3 * f[3] + w0 * f[0]);
    }
};

/// An interpolation over the 4 x 4 samples around a point.
template <typename T>
class BicubicInterpolationBase : public BidimensionalInterpolation<T> {
protected:
    /// A sample up to one pixel before, or two past, the image. Columns are mirrored there and rows repeated.
    double Neighbour(int64 column, int64 row) const
    {
        const int64 width = this->Width(), height = this->Height();
        if (column < 0 || column >= width || row < 0 || row >= height) {
            if (this->IsBorderFillEnabled())
                return this->FillValue();
            column = std::max<int64>(std::min(column, 2 * width - 1 - column), 0);
            row = Clamp<int64>(row, 0, height - 1);
        }
        return this->Data()[row * width + column];
    }
};

/// A bicubic spline, rows first, that falls back to the two nearest samples where it would ring.
template <typename T>
class BicubicSplineInterpolation final : public BicubicInterpolationBase<T> {
public:
    /// `threshold` is kept in [0, 1]; the lower it is, the sooner the spline falls back.
    explicit BicubicSplineInterpolation(double threshold) : m_threshold(Clamp(threshold, 0.0, 1.0)) {}

    double ClampingThreshold() const { return m_threshold; }

    /// Beyond the borders the nearest piece of the spline is continued; a coordinate that is not finite gives NaN.
    double operator()(double x, double y) const override
    {
        const auto column = int64(Clamp<double>(x, 0, this->Width() - 1));
        const auto row = int64(Clamp<double>(y, 0, this->Height() - 1));
        const SplineWeights across(x - column), down(y - row);
        double rows[4];
        for (int i = 0; i < 4; ++i) {
            double samples[4];
            for (int j = 0; j < 4; ++j)
                samples[j] = this->Neighbour(column - 1 + j, row - 1 + i);
            rows[i] = across.BlendAnywhere(samples, m_threshold);
        }
        return down.BlendAnywhere(rows, m_threshold);
    }

private:
    double m_threshold;
};

} // namespace ovl
