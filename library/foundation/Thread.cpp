/*
 * Runs threads through the host's API and carries their failures back. Start resets the object's
 * state and asks the host to run the thread; RunThread then enters on the new thread, pins it to a
 * processor if wanted and calls Run. An exception is stored in the object, and RethrowFailure
 * throws it again for the caller. Its answer is final only once the thread has ended, so wait
 * first, and keep the object alive until then.
 */
#include "foundation/Thread.h"

#include "host/API.h"
#include "host/APIError.h"
#include "host/Console.h"
#include "host/GlobalSettings.h"

#include <algorithm>
#include <atomic>
#include <ctime>
#include <sched.h>

namespace ovl {
namespace {

constexpr int maximumProcessors = 1024;
// A cpu_set_t holds CPU_SETSIZE bits, so the range checks below protect it only while both numbers
// agree.
static_assert(maximumProcessors == CPU_SETSIZE);

bool IsAffinityEnabled()
{
    // Read once per process; a later change of the setting has no effect.
    static const bool s_enableAffinity = OrvalisSettings::GlobalFlag("Process/EnableThreadCPUAffinity");
    return s_enableAffinity;
}

int NumberOfProcessors()
{
    static std::atomic<int> numberOfProcessors = 0;
    // Zero means not read yet, so the setting is asked for again until it gives another value.
    // Threads that meet here may both read it, which does no more than store it twice.
    if (numberOfProcessors == 0)
        numberOfProcessors = OrvalisSettings::GlobalInteger("System/NumberOfProcessors");
    return numberOfProcessors;
}

} // namespace

class ThreadDispatcher {
public:
    static void RunThread(void* data)
    {
        Thread& thread = *static_cast<Thread*>(data);
        // Cleared before anything can throw, so a mark that is still set means that the host never
        // got here.
        thread.m_awaitsHost = false;
        try {
            // A failure to pin the thread is ignored, and Run goes ahead on whatever processor it
            // gets.
            if (IsAffinityEnabled() && thread.m_processor >= 0)
                thread.SetAffinity(thread.m_processor);
            thread.Run();
        } catch (...) {
            thread.m_failure = std::current_exception();
            if (!thread.m_failure)
                throw; // the system is cancelling the thread, and ends the process if that is stopped
        }
    }
};

void Sleep(unsigned ms)
{
    // 2500 ms becomes 2 s and 500,000,000 ns; the remainder keeps tv_nsec below the one second
    // that nanosleep allows.
    const timespec duration = {.tv_sec = ms / 1000, .tv_nsec = ms % 1000 * 1'000'000L};
    nanosleep(&duration, nullptr);
}

Thread::Thread() : UIObject(OVL_CHECKED(Thread, CreateThread, ModuleHandle(), this, 0))
{
    API->Thread.SetThreadExecRoutine(Handle(), ThreadDispatcher::RunThread);
    IsAffinityEnabled(); // read here, so that no worker has to
}

void* Thread::CloneHandle() const
{
    throw Error("Cannot clone a Thread handle");
}

void Thread::Start(ThreadPriority::value_type priority, int processor)
{
    // Any negative number becomes -1, which means no pinning. The fields are set before
    // StartThread, because the new thread may use them at once.
    m_processor = std::clamp(processor, -1, maximumProcessors - 1);
    m_failure = nullptr;
    m_awaitsHost = true;
    API->Thread.StartThread(Handle(), priority);
}

bool Thread::IsActive() const
{
    return API->Thread.IsThreadActive(Handle());
}

void Thread::Wait()
{
    Wait(abi::waitForever);
}

bool Thread::Wait(unsigned ms)
{
    return API->Thread.WaitThread(Handle(), ms);
}

void Thread::Kill()
{
    API->Thread.KillThread(Handle());
}

void Thread::RethrowFailure() const
{
    // A stored exception comes first. Without one, a mark still set by Start is reported as a
    // refused start.
    if (m_failure)
        std::rethrow_exception(m_failure);
    if (m_awaitsHost)
        ThrowHostRefusal("StartThread");
}

ThreadPriority::value_type Thread::Priority() const
{
    return ThreadPriority::value_type(API->Thread.GetThreadPriority(Handle()));
}

void Thread::SetPriority(ThreadPriority::value_type priority)
{
    API->Thread.SetThreadPriority(Handle(), priority);
}

uint32 Thread::Status() const
{
    return API->Thread.GetThreadStatus(Handle());
}

void Thread::SetStatus(uint32 status)
{
    API->Thread.SetThreadStatus(Handle(), status);
}

bool Thread::TryGetStatus(uint32& status) const
{
    return API->Thread.GetThreadStatusEx(Handle(), &status, /*noWait=*/true);
}

// Also false when the status could not be read without waiting, so a caller that polls has to ask
// again.
bool Thread::TryIsAborted() const
{
    uint32 status = 0;
    return TryGetStatus(status) && (status & abortRequest);
}

String Thread::ConsoleOutputText() const
{
    return OVL_HOST_TEXT(String, Thread, GetThreadConsoleOutputText, Handle());
}

void Thread::ClearConsoleOutputText()
{
    API->Thread.ClearThreadConsoleOutputText(Handle());
}

void Thread::FlushConsoleOutputText()
{
    // On other threads the text is kept, not lost.
    if (!IsRootThread())
        return;
    const String text = "<end><cbr>" + ConsoleOutputText();
    Console().Write(text);
    ClearConsoleOutputText();
}

Array<int> Thread::Affinity() const
{
    Array<int> processors;
    cpu_set_t set;
    // Process id 0 stands for the calling thread, so the answer is about the thread that makes
    // this call. If the query fails, the array is empty.
    if (sched_getaffinity(0, sizeof set, &set) == 0)
        for (int processor = 0; processor < maximumProcessors; ++processor)
            if (CPU_ISSET(processor, &set))
                processors.Add(processor);
    return processors;
}

bool Thread::SetAffinity(const Array<int>& processors)
{
    if (!IsActive())
        return false;
    cpu_set_t set;
    CPU_ZERO(&set);
    for (const int processor : processors) {
        // One number out of range refuses the whole list before anything is changed.
        if (processor < 0 || processor >= maximumProcessors)
            return false;
        CPU_SET(processor, &set);
    }
    // This too acts on the calling thread, as RunThread does from inside the worker.
    return sched_setaffinity(0, sizeof set, &set) == 0;
}

bool Thread::SetAffinity(int processor)
{
    return SetAffinity(Array<int>(size_t(1), processor));
}

bool Thread::IsRootThread()
{
    return API->Thread.GetCurrentThread() == nullptr;
}

int Thread::NumberOfThreads(size_t count, size_t minimumPerThread)
{
    const int processors = NumberOfProcessors();
    // At least one processor is also what std::clamp needs below, as its upper limit must not be
    // less than 1.
    if (processors < 1 || count <= minimumPerThread ||
        !OrvalisSettings::GlobalFlag("Process/EnableParallelProcessing") ||
        !OrvalisSettings::GlobalFlag("Process/EnableParallelModuleProcessing"))
        return 1;
    const size_t allowed = std::clamp(OrvalisSettings::GlobalInteger("Process/MaxProcessors"), 1, processors);
    // The least work per thread; the 1 prevents a division by zero when there are fewer items than
    // threads and no minimum. For 1000 items, a minimum of 300 and 8 allowed threads it is 300,
    // which gives 3 threads.
    const size_t share = std::max({count / allowed, minimumPerThread, size_t(1)});
    // The cap matters when the share was rounded down: 15 items for 8 threads have a share of 1,
    // which would give 15.
    return int(std::min(count / share, allowed));
}

} // namespace ovl
