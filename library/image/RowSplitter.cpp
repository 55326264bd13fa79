/*
 * Runs work on bands of image rows in several threads, with or without progress. In a watched run
 * each worker gathers the units it has done and adds them to a shared counter under a mutex, while
 * the calling thread waits in slices and passes the counter's growth on to the status monitor. If
 * the monitor throws, the stack unwinds through `Crew`, which asks the workers to abort and joins
 * them before their data goes away. An unwatched run starts the workers, waits, and rethrows a
 * failure.
 */
#include "image/RowSplitter.h"

#include "foundation/Exception.h"
#include "foundation/Thread.h"

namespace ovl {
namespace {

using ThreadData = AbstractImage::ThreadData;
using Workers = IndirectArray<Thread>;

/// Holds a mutex if it was free.
class TriedLock {
public:
    explicit TriedLock(Mutex& mutex) : m_mutex(mutex.TryLock() ? &mutex : nullptr) {}
    explicit operator bool() const { return m_mutex != nullptr; }

private:
    struct Unlock {
        void operator()(Mutex* mutex) const { mutex->Unlock(); }
    };
    std::unique_ptr<Mutex, Unlock> m_mutex;
};

/// The workers of a run. Unless they are seen to finish, they are aborted and joined.
class Crew {
public:
    explicit Crew(const Workers& workers) : m_workers(workers) {}

    ~Crew()
    {
        // Ask everyone before waiting for anyone, so that the workers wind down side by side.
        for (size_t i = 0; i < m_started; ++i)
            m_workers[i]->SetStatus(Thread::abortRequest);
        for (size_t i = 0; i < m_started; ++i)
            m_workers[i]->Wait();
    }

    void Start(bool pin)
    {
        // The count rises after a successful start, so if a start throws, the destructor joins
        // just the threads that run.
        for (; m_started < m_workers.Length(); ++m_started)
            m_workers[m_started]->Start(ThreadPriority::WorkerDefault, pin ? int(m_started) : -1);
    }

    /// Call it when all have ended.
    void Finish()
    {
        // Cleared first: a rethrown failure must not make the destructor abort and join workers
        // that have ended.
        m_started = 0;
        for (const Thread* worker : m_workers)
            worker->RethrowFailure();
    }

private:
    const Workers& m_workers;
    size_t m_started = 0;
};

} // namespace

class BandWorker : public Thread {
public:
    /// Without `data` the work is not watched.
    BandWorker(ThreadData* data, const RowBand& band, RowWork work) : m_data(data), m_band(band), m_work(work)
    {
        if (data != nullptr)
            m_band.worker = this;
    }

    void Run() override { m_work(m_band); }

    bool Advance(size_t units)
    {
        m_unchecked += units;
        if (m_unchecked < s_unitsPerCheck)
            return true;
        if (TryIsAborted())
            return false;
        // With rows of 1000 units the 66th call gets here with 66000. If the mutex is busy, they
        // stay in `m_unreported` for the next check.
        m_unreported += std::exchange(m_unchecked, 0);
        if (m_data->total != 0)
            if (const TriedLock lock{m_data->mutex})
                m_data->count += std::exchange(m_unreported, 0);
        return true;
    }

private:
    static constexpr size_t s_unitsPerCheck = 65536;

    ThreadData* m_data;
    RowBand m_band;
    RowWork m_work;
    size_t m_unchecked = 0, m_unreported = 0;
};

namespace {

// 0 rows still make one band, which is empty, and 3 rows for 8 bands make 3; `RowBand::Of` divides
// by the result.
int LimitBands(int rows, int bands)
{
    return std::max(std::min(bands, rows), 1);
}

ReferenceArray<BandWorker> MakeWorkers(int rows, int bands, ThreadData* data, RowWork work)
{
    ReferenceArray<BandWorker> workers;
    for (int i = 0; i < bands; ++i)
        workers.Add(new BandWorker(data, RowBand::Of(rows, bands, i), work));
    return workers;
}

} // namespace

void AbstractImage::RunWatched(const Workers& threads, ThreadData& data, bool useAffinity)
{
    if (threads.IsEmpty())
        return;
    Crew crew(threads);
    crew.Start(useAffinity && threads.Length() > 1 && Thread::IsRootThread());

    const unsigned period = StatusMonitor::RefreshRate(), slice = period / 2 + period / 8;
    const auto haveAllEnded = [&] {
        for (Thread* worker : threads)
            if (!worker->Wait(slice))
                return false;
        return true;
    };
    size_t forwarded = 0;
    while (!haveAllEnded())
        if (const TriedLock lock{data.mutex})
            try {
                // The count is cumulative: from 66000 forwarded to 132000 counted, the status
                // moves by 66000.
                if (data.total != 0)
                    data.status += data.count - std::exchange(forwarded, data.count);
                else
                    ++data.status;
            } catch (...) {
                throw ProcessAborted();
            }

    crew.Finish();
    // Workers may end with unreported units, which are made up here; the minimum keeps the
    // unsigned difference from wrapping.
    if (data.total != 0)
        data.status += data.total - std::min(forwarded, data.total);
}

bool RowBand::Advance(size_t units) const
{
    return worker == nullptr || worker->Advance(units);
}

void SplitRows(int rows, int bands, StatusMonitor& status, size_t total, RowWork work)
{
    ThreadData data(status, total);
    auto workers = MakeWorkers(rows, LimitBands(rows, bands), &data, work);
    AbstractImage::RunThreads(workers, data, true);
    status = data.status;
}

void SplitRows(int rows, int bands, RowWork work, Affinity affinity)
{
    bands = LimitBands(rows, bands);
    if (bands == 1)
        return work(RowBand::Of(rows, 1, 0));
    auto workers = MakeWorkers(rows, bands, nullptr, work);
    RunUnwatched(PointersTo(workers), affinity);
}

void RunUnwatched(const Workers& workers, Affinity affinity)
{
    if (workers.Length() == 1)
        return workers[0]->Run();
    Crew crew(workers);
    crew.Start(affinity == Affinity::Always || Thread::IsRootThread());
    for (Thread* worker : workers)
        worker->Wait();
    crew.Finish();
}

} // namespace ovl
