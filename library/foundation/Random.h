#pragma once

#include "foundation/Types.h"

#include <optional>

namespace ovl {

/// A seed that is never 0 and differs at every call, from any thread. The sequence starts from the system's random
/// device or, with a warning on standard output, from the clock.
uint64 RandomSeed64();

/// SFMT-19937, the SIMD-oriented Fast Mersenne Twister.
class FastMersenneTwister {
public:
    explicit FastMersenneTwister(uint32 seed);

    uint32 operator()()
    {
        if (m_index == wordCount)
            Regenerate();
        return m_words[m_index++];
    }

private:
    static constexpr int wordCount = 624;

    void Regenerate();

    alignas(16) uint32 m_words[wordCount];
    int m_index = wordCount;
};

/// Uniform, normal and Poisson deviates, in a sequence that the seed fixes. Each thread needs a generator of its own.
class RandomNumberGenerator {
public:
    /// A `ymax` that is not positive means 1, and a `seed` of 0 is replaced by one from `RandomSeed64`.
    explicit RandomNumberGenerator(double ymax = 1, uint32 seed = 0);
    virtual ~RandomNumberGenerator() = default;

    uint32 Rand32() { return m_generator(); }

    /// In [0, ymax].
    double Uniform() { return Rand32() * m_scale; }

    double Normal(double mean = 0, double sigma = 1);

    /// 0 for a mean that is not positive. Raises `Error` if the mean is not finite or the deviate is no `int`.
    int Poisson(double mean);

private:
    /// What `Poisson` keeps for a run of calls with one mean.
    struct PoissonConstants {
        explicit PoissonConstants(double mean);

        double mean;
        double threshold = 0;                 ///< For a small mean.
        double width = 0, logMean = 0, g = 0; ///< For a large one.
    };

    FastMersenneTwister m_generator;
    double m_scale;
    std::optional<double> m_nextNormal; ///< The polar method makes two at a time.
    PoissonConstants m_poisson{0};
};

} // namespace ovl
