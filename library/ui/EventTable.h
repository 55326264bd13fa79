#pragma once

#include "host/API.h"
#include "ui/Control.h"

#include <bit>
#include <vector>

// For the toolkit's .cpp files: how a control is created, and how the host's events reach its handlers.

namespace ovl {

/// The control behind an address that the host kept; `Control::Null()` for none.
inline Control& ControlAt(abi::ControlAddress address)
{
    return address != nullptr ? *static_cast<Control*>(address) : Control::Null();
}

/// The handlers of one control, for the events of all its classes. An event is named by the member function that
/// registers it, such as `&Button::OnClick`, which also fixes the handler's type.
class EventTable {
public:
    /// Hands the host an event's routine, or a null routine, and tells whether it agreed.
    using Connector = bool (*)(abi::ControlHandle control, Control* receiver, bool connect);

    template <auto on, typename Handler>
    static void Register(Control& sender, Handler handler, Control& receiver, const char* hostFunction,
                         Connector connector)
    {
        Store(sender, {&s_key<on>, std::bit_cast<AnyFunction>(handler.function), connector}, receiver, hostFunction);
    }

    /// Calls the sender's handler, and tells whether it has one. The arguments are converted only if so.
    template <auto on, typename... Arguments>
    static bool Dispatch(abi::ControlAddress sender, abi::ControlAddress receiver, Arguments&&... arguments)
    {
        const AnyFunction function = Find(ControlAt(sender), &s_key<on>);
        if (function != nullptr)
            Call(on, function, ControlAt(sender), ControlAt(receiver), arguments...);
        return function != nullptr;
    }

    /// Raises `Error` for an alias: the host sends events only to the object that created the control.
    static void RequireOriginal(const Control& control);

    /// Removes one handler, or all, and asks the host to forget their routines. One that it keeps finds no handler.
    template <auto on>
    static void Withdraw(Control& control) noexcept
    {
        Withdraw(control, &s_key<on>);
    }
    static void WithdrawAll(Control& control) noexcept { Withdraw(control, nullptr); }

    /// A pointer that expires when the control is destroyed.
    static std::weak_ptr<Control> Watch(Control& control);

private:
    using AnyFunction = void (Control::*)();

    struct Entry {
        const char* key;
        AnyFunction function;
        Connector connector;
    };

    /// Its address stands for the event.
    template <auto on>
    static inline char s_key;

    template <typename Sender, typename Handler>
    static void Call(void (Sender::*)(Handler, Control&), AnyFunction function, Control& sender, Control& receiver,
                     auto&... arguments)
    {
        const Handler handler = std::bit_cast<typename Handler::Function>(function);
        handler(receiver, static_cast<Sender&>(sender), arguments...);
    }

    static EventTable& Of(Control& control);
    static void Store(Control& sender, Entry entry, Control& receiver, const char* hostFunction);
    static void Withdraw(Control& control, const char* key) noexcept;
    static AnyFunction Find(const Control& sender, const char* key);

    std::vector<Entry> m_entries;
};

/// The routine for an event whose arguments go to the handler as they come; its signature is deduced from its use.
template <auto on, typename Result, typename... Arguments>
Result ForwardEvent(abi::ControlAddress sender, abi::ControlAddress receiver, Arguments... arguments)
{
    return Result(EventTable::Dispatch<on>(sender, receiver, arguments...));
}

} // namespace ovl

/// Defines `Class::On<Event>`, which registers `<Class>EventDispatcher::<Event>` through the host function `setter`.
#define OVL_DEFINE_EVENT(Class, Event, HandlerType, setter)                                                            \
    void Class::On##Event(HandlerType handler, Control& receiver)                                                      \
    {                                                                                                                  \
        EventTable::Register<&Class::On##Event>(                                                                       \
            *this, handler, receiver, #setter, [](abi::ControlHandle control, Control* to, bool connect) -> bool {     \
                return API->Class.setter(control, to, connect ? Class##EventDispatcher::Event : nullptr);              \
            });                                                                                                        \
    }

/// In a constructor's body: has the host create this control. The further arguments come before the parent.
#define OVL_CREATE_CONTROL(group, name, parent, ...)                                                                   \
    TransferHandle(OVL_CHECKED(group, name, ModuleHandle(), static_cast<Control*>(this),                               \
                               __VA_ARGS__ __VA_OPT__(, ) parent.Handle(), 0))
