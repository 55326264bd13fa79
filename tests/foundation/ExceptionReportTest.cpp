/*
 * Checks where an exception is reported and in what form: a message box, the host's console or
 * standard error. The output switches, the calling thread and refusals by the simulated host
 * select the route, and each test collects what arrived there. The last test covers `Guarded`,
 * which reports what a function throws and returns a fallback value.
 */
#include "foundation/Exception.h"
#include "foundation/Guarded.h"
#include "support/HostTest.h"
#include "support/Worker.h"

namespace ovl {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ExceptionReport : public HostTest {
protected:
    // The switches are static and outlive a test, so they are reset even after a failed one.
    ~ExceptionReport() override
    {
        Exception::EnableGUIOutput(true);
        Exception::EnableConsoleOutput(false);
    }

    static std::string Critical(const std::string& text) { return "\x1b[31m<end><cbr>*** " + text + "\x1b[39m\n"; }

    static std::string StandardErrorOf(const Exception& exception)
    {
        testing::internal::CaptureStderr();
        exception.Show();
        return testing::internal::GetCapturedStderr();
    }
};

TEST_F(ExceptionReport, TheSwitchesAndTheThreadChooseTheOutput)
{
    const Error error("<b>bad</b>");
    const std::string line = Critical("Error: <b>bad</b>");
    for (const bool gui : {false, true})
        for (const bool console : {false, true}) {
            Exception::EnableGUIOutput(gui);
            Exception::EnableConsoleOutput(console);
            Worker worker([&] { error.Show(); });
            worker.Complete();
            // A worker thread writes to the console whatever the switches say.
            EXPECT_EQ(worker.ConsoleOutputText(), line.c_str());

            error.Show();
            // The console stays empty only when the box alone is chosen; with both switches off it
            // still gets the text, so no error is lost.
            EXPECT_EQ(hostConsole.TakeText(), gui && !console ? "" : line);
            EXPECT_EQ(messageBoxes.Take().size(), gui);
        }
    // The loop ended with both switches on, and the box is the last call that the host sees.
    EXPECT_EQ(host.Record([&] { error.Show(); }).back(), R"(MessageBox("<b>bad</b>", "Error", 1, 0, 0, 0, -1, 4))");
}

TEST_F(ExceptionReport, WithoutAHostItIsPlainTextOnStandardError)
{
    Stop();
    // Known tags vanish or become line breaks, in either case of letters, while unknown or
    // unfinished ones stay as text. A space follows the colon unless the text starts with a line
    // break. A character outside Latin-1 becomes a question mark.
    const std::pair<const char16_t*, std::string> cases[] = {{u"<p> one </P><BR/><b>two</b>", "\none\n\ntwo"},
                                                             {u"a <p class=x>b <p> c</p> d <p> e ", " a\nb  c\nd\n e "},
                                                             {u"<font color=red>x</font>", " <font color=red>x"},
                                                             {u"<> <<b> <h1> 1 < 2", " <> <<b> <h1> 1 < 2"},
                                                             {u"if a <brightness then b", " if a <brightness then b"},
                                                             {u"if a <peak then b <c", " if a <peak then b <c"},
                                                             {u"\u0100 rest", " ? rest"}};
    for (const auto& [message, plain] : cases)
        EXPECT_EQ(StandardErrorOf(Error(message)), "\n*** Error:" + plain + "\n");
}

TEST_F(ExceptionReport, ParseAndSourceErrorsShowTheirTextUninterpreted)
{
    const auto expectReports = [&](const Exception& error, const std::string& tagged, const std::string& plain) {
        Exception::EnableGUIOutput(true);
        error.Show();
        EXPECT_THAT(messageBoxes.Take(), ElementsAre("Error: " + standin::ToUTF8(error.Message().Units())));
        Exception::EnableGUIOutput(false);
        error.Show();
        EXPECT_EQ(hostConsole.TakeText(), Critical("Error: " + tagged));
        // With the box off and the console refused, standard error is what remains. The refusal
        // must end with this report, as the next one expects console text again.
        host.api.Global.GetConsole.Refuse();
        EXPECT_EQ(StandardErrorOf(error), "\n*** Error: " + plain + "\n");
    };
    // Position 3 puts three dots before the caret. The source stands inside `<raw>`, so its `<b>`
    // is shown and not obeyed.
    expectReports(ParseError("Bad", "<b>x", 3), "Bad:\n<monospace><raw><b>x\n...^</raw><default-font>",
                  "Bad:\n<b>x\n...^");
    expectReports(ParseError("", "x", 0), "<monospace><raw>x\n^</raw><default-font>", "x\n^");
    // A position of -1 gives no caret and keeps everything on one line.
    expectReports(ParseError("Bad", "x", -1), "Bad: <raw>x</raw>", "Bad: x");
    expectReports(ParseError("Bad", "", 2), "Bad", "Bad");
    expectReports(SourceCodeError("<b>", 12), "<raw><b> (line=12)</raw>", "<b> (line=12)");
}

TEST_F(ExceptionReport, TheStandardHandlerShowsSilencesOrPassesOn)
{
    const auto shownFor = [&](auto thrown) {
        // The fallback of -1 shows that the exception was caught, whether or not a box appeared.
        EXPECT_EQ(Guarded(-1, [&]() -> int { throw thrown; }), -1);
        return messageBoxes.Take();
    };
    EXPECT_THAT(shownFor(ProcessAborted()), IsEmpty());
    EXPECT_THAT(shownFor(CatchedException()), IsEmpty());
    EXPECT_THAT(shownFor(Error("plain")), ElementsAre("Error: plain"));
    EXPECT_THAT(shownFor(String("text")), ElementsAre("Error: text"));
    EXPECT_THAT(shownFor(std::bad_alloc()), ElementsAre("Error: Out of memory"));
    EXPECT_THAT(shownFor(42), ElementsAre("Error: Unknown exception"));
    // A fatal error is not swallowed but reaches the caller.
    EXPECT_THROW(Guarded([] { throw FatalError("fatal"); }), FatalError);
    EXPECT_EQ(Guarded(-1, [] { return 7; }), 7);

    // With no box and a console that refuses to write, the failure to report must not become an
    // exception itself.
    Exception::EnableGUIOutput(false);
    host.api.Global.WriteConsole.Refuse();
    EXPECT_NO_THROW(shownFor(Error("cannot be shown")));
}

} // namespace
} // namespace ovl
