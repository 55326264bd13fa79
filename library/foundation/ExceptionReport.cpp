// How exceptions show themselves: in a message box, on the host's console, or on the standard error stream.

#include "foundation/Exception.h"
#include "foundation/Thread.h"
#include "host/API.h"
#include "host/Console.h"
#include "ui/MessageBox.h"

#include <cstdio>

namespace ovl {
namespace {

// In all three passes, a tag that is never closed stays as text.

String TranslateHTMLBreakTags(const String& text)
{
    String result;
    for (size_t start = 0;;) {
        const size_t open = text.FindFirstIC("<br", start);
        const size_t close = text.FindFirst(u'>', open);
        if (close == notFound)
            return result + text.Substring(start);
        result += text.Substring(start, open - start) + '\n';
        start = close + 1;
    }
}

String TranslateHTMLParagraphTags(const String& text)
{
    const String endTag = "</p>";
    String result;
    size_t start = 0;
    const auto appendLine = [&](size_t end, size_t next) {
        result += text.Substring(start, end - start).Trimmed() + '\n';
        start = next;
    };
    for (;;) {
        const size_t open = text.FindFirstIC("<p", start);
        const size_t close = text.FindFirst(u'>', open);
        if (close == notFound)
            break;
        appendLine(open, close + 1);
        const size_t end = text.FindFirstIC(endTag, start);
        if (end == notFound)
            break;
        appendLine(end, end + endTag.Length());
    }
    return result + text.Substring(start);
}

/// Drops the tags that consist of letters and slashes alone.
String RemoveSimpleTags(const String& text)
{
    constexpr std::u16string_view tagCharacters = u"/abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
    String result;
    for (size_t start = 0;;) {
        const size_t open = text.FindFirst(u'<', start);
        const size_t last = open == notFound ? notFound : text.Units().find_first_not_of(tagCharacters, open + 1);
        if (last == notFound)
            return result + text.Substring(start);
        const bool isTag = text[last] == u'>' && last > open + 1;
        result += text.Substring(start, (isTag ? open : last + 1) - start);
        start = last + 1;
    }
}

/// `tagged` and `plain` are the text report for the console and for the standard error stream. An unbound host cannot
/// tell which thread this is, so there is no message box without it.
void Report(const String& caption, const String& boxText, const String& tagged, const String& plain)
{
    const bool useBox = API != nullptr && Exception::IsGUIOutputEnabled() && Thread::IsRootThread();
    if (!useBox || Exception::IsConsoleOutputEnabled()) {
        if (API != nullptr && API->Global.GetConsole() != nullptr)
            Console().CriticalLn("<end><cbr>*** " + tagged);
        else {
            std::fprintf(stderr, "\n*** %s\n", plain.ToIsoString().c_str());
            std::fflush(stderr);
        }
    }
    if (useBox)
        MessageBox(boxText, caption, StdIcon::Error, StdButton::Ok, StdButton::NoButton, StdButton::NoButton, 0, -1)
            .Execute();
}

} // namespace

void Exception::Show() const
{
    const String caption = Caption(), info = FormatInfo();
    const String text = caption + ": " + info;
    Report(caption, info, text, RemoveSimpleTags(TranslateHTMLParagraphTags(TranslateHTMLBreakTags(text))));
}

void ParseError::Show() const
{
    const bool withCaret = m_position >= 0;
    const auto report = [&](const char* before, const char* after) {
        String text = Caption() + ": " + m_message;
        if (m_beingParsed.IsEmpty())
            return text;
        if (!m_message.IsEmpty())
            text += withCaret ? ":\n" : ": ";
        text += before + m_beingParsed;
        if (withCaret)
            text += "\n" + String(u'.', m_position) + '^';
        return text + after;
    };
    Report(Caption(), Message(),
           withCaret ? report("<monospace><raw>", "</raw><default-font>") : report("<raw>", "</raw>"), report("", ""));
}

void SourceCodeError::Show() const
{
    const String caption = Caption(), message = Message();
    Report(caption, message, caption + ": <raw>" + message + "</raw>", caption + ": " + message);
}

} // namespace ovl
