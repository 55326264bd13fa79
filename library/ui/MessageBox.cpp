#include "ui/MessageBox.h"

#include "host/API.h"

#include <cerrno>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace ovl {
namespace {

/// The low byte of each unit up to the first NUL; "?" where that byte would end the text early.
std::string Narrowed(const String& text)
{
    std::string bytes;
    for (const char16_t* unit = text.c_str(); *unit != 0; ++unit)
        bytes += char(*unit) != 0 ? char(*unit) : '?';
    return bytes;
}

void RunXMessage(std::string message)
{
    // xmessage has no "--", and takes both signs for the start of an option.
    if (message.starts_with('-') || message.starts_with('+'))
        message.insert(message.begin(), ' ');
    const char* arguments[] = {"xmessage", "-buttons", "Ok:0", "-default", "Ok", "-center", message.c_str(), nullptr};
    pid_t child;
    if (posix_spawnp(&child, arguments[0], nullptr, nullptr, const_cast<char**>(arguments), environ) == 0)
        while (waitpid(child, nullptr, 0) < 0 && errno == EINTR)
            continue;
}

/// The host receives a buffer that nobody shares, or null for an empty text.
const char16_t* OwnBuffer(String& text)
{
    text.SetUnique();
    return text.IsEmpty() ? nullptr : text.c_str();
}

} // namespace

MessageBox::MessageBox(const String& text, const String& caption, StdIcon icon, StdButton button1, StdButton button2,
                       StdButton button3, int defaultButtonIndex, int escapeButtonIndex)
    : m_text(text), m_caption(caption), m_icon(icon), m_buttons{button1, button2, button3},
      m_defaultButtonIndex(defaultButtonIndex), m_escapeButtonIndex(escapeButtonIndex)
{
}

StdButton MessageBox::Execute()
{
    if (API == nullptr) {
        RunXMessage((m_caption.IsEmpty() ? "" : Narrowed(m_caption) + ": ") + Narrowed(m_text));
        return m_result = StdButton::Ok;
    }
    const int32 answer =
        API->Global.MessageBox(OwnBuffer(m_text), OwnBuffer(m_caption), int32(m_buttons[0]), int32(m_buttons[1]),
                               int32(m_buttons[2]), m_defaultButtonIndex, m_escapeButtonIndex, int32(m_icon));
    return m_result = StdButton(answer);
}

} // namespace ovl
