#include "foundation/Exception.h"

namespace ovl {
namespace {

/// The separator stands only between two texts that are not empty.
String Joined(const String& first, const char* separator, const String& second)
{
    return first.IsEmpty() || second.IsEmpty() ? first + second : first + separator + second;
}

} // namespace

std::atomic<bool> Exception::s_useGUI = true;
std::atomic<bool> Exception::s_useConsole = false;

Exception::~Exception() = default;

String Exception::FormatInfo() const
{
    return Joined(ExceptionClass(), ": ", Message());
}

String ParseError::Message() const
{
    String marked = m_beingParsed;
    if (!marked.IsEmpty() && m_position >= 0)
        marked.Insert(size_t(m_position), u'\u2B1B');
    return Joined(m_message, ":\n", marked);
}

String SourceCodeError::Message() const
{
    const auto given = [](const char* name, int number) { return number < 0 ? String() : name + String(number); };
    const String place = Joined(given("line=", m_line), ",", given("column=", m_column));
    return place.IsEmpty() ? m_message : m_message + " (" + place + ")";
}

} // namespace ovl
