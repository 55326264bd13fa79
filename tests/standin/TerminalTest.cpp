/*
 * Checks how Terminal turns markup, backspaces and redrawn lines into plain lines for a pipe, or
 * into a cut and repainted line for a screen.
 */
#include "standin/Terminal.h"

#include <sstream>

namespace standin {
namespace {

TEST(Terminal, APipeGetsFinishedLinesAndReportsGoToTheErrors)
{
    std::ostringstream output, errors;
    Terminal terminal(output, errors, 0);
    for (const char* text : {"<end><cbr>Old:   0%", "<end><bol><clreol>New:   0%", "<end>\b\b\b\b 42%",
                             "\x1b[31m<end><cbr>*** Error: <raw><end></raw>\x1b[39m\n", "a < b"})
        terminal.Write(text);
    terminal.Finish();
    EXPECT_EQ(output.str(), "New:  42%\na < b\n");
    EXPECT_EQ(errors.str(), "*** Error: <end>\n");
}

TEST(Terminal, AScreenSeesAsMuchOfTheChangingLineAsFits)
{
    std::ostringstream output;
    Terminal terminal(output, output, 11);
    terminal.Write("Long work:   0%");
    // At width 11 only the last 10 characters of the unfinished line were shown; once finished, it
    // is written whole.
    terminal.Write("\b\b\b\bdone\n");
    EXPECT_EQ(output.str(), "\r\x1b[Kwork:   0%\r\x1b[KLong work: done\n");
}

} // namespace
} // namespace standin
