#pragma once

#include "foundation/Complex.h"
#include "transform/BidimensionalInterpolation.h"

#include <memory>

namespace ovl {

/// A way to interpolate: it makes a `BidimensionalInterpolation` for each sample type that it supports.
class PixelInterpolation {
public:
    template <typename T>
    using Owner = std::unique_ptr<BidimensionalInterpolation<T>>;

    virtual ~PixelInterpolation() = default;

    virtual String Description() const = 0;
    virtual bool IsThreadSafe() const { return true; }

    /// A new object, not yet initialised and independent of this one. The argument only selects the sample type; one
    /// that is not supported raises `NotImplemented`.
    virtual Owner<float> NewInterpolation(const float*) const;
    virtual Owner<double> NewInterpolation(const double*) const;
    virtual Owner<fcomplex> NewInterpolation(const fcomplex*) const;
    virtual Owner<dcomplex> NewInterpolation(const dcomplex*) const;
    virtual Owner<uint8> NewInterpolation(const uint8*) const;
    virtual Owner<uint16> NewInterpolation(const uint16*) const;
    virtual Owner<uint32> NewInterpolation(const uint32*) const;

    /// Owns an interpolation, which may be null, and keeps it initialised on one channel of pixel type `P`.
    template <typename P>
    class Interpolator {
    public:
        using sample = typename P::sample;

        Interpolator(Owner<sample> interpolation, const sample* data, int width, int height)
            : m_interpolation(std::move(interpolation))
        {
            if (m_interpolation)
                m_interpolation->Initialize(data, width, height);
        }

        virtual ~Interpolator()
        {
            if (m_interpolation)
                m_interpolation->Clear();
        }

        const BidimensionalInterpolation<sample>* Get() const { return m_interpolation.get(); }

    private:
        Owner<sample> m_interpolation;
    };
};

/// Makes a `BicubicSplineInterpolation` for every real sample type.
class BicubicSplinePixelInterpolation : public PixelInterpolation {
public:
    explicit BicubicSplinePixelInterpolation(float clampingThreshold = 0.3f) : m_threshold(clampingThreshold) {}

    String Description() const override;

    using PixelInterpolation::NewInterpolation;
    Owner<float> NewInterpolation(const float*) const override;
    Owner<double> NewInterpolation(const double*) const override;
    Owner<uint8> NewInterpolation(const uint8*) const override;
    Owner<uint16> NewInterpolation(const uint16*) const override;
    Owner<uint32> NewInterpolation(const uint32*) const override;

private:
    float m_threshold;
};

/// The library's bicubic interpolation of choice.
class BicubicPixelInterpolation : public BicubicSplinePixelInterpolation {
public:
    using BicubicSplinePixelInterpolation::BicubicSplinePixelInterpolation;
};

} // namespace ovl
