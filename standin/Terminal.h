#pragma once

#include <iosfwd>
#include <string>
#include <string_view>

namespace standin {

/// Shows the console's tagged UTF-8 text. Lines that begin in red are error reports and go to `errors`.
class Terminal {
public:
    /// When `live`, the unfinished line is redrawn as it changes; otherwise only finished lines are written.
    Terminal(std::ostream& output, std::ostream& errors, bool live) : m_output(output), m_errors(errors), m_live(live)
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
    const bool m_live;
    std::string m_line;
    size_t m_cursor = 0;
    bool m_raw = false, m_red = false, m_lineIsError = false, m_shownErrors = false;
};

} // namespace standin
