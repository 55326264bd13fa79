#pragma once

#include "foundation/String.h"

namespace ovl {

/// The host's console, for the thread that makes this object. Text may hold the host's inline tags.
///
/// Made in the root thread, it writes to the main console and controls the process status; a refusal raises
/// `APIFunctionError`. Made in a worker, it writes to that thread's own text (see `Thread::FlushConsoleOutputText`),
/// answers the queries, and does nothing else.
class Console {
public:
    /// Raises `APIFunctionError` when the host has no console.
    Console();
    virtual ~Console() = default;

    void Write(const String& text);
    void WriteLn(const String& text);
    void WriteLn();

    /// A line in red.
    void CriticalLn(const String& text);
    void Clear();
    void Flush();

    /// Whether the host showed, or hid, its console window.
    bool Show(bool show = true);

    int ReadChar();
    String ReadString();

    void ResetStatus();

    /// Lets the user request an abort.
    void EnableAbort();
    void DisableAbort();

    /// Tells the host that the process is aborting.
    void Abort();

    bool Suspended() const;
    bool Waiting() const;
    bool AbortEnabled() const;
    bool AbortRequested() const;
    bool IsValid() const;

    /// Whether the caller is the thread that made this object.
    bool IsCurrentThreadConsole() const;

private:
    bool IsRoot() const { return m_thread == nullptr; }
    void Output(const char16_t* text, bool endLine);

    void* m_console;
    void* m_thread;
};

Console& operator<<(Console& console, const char* text);
Console& operator<<(Console& console, int n);

/// With up to 16 significant digits.
Console& operator<<(Console& console, double x);

} // namespace ovl
