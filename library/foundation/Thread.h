#pragma once

#include "foundation/Array.h"
#include "host/UIObject.h"

#include <exception>

namespace ovl {

namespace ThreadPriority {
/// The host's priority codes; any other code is passed on unchanged.
enum value_type : int32 { MonitorDispatcher = 2, WorkerDefault = 6 };
} // namespace ThreadPriority

/// Suspends the calling thread. An interrupted sleep is not resumed.
void Sleep(unsigned ms);

/// A host thread; a worker overrides `Run`. One controlling thread constructs it, starts it, and waits for it before
/// destroying it. A thread that has ended can be started again.
class Thread : public UIObject {
public:
    /// The bit of the status word that asks the thread to stop.
    static constexpr uint32 abortRequest = 0x80000000;

    /// Creates the host thread, idle.
    Thread();

    /// Takes over an existing handle, which may be null, without a host call.
    explicit Thread(void* handle) : UIObject(handle) {}
    explicit Thread(AdoptHandle handle) : UIObject(handle) {}

    // The host knows a thread by its address.
    Thread(const Thread&) = delete;
    Thread& operator=(const Thread&) = delete;

    static Thread& Null() { return NullObject<Thread>(); }

    void SetUnique() override {}
    void* CloneHandle() const override;

    /// The work, run in the new thread. An exception ends it silently and is kept for `RethrowFailure`.
    virtual void Run() {}

    /// The thread pins itself to `processor` (-1 for none, at most 1023) when the host's settings enable affinity.
    void Start(ThreadPriority::value_type priority = ThreadPriority::WorkerDefault, int processor = -1);
    bool IsActive() const;
    void Wait();

    /// Whether the thread has ended within `ms` milliseconds.
    bool Wait(unsigned ms);
    void Kill();

    /// For a thread that has ended: raises what left its `Run`, or `APIFunctionError` when the host never ran it.
    void RethrowFailure() const;

    ThreadPriority::value_type Priority() const;
    void SetPriority(ThreadPriority::value_type priority);

    uint32 Status() const;
    void SetStatus(uint32 status);

    /// Reads the status word without waiting; false when the host cannot give it at the moment.
    bool TryGetStatus(uint32& status) const;

    /// Cheap enough to poll from `Run`. A word that cannot be read counts as no request.
    bool TryIsAborted() const;

    /// What the thread has written to its `Console`.
    String ConsoleOutputText() const;
    void ClearConsoleOutputText();

    /// Moves the thread's text to the main console. Does nothing outside the root thread.
    void FlushConsoleOutputText();

    // Affinity is that of the *calling* thread: use these inside `Run`.

    /// In ascending order; empty when the system does not tell.
    Array<int> Affinity() const;

    /// False, with nothing changed, when the thread is not running, an index is outside 0..1023 or the system refuses.
    bool SetAffinity(const Array<int>& processors);
    bool SetAffinity(int processor);

    void Sleep(unsigned ms) { ovl::Sleep(ms); }

    /// Whether the caller runs in the host's main thread.
    static bool IsRootThread();

    /// How many threads, at least 1, the host's settings allow for `count` items.
    static int NumberOfThreads(size_t count, size_t minimumPerThread = 1);

private:
    friend class ThreadDispatcher;

    int m_processor = -1;
    bool m_awaitsHost = false; // started, but not yet entered
    std::exception_ptr m_failure;
};

} // namespace ovl
