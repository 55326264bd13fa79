#pragma once

#include "transform/ImageTransformation.h"
#include "transform/KernelFilter.h"

namespace ovl {

/// Convolves the selection of an image with a kernel and divides by the kernel's weight.
///
/// Columns are reflected about the first and last selected one. Rows are read beyond the selection, mirrored above the
/// image and repeated below it. A kernel that spans more than the image zeroes the selection, and an empty one raises
/// `Error`. After an abort, each row is either convolved or as it was.
///
/// A kernel with a negative coefficient is high-pass: its results are truncated to [0, 1] unless raw or rescaled output
/// is asked for. On an integer image it works on a floating-point copy of the selection, so the edges of the selection
/// count as those of the image, and an abort changes nothing.
class Convolution : public InterlacedTransformation, public ThresholdedTransformation, public ThreadOptions {
public:
    /// Keeps a clone of `filter`.
    explicit Convolution(const KernelFilter& filter);

    /// Raises `Error` when there is no filter.
    void ValidateFilter() const;
    const KernelFilter& Filter() const { return *m_filter; }

    /// The sum of the coefficients, or 1 when that is zero as far as single precision can tell.
    double Weight() const { return m_weight; }
    bool IsHighPass() const { return m_highPass; }

    /// Raw high-pass results are left as computed. This holds over rescaling.
    bool IsRawHighPassEnabled() const { return m_rawHighPass; }
    void EnableRawHighPass(bool enable = true) { m_rawHighPass = enable; }

    /// Rescaled high-pass results are brought into [0, 1] by `Normalize`.
    bool IsHighPassRescalingEnabled() const { return m_rescaleHighPass; }
    void EnableHighPassRescaling(bool enable = true) { m_rescaleHighPass = enable; }

    using ImageTransformation::Apply;
    void Apply(Image& image) const override;
    void Apply(DImage& image) const override;
    void Apply(UInt8Image& image) const override;
    void Apply(UInt16Image& image) const override;
    void Apply(UInt32Image& image) const override;

private:
    std::unique_ptr<const KernelFilter> m_filter;
    double m_weight = 0;
    bool m_highPass = false;
    bool m_rawHighPass = false;
    bool m_rescaleHighPass = false;
};

} // namespace ovl
