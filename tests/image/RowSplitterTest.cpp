/*
 * Exercises the splitting of rows into bands that run in threads: how many threads an image gets,
 * where the bands end, how progress reaches the monitor, and how failures come back to the caller.
 * The fixture serves as the callback of its own monitor, and a test changes what an update does by
 * replacing onUpdate before the run.
 */
#include "image/RowSplitter.h"
#include "foundation/Thread.h"
#include "host/APIError.h"
#include "support/HostTest.h"
#include "support/Images.h"

namespace ovl {
namespace {

using testing::ElementsAre;
using testing::Pair;

class RowSplitterTest : public HostTest, private StatusCallback {
protected:
    RowSplitterTest()
    {
        // The rate is static, so it outlasts the test; the destructor sets 250 for those that
        // follow.
        StatusMonitor::SetRefreshRate(25);
        status.SetCallback(this);
    }

    ~RowSplitterTest() override { StatusMonitor::SetRefreshRate(250); }

    StatusMonitor status;
    std::function<int(const StatusMonitor&)> onUpdate = [](auto&) { return 0; };

private:
    int Initialized(const StatusMonitor&) const override { return 0; }
    int Updated(const StatusMonitor& monitor) const override { return onUpdate(monitor); }
    int Completed(const StatusMonitor&) const override { return 0; }
    void InfoUpdated(const StatusMonitor&) const override {}
};

TEST_F(RowSplitterTest, EachThreadGetsEnoughSamples)
{
    Image image(100, 35);
    EXPECT_EQ(image.NumberOfThreadsForRows(), 3);
    EXPECT_EQ(image.NumberOfThreadsForRows(4, 2048), 4);
    EXPECT_EQ(image.NumberOfThreadsForRows(4, 2048, 2), 2);
    image.SetMaxProcessors(2);
    EXPECT_EQ(image.NumberOfThreadsForRows(), 2);
    // Switching parallel processing off outweighs the explicit limit of 4, and an empty image
    // still gets 1 thread, not 0.
    image.EnableParallelProcessing(false);
    EXPECT_EQ(image.NumberOfThreadsForRows(4, 2048, 4), 1);
    EXPECT_EQ(Image().NumberOfThreadsForRows(), 1);
}

TEST_F(RowSplitterTest, TheLastBandTakesTheRemainderAndTheMonitorGetsTheTotal)
{
    // 11 rows in 3 bands make 3 each, and the last takes 5. Each band writes only its own slot, so
    // no lock is needed.
    std::vector<std::pair<int, int>> bands(3);
    status.Initialize("Two runs", 2000);
    SplitRows(11, 3, status, 1000, [&](const RowBand& band) { bands[band.index] = {band.begin, band.end}; });
    EXPECT_THAT(bands, ElementsAre(Pair(0, 3), Pair(3, 6), Pair(6, 11)));
    // The work never calls Advance; the run's total is credited when it ends.
    EXPECT_EQ(status.Count(), 1000);
}

TEST_F(RowSplitterTest, OnlyASingleUnwatchedBandRunsInTheCallingThread)
{
    std::atomic<int> inCaller = 0, inWorkers = 0;
    const auto work = [&](const RowBand&) { ++(host.IsRootThread() ? inCaller : inWorkers); };
    SplitRows(1, 4, work);
    SplitRows(8, 4, work);
    // A watched run uses a worker even for one band, which makes 4 + 1 = 5.
    SplitRows(8, 1, status, 8, work);
    EXPECT_EQ(inCaller, 1);
    EXPECT_EQ(inWorkers, 5);
}

TEST_F(RowSplitterTest, ProgressReachesTheMonitorWhileTheWorkersRun)
{
    for (const size_t total : {size_t(1) << 40, size_t(0)}) {
        std::atomic<size_t> seen = 0;
        onUpdate = [&](const StatusMonitor& monitor) {
            seen = monitor.Count();
            return 0;
        };
        // Twice the total keeps this run from completing the monitor. At 65536 a step, 2^40 takes
        // over 16 million steps, so an update comes long before the work could count to the end.
        status.Initialize("Work", 2 * total);
        SplitRows(2, 2, status, total, [&](const RowBand& band) {
            while (seen == 0 && band.Advance(65536))
                Sleep(1);
        });
        // A run of unknown size ticks once for each wait.
        EXPECT_EQ(seen % 65536 == 0, total != 0);
        EXPECT_TRUE(total == 0 || status.Count() == total);
    }
}

TEST_F(RowSplitterTest, AnyExceptionOfTheMonitorAbortsAllWorkers)
{
    std::atomic<int> stopped = 0;
    const auto endless = [&](const RowBand& band) {
        while (band.Advance(30000))
            Sleep(1);
        ++stopped;
    };
    onUpdate = [](auto&) -> int { throw std::bad_alloc(); };
    status.Initialize("Work", size_t(1) << 40);
    // The monitor's bad_alloc does not come through: Advance returns false to the workers, and the
    // caller gets ProcessAborted.
    EXPECT_THROW(SplitRows(3, 3, status, status.Total(), endless), ProcessAborted);
    EXPECT_EQ(stopped, 3);
    EXPECT_EQ(status.Count(), 0);
}

TEST_F(RowSplitterTest, AWorkersFailureIsRethrownWhenAllHaveEnded)
{
    std::atomic<int> finished = 0;
    const auto work = [&](const RowBand& band) {
        if (band.index == 0)
            throw std::bad_alloc();
        Sleep(10);
        ++finished;
    };
    status.Initialize("Work", 3);
    EXPECT_THROW(SplitRows(3, 3, status, 3, work), std::bad_alloc);
    // Both other bands sleep before they count, so 2 proves that the caller waited for them;
    // otherwise they could use locals that are gone.
    EXPECT_EQ(finished, 2);
    EXPECT_FALSE(status.IsCompleted());
    EXPECT_THROW(SplitRows(3, 3, work), std::bad_alloc);
    EXPECT_EQ(finished, 4);
}

TEST_F(RowSplitterTest, TheCallerKeepsItsWorkersUnlessTheRunFails)
{
    struct Worker : Thread {
        int runs = 0;
        void Run() override
        {
            if (++runs == 2)
                throw std::bad_alloc();
        }
    };
    ReferenceArray<Worker> workers;
    workers.Add(new Worker);
    AbstractImage::ThreadData data(status, 0);
    AbstractImage::RunThreads(workers, data, true);
    ASSERT_EQ(workers.Length(), 1);
    EXPECT_EQ(workers[0].runs, 1);
    EXPECT_THROW(AbstractImage::RunThreads(workers, data, true), std::bad_alloc);
    // A failed run empties the array, so the caller must not use its workers afterwards.
    EXPECT_TRUE(workers.IsEmpty());
}

TEST_F(RowSplitterTest, AThreadThatTheHostRefusesFailsTheRun)
{
    const auto work = [](const RowBand&) {};
    // Creating and starting are separate calls to the host, and a refusal of either must reach the
    // caller.
    host.api.Thread.CreateThread.Refuse(2);
    EXPECT_THROW(SplitRows(3, 3, status, 3, work), APIFunctionError);
    host.api.Thread.StartThread.Refuse(2);
    EXPECT_THROW(SplitRows(3, 3, status, 3, work), APIFunctionError);
}

} // namespace
} // namespace ovl
