#pragma once

#include "standin/Widgets.h"
#include "support/HostTest.h"
#include "support/Raises.h"
#include "ui/Control.h"

#include <sstream>

namespace ovl {

/// A window that logs the events it receives: after `Listen<'c'>(button, &Button::OnClick)`, a click logs "c 0".
class LoggingWindow : public Control {
public:
    /// Registers a handler that logs `tag` and then the arguments after the sender.
    template <char tag = '-', typename Base, typename Sender, typename... Arguments>
    void Listen(std::type_identity_t<Base>& control, void (Base::*on)(EventHandler<Sender&, Arguments...>, Control&))
    {
        (control.*on)(&LoggingWindow::Note<tag, Sender, Arguments...>, *this);
    }

    std::vector<std::string> Take() { return std::exchange(log, {}); }

    std::vector<std::string> log;
    const Control* lastSender = nullptr;

private:
    template <char tag, typename Sender, typename... Arguments>
    void Note(Sender& sender, Arguments... arguments)
    {
        std::ostringstream line;
        line << tag;
        (Print(line << ' ', arguments), ...);
        log.push_back(line.str());
        lastSender = &sender;
    }

    template <typename T>
    static void Print(std::ostream& out, const T& value)
    {
        if constexpr (std::is_same_v<T, Point>)
            out << value.x << ',' << value.y;
        else if constexpr (std::is_same_v<T, Rect>)
            out << value.x0 << ',' << value.y0 << ',' << value.x1 << ',' << value.y1;
        else if constexpr (std::is_base_of_v<UIObject, T>)
            out << value.ObjectType().c_str();
        else
            out << value;
    }
};

/// A test with a visible window.
class UITest : public HostTest {
protected:
    UITest() { window.Show(); }

    /// The host's side of a control.
    template <typename Kind = standin::Control>
    Kind& Peer(const UIObject& object)
    {
        return host.Find<Kind>(object.Handle());
    }

    double& pixelRatio = host.Get<standin::Controls>().pixelRatio;
    LoggingWindow window;
};

} // namespace ovl
