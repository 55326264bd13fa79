/*
 * Fills a square kernel with samples of a Gaussian that may be narrowed along one axis and turned.
 * `Initialize` derives the size from sigma and epsilon, `Resize` derives sigma from the size, and
 * both end in `Rebuild`, which computes the coefficients from the stored parameters.
 */
#include "transform/GaussianFilter.h"

#include "foundation/Exception.h"
#include "foundation/Math.h"

#include <cfloat>

namespace ovl {
namespace {

/// How many deviations from its peak a Gaussian has fallen to `epsilon`.
float Reach(float epsilon)
{
    // Solves exp(-r * r / 2) = epsilon for r; 0.01 gives about 3.03.
    return std::sqrt(-2 * std::log(epsilon));
}

} // namespace

void GaussianFilter::Initialize(float sigma, float epsilon, float rho, float theta)
{
    const double reach = Round(sigma * Reach(std::abs(epsilon)));
    // Sigma 2 and epsilon 0.01 reach 6 pixels, so the size is 13. An epsilon of 0 (infinite reach)
    // or above 1 (NaN) ends up at 3.
    const double size = std::isfinite(reach) && reach >= 1 ? 2 * reach + 1 : 3;
    if (!FitsInt(size))
        throw Error("GaussianFilter: The kernel size is out of range");

    KernelFilter::Resize(int(size));
    m_sigma = sigma;
    m_epsilon = std::abs(epsilon);
    m_rho = Clamp(rho, 0.0f, 1.0f);
    m_theta = Clamp(theta, 0.0f, std::numbers::pi_v<float>);
    Rebuild();
}

void GaussianFilter::Resize(int size)
{
    KernelFilter::Resize(size);
    m_sigma = IsEmpty() ? 0 : float(Size() / 2) / Reach(m_epsilon);
    Rebuild();
}

void GaussianFilter::Rebuild()
{
    if (IsEmpty())
        return;

    const double sigmaX = m_sigma, sigmaY = m_rho * sigmaX;
    const double a = 1 / (2 * sigmaX * sigmaX), b = 1 / (2 * sigmaY * sigmaY);
    const bool upright = m_theta == 0 || m_rho == 1;
    const double angle = upright ? 0 : m_theta, s = std::sin(angle), c = std::cos(angle);
    const double A = a * c * c + b * s * s, B = (b - a) * c * s, C = a * s * s + b * c * c;

    const auto value = [=](double i, double j) -> double {
        // A zero deviation makes b infinite and can turn A, B and C into NaN, so b is tested
        // before they are used.
        if (std::isfinite(b))
            return std::exp(-(A * (j * j) + 2 * B * i * j + C * (i * i)));
        if (!std::isfinite(a))
            return i == 0 && j == 0;
        // A line. Points count as on it as far as the angle's single precision can tell.
        const double along = j * c - i * s, across = j * s + i * c;
        return std::abs(across) <= FLT_EPSILON * std::hypot(i, j) ? std::exp(-a * along * along) : 0;
    };

    KernelFilter& kernel = *this;
    const int half = Size() / 2;
    // An upright kernel mirrors the quadrant where i and j are at most 0. The ascending order
    // matters: (1, -2) copies (-1, -2), which must be filled by then.
    for (int i = -half; i <= half; ++i)
        for (int j = -half; j <= half; ++j)
            kernel[half + i][half + j] =
                upright && (i > 0 || j > 0) ? kernel[half - std::abs(i)][half - std::abs(j)] : float(value(i, j));
}

std::unique_ptr<KernelFilter> GaussianFilter::Clone() const
{
    return std::make_unique<GaussianFilter>(*this);
}

SeparableFilter GaussianFilter::AsSeparableFilter(float) const
{
    if (IsEmpty() || m_rho != 1)
        return SeparableFilter();
    // A circular Gaussian is the product of its middle row and column, and needs no scaling
    // because the centre is 1.
    const FVector middle((*this)[Size() / 2], Size());
    return SeparableFilter(middle, middle);
}

} // namespace ovl
