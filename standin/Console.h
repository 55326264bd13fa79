#pragma once

#include "standin/Host.h"

#include <utility>

namespace standin {

/// The main console, which has no keyboard, and the status word of the running process.
class Console : public Service {
public:
    explicit Console(Host& host);

    /// All that was written, in UTF-8, with its tags, backspaces and escape sequences as they came.
    const std::string& Text() const { return m_text; }
    std::string TakeText() { return std::exchange(m_text, {}); }

    /// When set, it receives each write at once, in the root thread, and `Text` does not.
    std::function<void(std::string_view)> onWrite;

    /// The user asks to abort; the request stands until the status is reset. Safe in a signal handler.
    void RequestAbort() { m_status |= ProcessStatus::AbortRequested; }

    /// Makes that request just before the n-th reading of the status from now, the next one being 1.
    void AbortAtPoll(long n) { m_abortPoll = m_polls + n; }
    long Polls() const { return m_polls; }

    /// The bits of `ProcessStatus`; reading them here is no poll.
    uint32 Status() const { return m_status; }
    void ResetStatus() { m_status = 0; }

private:
    void Require(ConsoleHandle console);
    void BindStatus();

    Host& m_host;
    std::string m_text;
    std::atomic<uint32> m_status = 0;
    std::atomic<long> m_polls = 0, m_abortPoll = 0;
};

} // namespace standin
