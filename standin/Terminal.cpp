#include "standin/Terminal.h"

#include <algorithm>
#include <ostream>

namespace standin {

constexpr const char* eraseLine = "\r\x1b[K";

void Terminal::Write(std::string_view text)
{
    while (!text.empty())
        if (!Obey(text)) {
            m_lineIsError = m_line.empty() ? m_red : m_lineIsError;
            m_line.replace(m_cursor++, 1, 1, text.front());
            text.remove_prefix(1);
        }
    // Only the end that fits: of a line that had wrapped, just the last row would be erased.
    if (m_columns != 0 && !m_line.empty())
        m_output << eraseLine << m_line.substr(m_line.size() - std::min(m_line.size(), m_columns - 1)) << std::flush;
}

/// Carries out and removes the tag or control sequence that `text` begins with, if there is one.
bool Terminal::Obey(std::string_view& text)
{
    const auto take = [&](std::string_view prefix) {
        const bool found = text.starts_with(prefix);
        text.remove_prefix(found ? prefix.size() : 0);
        return found;
    };
    if (take("\n"))
        EndLine();
    else if (take("\b")) {
        if (m_cursor > 0)
            m_line.erase(--m_cursor, 1);
    } else if (take("\x1b[31m"))
        m_red = true;
    else if (take("\x1b[39m"))
        m_red = false;
    else if (take(m_raw ? "</raw>" : "<raw>"))
        m_raw = !m_raw;
    else if (m_raw)
        return false;
    else if (take("<end>"))
        m_cursor = m_line.size();
    else if (take("<bol>"))
        m_cursor = 0;
    else if (take("<clreol>"))
        m_line.resize(m_cursor);
    else if (take("<cbr>")) {
        if (!m_line.empty())
            EndLine();
    } else
        return take("<clr>") || take("<monospace>") || take("<default-font>");
    return true;
}

void Terminal::EndLine()
{
    if (m_columns != 0)
        m_output << eraseLine << std::flush;
    (m_lineIsError ? m_errors : m_output) << m_line << std::endl;
    m_shownErrors |= m_lineIsError;
    m_line.clear();
    m_cursor = 0;
    m_lineIsError = false;
}

} // namespace standin
