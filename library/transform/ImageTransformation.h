#pragma once

#include "image/GenericImage.h"

namespace ovl {

/// An operation that changes an image in place and reports to the image's status monitor, through which the user may
/// abort it with `ProcessAborted`.
class ImageTransformation {
public:
    virtual ~ImageTransformation() = default;

    /// For a pixel type that the transformation lacks, raises `NotImplemented` and leaves the image alone.
    virtual void Apply(Image& image) const;
    virtual void Apply(DImage& image) const;
    virtual void Apply(ComplexImage& image) const;
    virtual void Apply(DComplexImage& image) const;
    virtual void Apply(UInt8Image& image) const;
    virtual void Apply(UInt16Image& image) const;
    virtual void Apply(UInt32Image& image) const;
};

/// For the pixel type lists: defines `Class::Apply` for pixel type `P` as `engine(image, *this)`.
// clang-format off
#define OVL_DEFINE_APPLY(P, Class, engine) void Class::Apply(GenericImage<P>& image) const { engine(image, *this); }
// clang-format on

/// A transformation whose kernel may be spread out.
class InterlacedTransformation : public virtual ImageTransformation {
public:
    /// Pixels from one tap of the kernel to the next; at least 1.
    int InterlacingDistance() const { return m_distance; }
    void SetInterlacingDistance(int distance) { m_distance = std::max(distance, 1); }

private:
    int m_distance = 1;
};

/// A transformation that damps small changes.
class ThresholdedTransformation : public virtual ImageTransformation {
public:
    /// Fractions of the sample range. A change that darkens a sample by less than the low threshold, or brightens it
    /// by less than the high one, is scaled down in proportion to its size. 0 turns a threshold off.
    double LowThreshold() const { return m_low; }
    double HighThreshold() const { return m_high; }
    void SetLowThreshold(double threshold) { m_low = threshold; }
    void SetHighThreshold(double threshold) { m_high = threshold; }

private:
    double m_low = 0;
    double m_high = 0;
};

/// How many threads a transformation may use. Results never depend on it.
class ThreadOptions {
public:
    bool IsParallelProcessingEnabled() const { return m_parallel; }
    void EnableParallelProcessing(bool enable = true) { m_parallel = enable; }

    /// Kept in [1, 1023].
    int MaxProcessors() const { return m_maxProcessors; }
    void SetMaxProcessors(int limit) { m_maxProcessors = Clamp(limit, 1, AbstractImage::maxProcessorLimit); }

    /// The threads that these options and the host's settings allow for `items`, at least `itemsPerThread` to each.
    int NumberOfThreads(size_t items, size_t itemsPerThread = 1) const;

private:
    bool m_parallel = true;
    int m_maxProcessors = AbstractImage::maxProcessorLimit;
};

} // namespace ovl
