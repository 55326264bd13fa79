/*
 * Answers the console and process-status calls of the host's Global group from one `Console`.
 * Calls that take a console handle pass `Require` before anything else, then written text goes to
 * `onWrite` or gathers in `m_text`. The status calls share `m_status`, which reading leaves as it
 * is and only the bound setters and the class's own methods change.
 */
#include "standin/Console.h"

namespace standin {

Console::Console(Host& host) : m_host(host)
{
    auto& api = host.api.Global;
    api.GetConsole = [this] { return this; };
    api.ValidateConsole = [this](ConsoleHandle console) { return console == this; };
    api.WriteConsole = [this](ConsoleHandle console, const char16_t* text, Bool endLine) {
        Require(console);
        const std::string written = ToUTF8(text != nullptr ? text : u"") + (endLine ? "\n" : "");
        if (onWrite)
            onWrite(written);
        else
            m_text += written;
        return true;
    };
    const auto accept = [this](ConsoleHandle console, auto...) {
        Require(console);
        return true;
    };
    api.FlushConsole = accept;
    api.ShowConsole = accept;
    BindStatus();
}

void Console::BindStatus()
{
    auto& api = m_host.api.Global;
    api.GetProcessStatus = [this] {
        // The count goes up before the comparison, so an `m_abortPoll` of 0 matches no early poll.
        // After 4 polls, `AbortAtPoll(2)` stores 6, and the second reading from then already
        // carries the abort bit.
        if (++m_polls == m_abortPoll)
            RequestAbort();
        return Status();
    };
    const auto change = [this](uint32 clear, uint32 set) {
        return [=, this] {
            m_host.RequireRootThread();
            m_status &= ~clear;
            m_status |= set;
            return true;
        };
    };
    api.ResetProcessStatus = change(~0u, 0);
    api.EnableAbort = change(0, ProcessStatus::AbortEnabled);
    api.DisableAbort = change(ProcessStatus::AbortEnabled, 0);
    api.Abort = change(0, ProcessStatus::AbortRequested);
}

void Console::Require(ConsoleHandle console)
{
    m_host.RequireRootThread();
    if (console != this)
        m_host.Reject("a foreign console");
}

} // namespace standin
