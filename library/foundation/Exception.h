#pragma once

#include "foundation/String.h"

#include <typeinfo>

namespace ovl {

/// The root of every failure that the library raises. Exceptions are immutable, thrown by value and caught by
/// reference.
class Exception {
public:
    Exception() = default;
    Exception(const Exception&) = default;
    Exception& operator=(const Exception&) = default;
    virtual ~Exception();

    virtual String ExceptionClass() const { return {}; }
    virtual String Message() const { return {}; }

    /// The class text and the message, with ": " between them if there are both.
    virtual String FormatInfo() const;

    virtual String Caption() const { return "OVL Exception"; }

    /// Reports to the user: in a message box if GUI output is on and this is the root thread, and as text if console
    /// output is on or there is no box. The text goes to the host's console or, without one, to standard error.
    virtual void Show() const;

    /// Process-wide switches. At first GUI output is on and console output is off.
    static bool IsGUIOutputEnabled() { return s_useGUI; }
    static void EnableGUIOutput(bool enable = true) { s_useGUI = enable; }
    static bool IsConsoleOutputEnabled() { return s_useConsole; }
    static void EnableConsoleOutput(bool enable = true) { s_useConsole = enable; }

private:
    static std::atomic<bool> s_useGUI, s_useConsole;
};

/// An ordinary failure.
class Error : public Exception {
public:
    explicit Error(String message = {}) : m_message(std::move(message)) {}

    String Message() const override { return m_message; }
    String Caption() const override { return "Error"; }

protected:
    String m_message;
};

/// The one exception that the standard handler passes on to the host.
class FatalError : public Error {
public:
    using Error::Error;
};

/// An operation that the dynamic type of an object lacks.
class NotImplemented : public Error {
public:
    template <typename T>
    NotImplemented(const T& object, const String& operation)
        : Error(String::UTF8ToUTF16(typeid(object).name()) + ": Not implemented: " + operation)
    {
    }
};

class ParseError : public Error {
public:
    /// `position` is an index into `beingParsed`, or negative if none applies.
    explicit ParseError(String message, String beingParsed = {}, int position = -1)
        : Error(std::move(message)), m_beingParsed(std::move(beingParsed)), m_position(position)
    {
    }

    /// Adds a line with the text being parsed, in which U+2B1B marks the position.
    String Message() const override;
    void Show() const override;

private:
    String m_beingParsed;
    int m_position;
};

class SourceCodeError : public Error {
public:
    /// A negative line or column is not given.
    explicit SourceCodeError(String message, int line = -1, int column = -1)
        : Error(std::move(message)), m_line(line), m_column(column)
    {
    }

    String Message() const override;
    void Show() const override;

private:
    int m_line, m_column;
};

/// The user has aborted the running operation. The standard handler ends it silently.
class ProcessAborted : public Exception {
public:
    String ExceptionClass() const override { return "Process aborted"; }
};

/// A failure that has been reported already. The standard handler ends it silently.
class CatchedException : public Exception {};

} // namespace ovl
