/*
 * Checks worker threads against a simulated host, and the mutex on its own. A worker runs a
 * function; Complete starts it, waits for it and raises its failure in the calling thread, so a
 * test can expect the exception there. The host's global settings decide how many threads are
 * advised and whether a worker may be pinned to a processor. The mutex tests use standard threads
 * and need no host.
 */
#include "foundation/Mutex.h"
#include "host/APIError.h"
#include "host/MetaModule.h"
#include "support/HostTest.h"
#include "support/Worker.h"

#include <latch>

namespace ovl {
namespace {

using Threads = HostTest;

TEST_F(Threads, AWorkerIsActiveUntilItObeysTheAbortRequest)
{
    Worker worker([&] {
        EXPECT_FALSE(Thread::IsRootThread());
        while (!worker.TryIsAborted())
            Sleep(1);
    });
    EXPECT_FALSE(worker.IsActive());
    worker.Start();
    EXPECT_TRUE(Thread::IsRootThread() && worker.IsActive());
    EXPECT_EQ(worker.Priority(), 6);
    // All bits except the highest are set, and the worker must go on, so the wait of 20 ms runs
    // out. The highest bit alone, set below, is the abort request.
    worker.SetStatus(0x7FFFFFFF);
    EXPECT_FALSE(worker.Wait(20));

    worker.SetStatus(0x80000000);
    worker.Wait();
    EXPECT_TRUE(!worker.IsActive() && worker.Wait(0));
}

TEST_F(Threads, AFailureIsKeptForTheOwnerUntilTheNextStart)
{
    // The counter lives in the function object and survives from one start to the next: the first
    // run throws, the later ones return.
    Worker worker([runs = 0]() mutable {
        if (++runs == 1)
            throw 42;
    });
    EXPECT_THROW(worker.Complete(), int);
    EXPECT_NO_THROW(worker.Complete());
    EXPECT_EQ(worker.ConsoleOutputText(), "");

    host.api.Thread.StartThread.Refuse();
    EXPECT_THROW(worker.Complete(), APIFunctionError);
    host.api.Thread.CreateThread.Refuse();
    EXPECT_THROW(Thread(), APIFunctionError);
}

TEST_F(Threads, ProcessEventsOnlyPollsForAnAbortInAWorker)
{
    // ProcessEvents itself is the worker's function. It is called from three places, yet only the
    // root thread's call reaches the host, hence the count of 1 at the end.
    Worker worker(MetaModule::ProcessEvents);
    MetaModule::ProcessEvents();
    worker.Complete();
    // The request is made before the start and must still be pending when the worker polls for it.
    worker.SetStatus(Thread::abortRequest);
    EXPECT_THROW(worker.Complete(), ProcessAborted);
    EXPECT_EQ(host.api.Global.ProcessEvents.Calls(), 1);
}

TEST_F(Threads, AWorkerIsPinnedWhenTheHostEnablesIt)
{
    globals.Set("Process/EnableThreadCPUAffinity", true);
    const Array<int> all = Thread::Null().Affinity();
    const int last = all[all.Length() - 1];
    Array<int> seen;
    Worker worker([&] {
        // Processor numbers that fit a cpu_set_t run from 0 to 1023, so -1 and 1024 lie just
        // outside. An empty set is refused too, and the refusals leave the pinning unchanged.
        EXPECT_FALSE(worker.SetAffinity(-1) || worker.SetAffinity(1024) || worker.SetAffinity(Array<int>()));
        seen = worker.Affinity();
    });
    EXPECT_FALSE(worker.SetAffinity(last)) << "it is not running";

    worker.Complete(last);
    EXPECT_TRUE(std::ranges::equal(seen, std::array{last}));
    // A negative processor number means no pinning, so the worker again sees the full set.
    worker.Complete(-7);
    EXPECT_TRUE(std::ranges::equal(seen, all));
}

TEST_F(Threads, AWorkerIsNotPinnedOtherwise)
{
    const Array<int> all = Thread::Null().Affinity();
    Worker([&] { EXPECT_EQ(Thread::Null().Affinity().Length(), all.Length()); }).Complete(all[0]);
}

TEST_F(Threads, TheirNumberFollowsTheWorkAndTheHostsSettings)
{
    // Even a host that reports no processors must yield one thread, or the work would never be
    // done.
    globals.Set("System/NumberOfProcessors", 0);
    EXPECT_EQ(Thread::NumberOfThreads(100), 1);
    globals.Set("System/NumberOfProcessors", 8);

    // The result is the count divided by the minimum per thread, rounded down, then limited by the
    // maximum and the 8 processors but at least 1: 10 items with a minimum of 4 give 2 threads, 11
    // with a minimum of 10 give 1. A minimum of 0 acts as 1, and the largest count must not
    // overflow.
    const struct {
        int maximum;
        size_t count, minimumPerThread;
        int expected;
    } cases[] = {{8, 100, 1, 8},  {8, 3, 1, 3},    {8, 10, 4, 2},    {8, 1000, 200, 5},
                 {8, 10, 10, 1},  {8, 11, 10, 1},  {8, 3, 0, 3},     {8, 0, 0, 1},
                 {4, 1000, 1, 4}, {0, 1000, 1, 1}, {99, 1000, 1, 8}, {8, ~size_t(0), 1, 8}};
    for (const auto& [maximum, count, minimumPerThread, expected] : cases) {
        UseThreads(maximum);
        EXPECT_EQ(Thread::NumberOfThreads(count, minimumPerThread), expected) << count << ", " << minimumPerThread;
    }

    for (const char* flag : {"Process/EnableParallelProcessing", "Process/EnableParallelModuleProcessing"}) {
        // Either flag alone must force one thread, so the first is switched on again before the
        // second is tested.
        globals.Set(flag, false);
        EXPECT_EQ(Thread::NumberOfThreads(100), 1) << flag;
        globals.Set(flag, true);
    }
}

TEST(Mutex, ExcludesHoweverItIsTaken)
{
    constexpr int rounds = 20'000;
    Mutex mutex;
    int total = 0;
    // The latch releases the four threads together, so that they really compete for the mutex.
    std::latch ready(4);
    const auto work = [&](bool trying) {
        ready.arrive_and_wait();
        for (int round = 0; round < rounds; ++round) {
            if (trying)
                while (!mutex.TryLock())
                    std::this_thread::yield();
            else
                mutex.Lock();
            ++total;
            mutex.Unlock();
        }
    };
    {
        // Two threads spin on TryLock while two block in Lock. The closing brace joins them before
        // the total is read; that is a plain int, so an increment made without exclusion could be
        // lost and the sum fall short of 80000.
        const std::jthread a(work, true), b(work, true), c(work, false), d(work, false);
    }
    EXPECT_EQ(total, 4 * rounds);
}

TEST(Mutex, AnAutoLockKnowsWhetherItHolds)
{
    Mutex mutex;
    {
        AutoLock lock(mutex);
        // The constructor has already locked the mutex; a second Lock on the same object must do
        // nothing, or the thread would wait for itself.
        lock.Lock();
        EXPECT_FALSE(mutex.TryLock());
        lock.Unlock();
        // The test now holds the mutex itself while the AutoLock is still alive, so a destructor
        // that unlocked regardless would release it.
        ASSERT_TRUE(mutex.TryLock());
    }
    EXPECT_FALSE(mutex.TryLock()) << "the destructor released what it did not hold";
    mutex.Unlock();
}

} // namespace
} // namespace ovl
