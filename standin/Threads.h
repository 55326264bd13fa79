#pragma once

#include "standin/Host.h"

namespace standin {

/// Real threads, each with a status word and a console text. A thread is active as soon as it is started and can be
/// started again when it has ended. Priorities are only remembered, and a request to kill is only recorded.
class Threads : public Service {
public:
    explicit Threads(Host& host);

    int Running() const { return m_running; }

private:
    class Thread;

    Thread& Find(ThreadHandle handle);

    static thread_local Thread* t_current;

    Host& m_host;
    std::atomic<int> m_running = 0;
};

} // namespace standin
