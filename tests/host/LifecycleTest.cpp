#include "foundation/Exception.h"
#include "foundation/Thread.h"
#include "host/StandardStatus.h"
#include "support/HostTest.h"

namespace ovl {
namespace {

/// Counts on its own monitor until it is asked to stop.
struct EndlessWorker : Thread {
    void Run() override
    {
        StandardStatus status;
        StatusMonitor monitor;
        monitor.SetCallback(&status);
        monitor.Initialize("Working", 0);
        for (running = true;; Sleep(1))
            ++monitor;
    }

    std::atomic<bool> running = false;
};

using Lifecycle = HostTest;

TEST_F(Lifecycle, AnAbortReachesTheRootAndItsWorkerAndLeavesNothingBehind)
{
    StatusMonitor::SetRefreshRate(25);
    StandardStatus status;
    StatusMonitor monitor;
    monitor.SetCallback(&status);
    monitor.Initialize("Waiting", 1'000'000);
    EndlessWorker worker;
    worker.Start();
    hostConsole.AbortAtPoll(2);

    EXPECT_THROW(while (!worker.Wait(1)) monitor += worker.running, ProcessAborted);
    worker.SetStatus(Thread::abortRequest);
    worker.Wait();
    worker.FlushConsoleOutputText();

    EXPECT_THROW(worker.RethrowFailure(), ProcessAborted);
    EXPECT_EQ(hostConsole.Text(), "<end><cbr>Waiting:   0%<end>\b\b\b\b  0%<end><cbr><end><cbr>Working: <end>*\n");
}

} // namespace
} // namespace ovl
