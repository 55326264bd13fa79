#include "ui/EventTable.h"

#include "foundation/Exception.h"

namespace ovl {

EventTable& EventTable::Of(Control& control)
{
    if (!control.m_events)
        control.m_events = std::make_shared<EventTable>();
    return *control.m_events;
}

void EventTable::RequireOriginal(const Control& control)
{
    if (control.IsAlias())
        throw Error("Aliased controls cannot set event handlers.");
}

void EventTable::Store(Control& sender, Entry entry, Control& receiver, const char* hostFunction)
{
    RequireOriginal(sender);
    std::vector<Entry>& entries = Of(sender).m_entries;
    entries.reserve(entries.size() + 1); // Nothing may fail once the host has the routine.
    CheckedHostResult(hostFunction, entry.connector(sender.Handle(), &receiver, entry.function != nullptr));
    std::erase_if(entries, [&](const Entry& old) { return old.key == entry.key; });
    if (entry.function != nullptr)
        entries.push_back(entry);
}

EventTable::AnyFunction EventTable::Find(const Control& sender, const char* key)
{
    if (sender.m_events)
        for (const Entry& entry : sender.m_events->m_entries)
            if (entry.key == key)
                return entry.function;
    return nullptr;
}

void EventTable::Withdraw(Control& control, const char* key) noexcept
{
    if (control.m_events)
        std::erase_if(control.m_events->m_entries, [&](const Entry& entry) {
            const bool chosen = key == nullptr || entry.key == key;
            if (chosen)
                entry.connector(control.Handle(), &Control::Null(), false);
            return chosen;
        });
}

std::weak_ptr<Control> EventTable::Watch(Control& control)
{
    Of(control);
    return std::shared_ptr<Control>(control.m_events, &control);
}

} // namespace ovl
