#pragma once

#include "transform/KernelFilter.h"

namespace ovl {

/// An elliptical Gaussian with a peak of 1; empty until `Initialize` or `Resize`.
/// Without any deviation across the first axis it is a line, and without any at all a single point.
class GaussianFilter : public KernelFilter {
public:
    /// Takes the parameters, each kept in its range, and the size that holds the Gaussian down to `epsilon`.
    /// A size that cannot be represented raises `Error` and changes nothing.
    void Initialize(float sigma, float epsilon, float rho, float theta);

    /// Computes every coefficient anew for the present size.
    void Rebuild();

    std::unique_ptr<KernelFilter> Clone() const override;

    /// The middle row as both row and column when the Gaussian is circular; the tolerance is not used.
    SeparableFilter AsSeparableFilter(float tolerance) const override;
    bool IsSeparable() const override { return m_rho == 1; }

    /// Also sets sigma so that the Gaussian falls to epsilon at the new edge.
    void Resize(int size) override;

    /// The standard deviation along the first axis, in pixels.
    float Sigma() const { return m_sigma; }
    /// The deviation along the second axis as a fraction of sigma, in [0, 1].
    float Rho() const { return m_rho; }
    /// The angle of the first axis in radians, in [0, pi].
    float Theta() const { return m_theta; }
    /// The fraction of the peak at which the kernel is cut.
    float Epsilon() const { return m_epsilon; }

private:
    float m_sigma = 2;
    float m_rho = 1;
    float m_theta = 0;
    float m_epsilon = 0.01f;
};

} // namespace ovl
