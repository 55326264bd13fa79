#pragma once

#include "Support.h"

namespace ovl::bench {

/// The yardstick of resampling speed: a plain scalar bicubic loop that shifts `source` by a fraction of a pixel into
/// newly allocated pixels, on as many threads as the session allows.
void PlainBicubicPass(const DImage& source);

/// Times `operation` in turn with a plain pass over `source`; `prepare` runs before it and is not timed. The counter
/// `passes` is the ratio of their best times. Register with `OVL_BENCHMARK`.
template <typename Operation, typename Prepare = void (*)()>
void MeasureBesidePlainBicubic(
    benchmark::State& state, const DImage& source, Operation operation, Prepare prepare = [] {})
{
    double bestPlain = INFINITY, best = INFINITY;
    for (auto _ : state) {
        bestPlain = std::min(bestPlain, Seconds([&] { PlainBicubicPass(source); }));
        prepare();
        const double seconds = Seconds(operation);
        best = std::min(best, seconds);
        state.SetIterationTime(seconds);
    }
    state.counters["passes"] = best / bestPlain;
    state.counters["best_ms"] = 1000 * best;
    state.counters["plain_ms"] = 1000 * bestPlain;
}

} // namespace ovl::bench
