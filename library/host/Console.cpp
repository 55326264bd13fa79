#include "host/Console.h"

#include "host/API.h"
#include "host/MetaModule.h"

namespace ovl {

Console::Console() : m_console(OVL_CHECKED(Global, GetConsole)), m_thread(API->Thread.GetCurrentThread()) {}

void Console::Output(const char16_t* text, bool endLine)
{
    if (IsRoot())
        OVL_CHECKED(Global, WriteConsole, m_console, text, endLine);
    else
        API->Thread.AppendThreadConsoleOutputText(m_thread, text, endLine);
}

void Console::Write(const String& text)
{
    Output(text.c_str(), false);
}

void Console::WriteLn(const String& text)
{
    Output(text.c_str(), true);
}

void Console::WriteLn()
{
    Output(nullptr, true);
}

void Console::CriticalLn(const String& text)
{
    WriteLn("\x1b[31m" + text + "\x1b[39m");
}

void Console::Clear()
{
    if (IsRoot())
        Write("<clr>");
}

void Console::Flush()
{
    if (IsRoot())
        OVL_CHECKED(Global, FlushConsole, m_console);
}

bool Console::Show(bool show)
{
    return IsRoot() && API->Global.ShowConsole(m_console, show);
}

int Console::ReadChar()
{
    return IsRoot() ? API->Global.ReadConsoleChar(m_console) : 0;
}

String Console::ReadString()
{
    if (!IsRoot())
        return {};
    const ModuleBlock<char16_t> text(API->Global.ReadConsoleString(ModuleHandle(), m_console));
    return text.get();
}

void Console::ResetStatus()
{
    if (IsRoot())
        OVL_CHECKED(Global, ResetProcessStatus);
}

void Console::EnableAbort()
{
    if (IsRoot())
        OVL_CHECKED(Global, EnableAbort);
}

void Console::DisableAbort()
{
    if (IsRoot())
        OVL_CHECKED(Global, DisableAbort);
}

void Console::Abort()
{
    if (IsRoot())
        OVL_CHECKED(Global, Abort);
}

bool Console::Suspended() const
{
    return API->Global.GetProcessStatus() & abi::ProcessStatus::Suspended;
}

bool Console::Waiting() const
{
    return API->Global.GetProcessStatus() & abi::ProcessStatus::Waiting;
}

bool Console::AbortEnabled() const
{
    return API->Global.GetProcessStatus() & abi::ProcessStatus::AbortEnabled;
}

bool Console::AbortRequested() const
{
    return API->Global.GetProcessStatus() & abi::ProcessStatus::AbortRequested;
}

bool Console::IsValid() const
{
    return API->Global.ValidateConsole(m_console);
}

bool Console::IsCurrentThreadConsole() const
{
    return m_thread == API->Thread.GetCurrentThread();
}

Console& operator<<(Console& console, const char* text)
{
    console.Write(text);
    return console;
}

Console& operator<<(Console& console, int n)
{
    console.Write(String(n));
    return console;
}

Console& operator<<(Console& console, double x)
{
    console.Write(String(x));
    return console;
}

} // namespace ovl
