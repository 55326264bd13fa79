#pragma once

#include "foundation/String.h"

namespace ovl {

// The host's codes; any other is passed on unchanged.
enum class StdIcon : int32 { Error = 4 };
enum class StdButton : int32 { NoButton = 0, Ok = 1 };

/// A modal message box with up to three buttons, for the root thread. Button indices count from 0; -1 is none.
class MessageBox {
public:
    MessageBox(const String& text, const String& caption, StdIcon icon, StdButton button1, StdButton button2,
               StdButton button3, int defaultButtonIndex, int escapeButtonIndex);
    virtual ~MessageBox() = default;

    MessageBox(const MessageBox&) = delete;
    MessageBox& operator=(const MessageBox&) = delete;

    /// Shows the box and gives the button that closed it. While the host is not bound it runs the program xmessage
    /// instead, if there is one, and gives `Ok`.
    StdButton Execute();

    /// The answer of the last `Execute`; `NoButton` before the first.
    StdButton Result() const { return m_result; }

    String Text() const { return m_text; }
    void SetText(const String& text) { m_text = text; }
    String Caption() const { return m_caption; }
    void SetCaption(const String& caption) { m_caption = caption; }
    StdIcon Icon() const { return m_icon; }
    void SetIcon(StdIcon icon) { m_icon = icon; }
    StdButton FirstButton() const { return m_buttons[0]; }
    void SetFirstButton(StdButton button) { m_buttons[0] = button; }
    StdButton SecondButton() const { return m_buttons[1]; }
    void SetSecondButton(StdButton button) { m_buttons[1] = button; }
    StdButton ThirdButton() const { return m_buttons[2]; }
    void SetThirdButton(StdButton button) { m_buttons[2] = button; }
    int DefaultButtonIndex() const { return m_defaultButtonIndex; }
    void SetDefaultButtonIndex(int index) { m_defaultButtonIndex = index; }
    int EscapeButtonIndex() const { return m_escapeButtonIndex; }
    void SetEscapeButtonIndex(int index) { m_escapeButtonIndex = index; }

private:
    String m_text, m_caption;
    StdIcon m_icon;
    StdButton m_buttons[3];
    int m_defaultButtonIndex, m_escapeButtonIndex;
    StdButton m_result = StdButton::NoButton;
};

} // namespace ovl
