#pragma once

#include "foundation/Thread.h"

#include <functional>

namespace ovl {

/// A host thread that runs a function.
class Worker : public Thread {
public:
    explicit Worker(std::function<void()> work) : m_work(std::move(work)) {}

    void Run() override { m_work(); }

    /// Runs the function to its end and raises what it raised.
    void Complete(int processor = -1)
    {
        Start(ThreadPriority::WorkerDefault, processor);
        Wait();
        RethrowFailure();
    }

private:
    std::function<void()> m_work;
};

} // namespace ovl
