#pragma once

#include "transform/Histogram.h"
#include "transform/ImageTransformation.h"

namespace ovl {

/// A tone curve of three stages: clipping of shadows and highlights, a midtones transfer function and an expansion of
/// the range. The stages of a chain of further curves may follow. Several threads may use one object at once.
class HistogramTransformation : public ImageTransformation, public ThreadOptions {
public:
    /// As by the setters. The defaults are the identity.
    explicit HistogramTransformation(double midtones = 0.5, double shadows = 0, double highlights = 1,
                                     double lowRange = 0, double highRange = 1);

    /// The value that becomes 0.5; kept in [0, 1], with NaN as 0.
    double MidtonesBalance() const { return m_midtones; }
    void SetMidtonesBalance(double midtones);

    /// The values that become 0 and 1; kept in [0, 1], with NaN as 0, and put in order.
    double ShadowsClipping() const { return m_shadows; }
    double HighlightsClipping() const { return m_highlights; }
    void SetClipping(double shadows, double highlights);

    /// The range that is squeezed into [0, 1]; it always includes [0, 1].
    double LowRange() const { return m_lowRange; }
    double HighRange() const { return m_highRange; }
    void SetRange(double low, double high);

    /// The curves that follow this one, in order. Their own chains are not applied.
    const Array<HistogramTransformation>& Chain() const { return m_chain; }
    void SetChain(const Array<HistogramTransformation>& chain) { m_chain = chain; }

    /// Works out from the parameters which stages are active. The setters call it.
    void UpdateFlags();

    /// Whether this curve and all in its chain, at any depth, have the parameters of the identity.
    bool IsIdentityTransformationSet() const;

    /// The three stages of this curve alone, without the chain.
    void Transform(double& x) const;

    /// Transforms values that are expressed in, and first limited to, the range between `x0` and `x1`.
    void Apply(double* values, size_t count, double x0, double x1) const;
    void Apply(float* values, size_t count, float x0, float x1) const;

    /// Makes `destination`, at its own resolution, the histogram of the transformed image. It may be `source`.
    void Apply(Histogram& destination, const Histogram& source) const;

    /// Transforms the selection. An abort keeps the samples done so far.
    using ImageTransformation::Apply;
    void Apply(Image& image) const override;
    void Apply(DImage& image) const override;
    void Apply(UInt8Image& image) const override;
    void Apply(UInt16Image& image) const override;
    void Apply(UInt32Image& image) const override;

    /// Fill a table of 2^8, 2^16, 2^20 or 2^24 entries that spans the inputs from 0 to 1. Null is ignored.
    void Make8BitLUT(uint8* table) const;
    void Make16BitLUT(uint8* table) const;
    void Make16BitLUT(uint16* table) const;
    void Make20BitLUT(uint8* table) const;
    void Make20BitLUT(uint16* table) const;
    void Make24BitLUT(uint8* table) const;
    void Make24BitLUT(uint16* table) const;

private:
    double m_midtones = 0.5;
    double m_shadows = 0, m_highlights = 1;
    double m_lowRange = 0, m_highRange = 1;
    bool m_hasClipping = false, m_hasMidtones = false, m_hasRange = false;
    Array<HistogramTransformation> m_chain;
};

} // namespace ovl
