#pragma once

#include "linear/Vector.h"

namespace ovl {

/// Sample counts over levels spread evenly from 0 to 1.
class Histogram {
public:
    /// `resolution` levels, at least 1, and no counts yet.
    explicit Histogram(int resolution = 65536) : m_resolution(std::max(resolution, 1)) {}

    /// One level for each count.
    explicit Histogram(const UI64Vector& counts)
        : m_counts(counts), m_resolution(std::max(counts.Length(), 1)),
          m_peakLevel(int(std::max_element(counts.Begin(), counts.End()) - counts.Begin()))
    {
    }

    /// One count for each level, or none at all.
    const UI64Vector& Counts() const { return m_counts; }
    int Resolution() const { return m_resolution; }

    /// The lowest of the levels with the largest count.
    int PeakLevel() const { return m_peakLevel; }

private:
    UI64Vector m_counts;
    int m_resolution;
    int m_peakLevel = 0;
};

} // namespace ovl
