#pragma once

#include "image/AbstractImage.h"

#include <concepts>

namespace ovl {

class BandWorker;

/// The share of one worker: the rows from `begin` up to, but without, `end`.
struct RowBand {
    int index; ///< From 0, top to bottom.
    int begin, end;
    BandWorker* worker = nullptr; ///< Null when nobody watches the work.

    /// Band `index` of `bands`. All have `rows / bands` rows, and the last takes the remainder too.
    static RowBand Of(int rows, int bands, int index)
    {
        const int each = rows / bands;
        return {index, index * each, index + 1 < bands ? (index + 1) * each : rows};
    }

    /// Reports `units` more of the run's total as done; call it after each row. False when the run has been aborted
    /// and the work should return. It is cheap and never blocks.
    [[nodiscard]] bool Advance(size_t units) const;
};

/// A borrowed reference to anything that can be called with a `const RowBand&`, by several threads at once.
class RowWork {
public:
    template <std::invocable<const RowBand&> F>
    RowWork(const F& work)
        : m_work(&work), m_call([](const void* work, const RowBand& band) { (*static_cast<const F*>(work))(band); })
    {
    }

    void operator()(const RowBand& band) const { m_call(m_work, band); }

private:
    const void* m_work;
    void (*m_call)(const void*, const RowBand&);
};

/// Divides the rows [0, rows) into `bands` bands, at least one, and does the work of each in a thread of its own.
/// The caller waits and advances `status`, which it has initialised, by `total` in all.
///
/// What a band needs for itself is a local variable of the work; what it leaves behind goes into element `band.index`
/// of an array of the caller. Make shared pixels unique before the call.
///
///     SplitRows(height, image.NumberOfThreadsForRows(), image.Status(), image.NumberOfPixels(),
///               [&](const RowBand& band) {
///                   for (int y = band.begin; y < band.end; ++y) {
///                       ...
///                       if (!band.Advance(width))
///                           return;
///                   }
///               });
///
/// Throws `ProcessAborted` when the user aborts, or else what the work threw; `status` is then as before the call.
/// No thread outlives the call.
void SplitRows(int rows, int bands, StatusMonitor& status, size_t total, RowWork work);

/// When the threads of an unwatched run are given a processor each.
enum class Affinity { FromRootThread, Always };

/// The same without progress or abort. A single band runs in the calling thread.
void SplitRows(int rows, int bands, RowWork work, Affinity affinity = Affinity::FromRootThread);

/// Such a run for workers that the caller has made, and reads when they have ended.
void RunUnwatched(const IndirectArray<Thread>& workers, Affinity affinity = Affinity::FromRootThread);

} // namespace ovl
