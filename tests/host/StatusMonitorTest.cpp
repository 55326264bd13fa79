/*
 * Checks how a monitor counts steps and notifies its callback, how a dispatcher thread marks
 * running monitors for refresh, and how the standard status turns the notices into console text. A
 * run goes from Initialize through steps to completion or abort. A mark set by the dispatcher
 * makes a later step report an update, so tests that need exact logs keep the dispatcher from
 * starting and call Update themselves. The last tests cover abort requests in the root thread and
 * in workers.
 */
#include "host/APIError.h"
#include "host/StandardStatus.h"
#include "standin/Threads.h"
#include "support/HostTest.h"
#include "support/Worker.h"

namespace ovl {
namespace {

/// Notes each notice as a letter and the count.
struct Log : StatusCallback {
    int Initialized(const StatusMonitor& monitor) const override { return Note('I', monitor); }
    int Updated(const StatusMonitor& monitor) const override { return Note('U', monitor); }
    int Completed(const StatusMonitor& monitor) const override { return Note('C', monitor); }
    void InfoUpdated(const StatusMonitor&) const override {}

    // A count of 4 on update is logged as "U4 ". The callbacks are const, hence the mutable text.
    int Note(char notice, const StatusMonitor& monitor) const
    {
        text += notice + std::to_string(monitor.Count()) + ' ';
        return answer;
    }

    mutable std::string text;
    // Zero lets the run go on. Any test that sets another value expects an abort with that value
    // as the result code.
    int answer = 0;
};

/// Waits for ten seconds at most.
bool Eventually(const std::function<bool()>& condition)
{
    // The condition is tested before each sleep, so one that already holds costs no time. It may
    // have side effects, as in IsRefreshed, where each try is also a step.
    for (int tries = 0; tries < 10'000; ++tries, Sleep(1))
        if (condition())
            return true;
    return false;
}

class Monitors : public HostTest {
protected:
    Monitors()
    {
        // The rate is static and outlives a fixture, so it is set anew for each test. At 25, the
        // lowest value that is kept, the waits stay short.
        StatusMonitor::SetRefreshRate(25);
        monitor.SetCallback(&log);
    }

    /// Leaves the monitors without marks, so that only the last step and `Update` report.
    void WithoutDispatcher()
    {
        host.api.Thread.StartThread = [](auto...) {};
    }

    bool IsRefreshed(StatusMonitor& running)
    {
        log.text.clear();
        // Only a step can bring out the update, so each try makes one. The monitor should have a
        // total of 0, because a run that completes on the way would log 'C' first.
        return Eventually([&] { return ++running, log.text.starts_with('U'); });
    }

    standin::Threads& threads = host.Get<standin::Threads>();
    // Declared before the monitor so that it is destroyed after it, since the monitor holds its
    // address.
    Log log;
    StatusMonitor monitor;
};

TEST_F(Monitors, CompletionIsReportedOnce)
{
    WithoutDispatcher();
    monitor.Initialize("", 10);
    // The tenth step reports C10. The eleventh still raises the count, but neither it nor Update
    // reports anything more.
    for (int step = 0; step < 11; ++step)
        ++monitor;
    monitor.Update();
    EXPECT_EQ(monitor.Count(), 11u);

    monitor.Initialize("", 10);
    monitor += 4;
    monitor.Update();
    // 4 + 15 passes the total of 10, yet the completion notice shows 10 and not 19.
    monitor += 15;
    EXPECT_TRUE(monitor.IsCompleted());

    // A total of 0 means an open end: 15 steps complete nothing, and Update reports U15.
    monitor.Initialize("", 0);
    monitor += 15;
    monitor.Update();
    EXPECT_EQ(log.text, "I0 C10 I0 U4 C10 I0 U15 ");
}

TEST_F(Monitors, ARefusalAbortsTheRunAndSilencesIt)
{
    WithoutDispatcher();
    monitor.Initialize("", 2);
    // Set after the start, so that I0 is accepted and the update is the first notice to be
    // refused.
    log.answer = 3;
    EXPECT_THROW(monitor.Update(), ProcessAborted);
    // These steps would reach the total of 2, but an aborted run sends no completion notice.
    monitor += 2;
    EXPECT_EQ(log.text, "I0 U0 ");
    EXPECT_EQ(monitor.ResultCode(), 3);

    EXPECT_THROW(monitor.Initialize("", 2), ProcessAborted);
    EXPECT_TRUE(monitor.IsAborted() && !monitor.IsInitialized());
}

TEST_F(Monitors, ACopyTakesTheWholeStateAndResetClearsIt)
{
    monitor.Initialize("outer", 10);
    monitor += 4;
    // The copy takes over this setting too, so its Initialize("inner", 99) is ignored and the
    // outer run's 10 and 4 remain.
    monitor.DisableInitialization();
    StatusMonitor copy = monitor;
    copy.Assign(copy);
    copy.Initialize("inner", 99);
    EXPECT_THAT(std::tuple(copy.Info(), copy.Total(), copy.Count(), copy.Callback(), copy.IsInitialized()),
                testing::FieldsAre("outer", 10, 4, &log, true));

    // Reset also drops the callback and allows initialization again.
    copy.Reset();
    EXPECT_THAT(std::tuple(copy.Info(), copy.Total(), copy.Count(), copy.Callback(), copy.IsInitialized()),
                testing::FieldsAre("", 0, 0, nullptr, false));
    EXPECT_TRUE(copy.IsInitializationEnabled());
}

TEST_F(Monitors, TheDispatcherMarksRunningMonitorsAndEndsAfterTheLast)
{
    monitor.Initialize("", 0);
    // This spans more than two refresh periods of 25 ms, enough for a mark to appear if a run
    // without steps could get one.
    Sleep(60);
    ++monitor;
    EXPECT_EQ(log.text, "I0 ") << "marked before its first step";

    // The middle copy is made between two others and destroyed first. Both neighbours must still
    // be reached by the dispatcher afterwards.
    auto middle = std::make_unique<StatusMonitor>(monitor);
    StatusMonitor copy = monitor;
    middle.reset();
    EXPECT_TRUE(IsRefreshed(monitor));
    EXPECT_TRUE(IsRefreshed(copy));

    // One run is reset and the other completes, which leaves nothing to refresh, so the thread has
    // to end by itself.
    monitor.Reset();
    copy.Initialize("", 1);
    ++copy;
    EXPECT_TRUE(Eventually([&] { return threads.Running() == 0; }));
    copy.Initialize("", 0);
    EXPECT_TRUE(IsRefreshed(copy));
    // The second start reuses the thread object, so the host is asked to create one only once.
    EXPECT_EQ(host.api.Thread.CreateThread.Calls(), 1);
}

TEST_F(Monitors, ARunThatStartsWhileTheDispatcherIsLeavingIsStillRefreshed)
{
    // The host's thread lingers, still active, after the dispatcher has returned.
    static abi::ThreadRoutine routine;
    // The routine passed to the host is a plain function pointer and cannot capture, so it shares
    // its data through statics.
    static std::atomic<bool> leaving;
    // The initializer saves the former body before the assignment replaces it, and the new body
    // passes a wrapped routine on to it.
    host.api.Thread.SetThreadExecRoutine = [set = host.api.Thread.SetThreadExecRoutine.body](auto thread, auto run) {
        routine = run;
        set(thread, [](void* data) {
            routine(data);
            leaving = true;
            Sleep(100);
        });
    };
    monitor.Initialize("", 1);
    ++monitor;
    ASSERT_TRUE(Eventually([] { return leaving.exchange(false); }));

    // The thread still counts as active for about 100 ms here. A start that relied on that alone
    // would leave this run without a dispatcher.
    monitor.Initialize("", 0);
    EXPECT_TRUE(IsRefreshed(monitor));
}

TEST_F(Monitors, ThreadsShareOneDispatcherThatUnloadingStops)
{
    const auto work = [] {
        StatusMonitor own;
        for (int run = 0; run < 300; ++run) {
            own.Initialize("", 1);
            // The temporary copy completes its own run and is destroyed at once, so monitors come
            // and go on two threads while the dispatcher may be at work.
            ++StatusMonitor(own);
            ++own;
        }
    };
    Worker worker(work);
    worker.Start();
    work();
    worker.Wait();
    // An open run keeps the dispatcher alive, and since the worker has ended, it is the one thread
    // left to count.
    monitor.Initialize("", 0);
    EXPECT_EQ(threads.Running(), 1);

    // The run is still open, so the thread must end because of the unloading and not for lack of
    // work.
    Stop();
    EXPECT_EQ(threads.Running(), 0);
    Start();
}

TEST_F(Monitors, ADispatcherThatCannotBeMadeOrStartedIsTriedAgain)
{
    host.api.Thread.CreateThread.Refuse();
    EXPECT_THROW(monitor.Initialize("", 0), APIFunctionError);
    host.api.Thread.StartThread.Refuse();
    // A refused start of the thread does not raise, unlike a refused creation. The next Initialize
    // has to try again, or the refresh below never comes.
    monitor.Initialize("", 0);
    monitor.Initialize("", 0);
    EXPECT_TRUE(IsRefreshed(monitor));
}

TEST_F(Monitors, TheRefreshRateIsLimited)
{
    // Values are limited to 25 through 999: 0 becomes 25, 26 stays, 1000 becomes 999.
    for (const auto& [asked, kept] : {std::pair(0u, 25u), {26, 26}, {1000, 999}}) {
        StatusMonitor::SetRefreshRate(asked);
        EXPECT_EQ(StatusMonitor::RefreshRate(), kept);
    }
}

class ProgressLine : public Monitors {
protected:
    // The base constructor has already set the log as callback, and this replaces it.
    ProgressLine() { monitor.SetCallback(&status); }

    StandardStatus status;
};

TEST_F(ProgressLine, RewritesThePercentageWhenItChanges)
{
    WithoutDispatcher();
    monitor.Initialize("Work", 8);
    // With 8 steps, 1 gives 12.5 and 3 gives 37.5, shown as 12% and 38%, so halves go to the even
    // number. The first update rewrites 0% once, and the last one, with no change, writes nothing.
    for (const size_t steps : {0, 1, 2, 0}) {
        monitor += steps;
        monitor.Update();
    }
    // A change of the info redraws the line from its beginning with 0%, even though the count is
    // 3.
    status.InfoUpdated(monitor);
    monitor += 5;
    EXPECT_EQ(hostConsole.Text(), "<end><cbr>Work:   0%<end>\b\b\b\b  0%<end>\b\b\b\b 12%<end>\b\b\b\b 38%"
                                  "<end><bol><clreol>Work:   0%<end>\b\b\b\bdone<end>\n");
}

TEST_F(ProgressLine, ALateRequestLetsTheRunCompleteAndRefusesTheNext)
{
    monitor.Initialize("Work", 1);
    // The request comes after the start, and the single step completes the run. It therefore ends
    // without an exception but with a bare line end in place of "done".
    hostConsole.RequestAbort();
    ++monitor;
    EXPECT_THROW(monitor.Initialize("Next", 1), ProcessAborted);
    EXPECT_EQ(hostConsole.Text(), "<end><cbr>Work:   0%<end>\n");
    EXPECT_EQ(host.api.Global.Abort.Calls(), 2);
}

TEST_F(ProgressLine, ARefusedWriteAbortsTheStart)
{
    host.api.Global.WriteConsole.Refuse();
    // The error of the failed write reaches the caller as it is, not turned into ProcessAborted.
    EXPECT_THROW(monitor.Initialize("Work", 1), APIFunctionError);
    EXPECT_TRUE(monitor.IsAborted());
}

TEST_F(ProgressLine, AWorkerShowsNoPercentagesAndObeysOnlyAStatusWordThatItCanRead)
{
    Worker worker([] {
        StandardStatus status;
        StatusMonitor monitor;
        monitor.SetCallback(&status);
        monitor.Initialize("Work", 1);
        ++monitor;
    });
    // A request on the console concerns the root thread, so the worker's first run completes
    // regardless.
    hostConsole.RequestAbort();
    worker.Complete();
    worker.SetStatus(Thread::abortRequest);
    EXPECT_THROW(worker.Complete(), ProcessAborted);
    // The word asks for an abort, but the call returns false, so the word must be ignored. The
    // expected text holds the first and third runs, as the second wrote nothing.
    host.api.Thread.GetThreadStatusEx = [](auto, uint32* word, auto) { return *word = Thread::abortRequest, false; };
    worker.Complete();
    EXPECT_EQ(worker.ConsoleOutputText(), "<end><cbr>Work: <end>done\n<end><cbr>Work: <end>done\n");
}

TEST_F(ProgressLine, AnAbortReachesTheRootAndItsWorker)
{
    std::atomic<bool> running = false;
    Worker worker([&] {
        StandardStatus status;
        StatusMonitor monitor;
        monitor.SetCallback(&status);
        monitor.Initialize("Working", 0);
        // With a total of 0 this loop has no end of its own, so only an abort gets the worker out.
        for (running = true;; Sleep(1))
            ++monitor;
    });
    monitor.Initialize("Waiting", 1'000'000);
    worker.Start();
    hostConsole.AbortAtPoll(2);

    // Adding the flag counts nothing until the worker is in its loop, then one step per wait. The
    // total of 1'000'000 keeps the run from completing before the abort comes.
    EXPECT_THROW(while (!worker.Wait(1)) monitor += running, ProcessAborted);
    worker.SetStatus(Thread::abortRequest);
    worker.Wait();

    // The worker's exception is kept in its own thread and raised again here.
    EXPECT_THROW(worker.RethrowFailure(), ProcessAborted);
    EXPECT_EQ(hostConsole.Text(), "<end><cbr>Waiting:   0%<end>\b\b\b\b  0%");
    EXPECT_EQ(worker.ConsoleOutputText(), "<end><cbr>Working: <end>*\n");
}

} // namespace
} // namespace ovl
