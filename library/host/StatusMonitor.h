#pragma once

#include "foundation/String.h"

#include <atomic>

namespace ovl {

class StatusMonitor;

/// Receives the progress of a monitor, in the thread that advances it. A result other than 0 aborts the run.
class StatusCallback {
public:
    virtual ~StatusCallback() = default;

    virtual int Initialized(const StatusMonitor& monitor) const = 0;
    virtual int Updated(const StatusMonitor& monitor) const = 0;
    virtual int Completed(const StatusMonitor& monitor) const = 0;
    virtual void InfoUpdated(const StatusMonitor& monitor) const = 0;
};

/// Counts the steps of a long operation. It reports to its callback at the last step, and at the first step after each
/// mark of the dispatcher thread, which comes once in a refresh period; other steps call nothing.
///
/// One thread at a time uses a monitor. Whatever reports raises `ProcessAborted` when the callback asks for it.
class StatusMonitor {
public:
    StatusMonitor() = default;
    StatusMonitor(const StatusMonitor& other) { Assign(other); }
    virtual ~StatusMonitor() { Unregister(); }

    StatusMonitor& operator=(const StatusMonitor& other)
    {
        Assign(other);
        return *this;
    }

    /// Takes the other's whole state. The copy of a running monitor runs too, and reports to the same callback.
    void Assign(const StatusMonitor& other);

    /// Returns to the state of a new monitor, without a callback.
    void Reset() { Assign(StatusMonitor()); }

    /// Starts a run of `total` steps, 0 standing for an unknown number. Does nothing while initialisation is disabled.
    void Initialize(const String& info, size_t total);

    /// May pass the total; completion is reported once.
    void operator++() { AdvanceTo(Count() + 1); }

    /// Stops at the total.
    void operator+=(size_t n)
    {
        const size_t count = Count() + n;
        AdvanceTo(m_total != 0 && count > m_total ? m_total : count);
    }

    /// Reports now, unless the run is over.
    void Update();

    // Disabling nests. It makes inner operations advance the run in progress instead of starting their own.
    bool IsInitializationEnabled() const { return m_initializationDisabled <= 0; }
    void DisableInitialization() { ++m_initializationDisabled; }
    void EnableInitialization() { --m_initializationDisabled; }

    /// Not owned; null for none. Set it while no run is in progress.
    StatusCallback* Callback() const { return m_callback; }
    void SetCallback(StatusCallback* callback) { m_callback = callback; }

    /// The callback's last answer.
    int ResultCode() const { return m_result; }

    const String& Info() const { return m_info; }
    size_t Total() const { return m_total; }
    size_t Count() const { return m_count.load(std::memory_order_relaxed); }
    bool IsInitialized() const { return m_initialized; }
    bool IsCompleted() const { return m_completed; }
    bool IsAborted() const { return m_aborted; }

    /// The refresh period of all monitors in milliseconds: 250 at first, and kept within 25..999.
    static unsigned RefreshRate() { return s_msRefreshRate; }
    static void SetRefreshRate(unsigned ms);

    /// Ends the dispatcher thread and waits for it, as unloading must. The next run starts a new one.
    static void StopDispatcher();

private:
    friend class MonitorRegistry;

    void AdvanceTo(size_t count)
    {
        m_count.store(count, std::memory_order_relaxed);
        if (count == m_total || m_updateDue.load(std::memory_order_relaxed)) [[unlikely]]
            Update();
    }

    void Report(int (StatusCallback::*notice)(const StatusMonitor&) const);

    // A monitor is in the dispatcher's registry exactly while it is marked initialised.
    void Register();
    void Unregister();

    StatusCallback* m_callback = nullptr;
    String m_info;
    size_t m_total = 0;
    int m_initializationDisabled = 0;
    int m_result = 0;
    bool m_initialized = false;

    // Shared with the dispatcher.
    std::atomic<bool> m_completed = false, m_aborted = false, m_updateDue = false;
    std::atomic<size_t> m_count = 0;
    StatusMonitor *m_previous = nullptr, *m_next = nullptr; // under the registry's lock

    static inline std::atomic<unsigned> s_msRefreshRate = 250;
};

} // namespace ovl
