/*
 * Runs module routines on real threads and binds the host's thread functions to them. A function
 * resolves its handle through Find and works on that Thread; Start launches Run, which clears
 * m_active when the routine returns and wakes whoever is in Wait. Start, Wait and Run share
 * m_active under the object's mutex, while priority and status are atomics and need no lock. The
 * routine has to be set before the start.
 */
#include "standin/Threads.h"

#include <condition_variable>

namespace standin {

// Set by Run on the worker itself, so it is null on a thread that was not started here.
thread_local Threads::Thread* Threads::t_current = nullptr;

class Threads::Thread : public Object {
public:
    Thread(Threads& service, void* data) : Object("Thread"), m_service(service), m_data(data) {}

    void Start()
    {
        // Held until m_active is set, so that a routine that returns at once has to wait in Run
        // before it can clear the flag.
        const std::lock_guard lock(mutex);
        if (m_active || routine == nullptr)
            m_service.m_host.Reject("the thread is running, or has no routine");
        // An ended run leaves a joinable thread behind. Joining under the mutex cannot deadlock:
        // m_active was seen false under it, so the old worker has already let go.
        Join();
        try {
            m_thread = std::jthread([this] { Run(); });
        } catch (const std::system_error&) {
            throw std::bad_alloc(); // There is no room for its stack, and the call has no result to say so.
        }
        // Set only after the launch, so a failed one leaves the thread startable.
        m_active = true;
        m_service.m_running.fetch_add(1, std::memory_order_relaxed);
    }

    bool Wait(uint32 ms)
    {
        std::unique_lock lock(mutex);
        // Also true for a thread that has ended already or was never started; Wait then returns at
        // once.
        const auto ended = [this] { return !m_active; };
        if (ms == waitForever)
            m_ended.wait(lock, ended);
        else if (!m_ended.wait_for(lock, std::chrono::milliseconds(ms), ended))
            return false;
        Join();
        return true;
    }

    bool IsActive()
    {
        const std::lock_guard lock(mutex);
        return m_active;
    }

    void OnReleased() override
    {
        if (IsActive())
            m_service.m_host.NoteFault("a thread was released while it ran");
        // The worker uses this object until Run returns, so the release has to block.
        Wait(waitForever);
    }

    ThreadRoutine routine = nullptr;
    std::atomic<int32> priority = 0;
    std::atomic<uint32> status = 0;
    std::mutex mutex; // guards the text and the private state
    std::u16string text;

private:
    void Run()
    {
        t_current = this;
        routine(m_data);
        const std::lock_guard lock(mutex);
        m_active = false;
        m_service.m_running.fetch_sub(1, std::memory_order_relaxed);
        m_ended.notify_all();
    }

    void Join()
    {
        if (m_thread.joinable())
            m_thread.join();
    }

    Threads& m_service;
    void* m_data;
    bool m_active = false;
    std::condition_variable m_ended;
    // Declared last, thus destroyed and joined first, while the mutex and the condition variable
    // that Run uses still exist.
    std::jthread m_thread;
};

Threads::Thread& Threads::Find(ThreadHandle handle)
{
    // A worker that polls itself takes no lock, which would order the workers and hide their races.
    return handle != nullptr && handle == t_current ? *t_current : m_host.Find<Thread>(handle);
}

Threads::Threads(Host& host) : m_host(host)
{
    auto& api = host.api.Thread;
    api.CreateThread = [this](ModuleHandle module, void* data, uint32) {
        m_host.RequireModule(module);
        return m_host.Create<Thread>(*this, data).Lend();
    };
    api.SetThreadExecRoutine = [this](ThreadHandle handle, ThreadRoutine routine) { Find(handle).routine = routine; };
    api.StartThread = [this](ThreadHandle handle, int32 priority) {
        Thread& thread = Find(handle);
        thread.priority = priority;
        thread.Start();
    };
    api.IsThreadActive = [this](ThreadHandle handle) { return Find(handle).IsActive(); };
    api.WaitThread = [this](ThreadHandle handle, uint32 ms) { return Find(handle).Wait(ms); };
    api.GetCurrentThread = [] { return t_current; };

    api.GetThreadPriority = [this](ThreadHandle handle) { return Find(handle).priority.load(); };
    api.SetThreadPriority = [this](ThreadHandle handle, int32 priority) { Find(handle).priority = priority; };
    api.GetThreadStatus = [this](ThreadHandle handle) { return Find(handle).status.load(); };
    api.SetThreadStatus = [this](ThreadHandle handle, uint32 status) { Find(handle).status = status; };
    api.GetThreadStatusEx = [this](ThreadHandle handle, uint32* status, Bool) {
        *status = Find(handle).status;
        return true;
    };

    api.AppendThreadConsoleOutputText = [this](ThreadHandle handle, const char16_t* text, Bool endLine) {
        Thread& thread = Find(handle);
        const std::lock_guard lock(thread.mutex);
        thread.text.append(text != nullptr ? text : u"").append(endLine ? u"\n" : u"");
    };
    api.GetThreadConsoleOutputText = [this](ThreadHandle handle, char16_t* text, size_t* length) {
        Thread& thread = Find(handle);
        const std::lock_guard lock(thread.mutex);
        // The text can grow between the call for the length and the call for the copy; the copy is
        // then cut to the length given.
        return AnswerText(thread.text, text, length);
    };
    api.ClearThreadConsoleOutputText = [this](ThreadHandle handle) {
        Thread& thread = Find(handle);
        const std::lock_guard lock(thread.mutex);
        thread.text.clear();
    };
}

} // namespace standin
