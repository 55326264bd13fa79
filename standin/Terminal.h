#pragma once

#include <iosfwd>
#include <string>
#include <string_view>

namespace standin {

/// Shows the console's tagged UTF-8 text. Lines that begin in red are error reports and go to `errors`.
class Terminal {
public:
    /// On a screen of so many `columns` the unfinished line is redrawn as it changes. With 0, for a pipe, only finished
    /// lines are written.
    Terminal(std::ostream& output, std::ostream& errors, size_t columns)
        : m_output(output), m_errors(errors), m_columns(columns)
    {
    }

    void Write(std::string_view text);

    /// Ends an unfinished line.
    void Finish() { Write("<end><cbr>"); }

    bool HasShownErrors() const { return m_shownErrors; }

private:
    bool Obey(std::string_view& text);
    void EndLine();

    std::ostream &m_output, &m_errors;
    const size_t m_columns;
    std::string m_line;
    size_t m_cursor = 0;
    bool m_raw = false, m_red = false, m_lineIsError = false, m_shownErrors = false;
};

} // namespace standin
