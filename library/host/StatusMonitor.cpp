/*
 * Runs the progress monitors and the background thread that paces their reports. Initialize
 * announces a run, puts the monitor in the registry's linked list and makes sure that the
 * dispatcher is running. The dispatcher calls no callback; it sets a flag on the running monitors,
 * and the working thread finds the flag at its next step and reports through Update. The
 * registry's mutex guards the list and the dispatcher's life, while the flags and the count are
 * atomics because both threads touch them.
 */
#include "host/StatusMonitor.h"

#include "foundation/Exception.h"
#include "foundation/Mutex.h"
#include "foundation/Thread.h"

#include <algorithm>
#include <condition_variable>
#include <memory>

namespace ovl {
namespace {

/// Marks the registered monitors once in each refresh period, and ends when none of them is running.
class MonitorDispatcherThread : public Thread {
public:
    void Run() override;

    /// Ends the thread without waiting out its period.
    void Stop()
    {
        {
            // Set without this mutex, the flag could change between the dispatcher's test and its
            // sleep; the notification would be lost and Stop would wait out the period. The lock
            // is released before Wait, since the thread needs it to wake.
            const std::lock_guard lock(m_sleepMutex);
            m_stopping = true;
        }
        m_wakeUp.notify_one();
        Wait();
    }

private:
    std::mutex m_sleepMutex;
    std::condition_variable m_wakeUp;
    bool m_stopping = false;
};

} // namespace

/// The initialised monitors and their dispatcher. The list runs through the monitors, so nothing here allocates.
class MonitorRegistry {
public:
    static MonitorRegistry& Instance()
    {
        static NeverDestroyed<MonitorRegistry> registry;
        return *registry;
    }

    void Add(StatusMonitor& monitor)
    {
        const AutoLock lock(m_mutex);
        monitor.m_previous = nullptr;
        // New monitors go to the head of the list, so adding takes the same time however many
        // there are.
        monitor.m_next = std::exchange(m_first, &monitor);
        if (monitor.m_next != nullptr)
            monitor.m_next->m_previous = &monitor;
    }

    void Remove(StatusMonitor& monitor)
    {
        const AutoLock lock(m_mutex);
        (monitor.m_previous != nullptr ? monitor.m_previous->m_next : m_first) = monitor.m_next;
        if (monitor.m_next != nullptr)
            monitor.m_next->m_previous = monitor.m_previous;
    }

    /// One pass of the dispatcher, skipped when the lock is busy. False when the dispatcher is to end.
    bool MarkRunningMonitors()
    {
        // A skipped pass costs no more than a late mark, and returning true keeps the thread
        // going.
        if (!m_mutex.TryLock())
            return true;
        bool anyRunning = false;
        for (StatusMonitor* monitor = m_first; monitor != nullptr; monitor = monitor->m_next)
            if (!monitor->m_completed && !monitor->m_aborted) {
                anyRunning = true;
                // A monitor that has not advanced yet gets no mark.
                if (monitor->Count() != 0)
                    monitor->m_updateDue = true;
            }
        // Decided under the same lock as the pass. A run registered earlier was seen by it, and
        // one registered later finds this flag in StartDispatcher and restarts the thread.
        m_dispatcherLeaving = !anyRunning;
        m_mutex.Unlock();
        return anyRunning;
    }

    // The dispatcher never blocks on the lock, so these two may wait for it while they hold it.

    void StartDispatcher()
    {
        const AutoLock lock(m_mutex);
        // A missing dispatcher is created. One that has made its last pass is waited for, so that
        // the same object can start again. One still at work is left as it is, having yet to make
        // the pass that will see the new monitor.
        if (!m_dispatcher)
            m_dispatcher = std::make_unique<MonitorDispatcherThread>();
        else if (m_dispatcherLeaving)
            m_dispatcher->Wait();
        else if (m_dispatcher->IsActive())
            return;
        m_dispatcherLeaving = false;
        m_dispatcher->Start(ThreadPriority::MonitorDispatcher);
    }

    void StopDispatcher()
    {
        const AutoLock lock(m_mutex);
        if (m_dispatcher)
            m_dispatcher->Stop();
        // The thread's stop flag is never cleared, so the object is discarded and the next run
        // creates another.
        m_dispatcher.reset();
    }

private:
    Mutex m_mutex;
    StatusMonitor* m_first = nullptr;
    std::unique_ptr<MonitorDispatcherThread> m_dispatcher;
    bool m_dispatcherLeaving = false; // it has made its last pass, though the host may still call it active
};

// The first pass comes at once, before any sleep. The period is read again on each round, so a new
// refresh rate applies from the next sleep. The wait gives true when a stop is requested and false
// when the period runs out, which leads to another pass.
void MonitorDispatcherThread::Run()
{
    while (MonitorRegistry::Instance().MarkRunningMonitors()) {
        std::unique_lock lock(m_sleepMutex);
        const std::chrono::milliseconds period(StatusMonitor::RefreshRate());
        if (m_wakeUp.wait_for(lock, period, [this] { return m_stopping; }))
            return;
    }
}

void StatusMonitor::Assign(const StatusMonitor& other)
{
    // Without this test, self-assignment would clear m_initialized in Unregister and then find
    // nothing to register again.
    if (this == &other)
        return;
    // The monitor is out of the list while its fields change, so the dispatcher cannot mark a
    // half-copied state.
    Unregister();
    m_callback = other.m_callback;
    m_info = other.m_info;
    m_total = other.m_total;
    m_initializationDisabled = other.m_initializationDisabled;
    m_result = other.m_result;
    m_completed = other.m_completed.load();
    m_aborted = other.m_aborted.load();
    m_updateDue = other.m_updateDue.load();
    m_count = other.Count();
    if (other.m_initialized)
        Register();
}

void StatusMonitor::Initialize(const String& info, size_t total)
{
    if (!IsInitializationEnabled())
        return;
    Unregister();
    m_completed = m_aborted = m_updateDue = false;
    m_info = info;
    m_total = total;
    m_count = 0;
    try {
        Report(&StatusCallback::Initialized);
    } catch (...) {
        // Covers an exception from the callback itself, for which Report sets no flag. The failed
        // run stays unregistered and its later steps report nothing.
        m_aborted = true;
        throw;
    }
    // Registration comes first, so a dispatcher that is already running, or about to start, finds
    // this monitor in its pass.
    Register();
    MonitorRegistry::Instance().StartDispatcher();
}

void StatusMonitor::Update()
{
    // Cleared even when the run is over, so that a leftover mark does not bring each later step
    // back here.
    m_updateDue = false;
    if (m_completed || m_aborted)
        return;
    // With a total of 10, the tenth step sets this and reports Completed; an eleventh returns
    // above. A total of 0 matches no count once the run has advanced, so such a run gets Updated.
    m_completed = Count() == m_total;
    Report(m_completed ? &StatusCallback::Completed : &StatusCallback::Updated);
}

void StatusMonitor::Report(int (StatusCallback::*notice)(const StatusMonitor&) const)
{
    if (m_callback == nullptr)
        return;
    m_result = (m_callback->*notice)(*this);
    if (m_result != 0) {
        // Set before the throw, so that the dispatcher and later updates treat the run as over.
        m_aborted = true;
        throw ProcessAborted();
    }
}

void StatusMonitor::Register()
{
    m_initialized = true;
    MonitorRegistry::Instance().Add(*this);
}

void StatusMonitor::Unregister()
{
    // The exchange makes repeated calls harmless, so the destructor, Assign and Initialize can
    // call this in any state.
    if (std::exchange(m_initialized, false))
        MonitorRegistry::Instance().Remove(*this);
}

void StatusMonitor::SetRefreshRate(unsigned ms)
{
    // A request for 10 gives 25, and one for 5000 gives 999.
    s_msRefreshRate = std::clamp(ms, 25u, 999u);
}

void StatusMonitor::StopDispatcher()
{
    MonitorRegistry::Instance().StopDispatcher();
}

} // namespace ovl
