#pragma once

#include "foundation/Types.h"

#include <atomic>
#include <pthread.h>

namespace ovl {

/// A lock that spins briefly before it blocks; not recursive. The system mutex alone decides ownership, and the flag
/// is a hint. A failing system call is reported on the standard error stream and otherwise ignored.
class Mutex {
public:
    Mutex() { PThreadInitMutex(); }
    virtual ~Mutex() { PThreadDestroyMutex(); }

    Mutex(const Mutex&) = delete;
    Mutex& operator=(const Mutex&) = delete;

    void Lock()
    {
        bool flagged = TakeFlag();
        for (int spins = 0; !flagged && spins < spinCount; ++spins)
            flagged = TakeFlag();
        Succeeded("pthread_mutex_lock", pthread_mutex_lock(&m_mutex));
        if (!flagged)
            m_flag = 1;
    }

    /// Whether the mutex was free and is now the caller's. Never spins and never blocks.
    bool TryLock();

    void Unlock()
    {
        m_flag = 0;
        PThreadUnlockMutex();
    }

private:
    static constexpr int spinCount = 512;

    bool TakeFlag()
    {
        uint32 free = 0;
        return m_flag == 0 && m_flag.compare_exchange_strong(free, 1);
    }

    bool PThreadInitMutex() { return Succeeded("pthread_mutex_init", pthread_mutex_init(&m_mutex, nullptr)); }
    bool PThreadDestroyMutex() { return Succeeded("pthread_mutex_destroy", pthread_mutex_destroy(&m_mutex)); }
    bool PThreadUnlockMutex() { return Succeeded("pthread_mutex_unlock", pthread_mutex_unlock(&m_mutex)); }

    static bool Succeeded(const char* call, int error)
    {
        if (error != 0)
            ReportFailure(call, error);
        return error == 0;
    }

    [[gnu::cold]] static void ReportFailure(const char* call, int error);

    std::atomic<uint32> m_flag = 0;
    pthread_mutex_t m_mutex;
};

/// Holds a mutex for a scope. `Lock` while it holds the mutex, and `Unlock` while it does not, do nothing.
class AutoLock {
public:
    explicit AutoLock(Mutex& mutex) : m_mutex(mutex) { m_mutex.Lock(); }
    ~AutoLock() { Unlock(); }

    AutoLock(const AutoLock&) = delete;
    AutoLock& operator=(const AutoLock&) = delete;

    void Lock()
    {
        if (!m_held.exchange(true))
            m_mutex.Lock();
    }

    void Unlock()
    {
        if (m_held.exchange(false))
            m_mutex.Unlock();
    }

private:
    Mutex& m_mutex;
    std::atomic<bool> m_held = true;
};

} // namespace ovl
