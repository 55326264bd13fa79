#pragma once

#include "foundation/Array.h"
#include "host/API.h"
#include "host/UIObject.h"

#include <exception>

// For .cpp files: host functions that hand their results to a callback, one by one.

namespace ovl {

/// Gathers the items of one enumeration. An exception in the callback must not unwind through the host: it ends the
/// enumeration and is raised again once the host has returned.
template <typename Item>
class Enumerator {
public:
    /// Runs `enumerate(data)`, which gives the host a callback and `data` for it.
    static Array<Item> Collect(auto enumerate)
    {
        Enumerator self;
        enumerate(static_cast<void*>(&self));
        if (self.m_failure)
            std::rethrow_exception(self.m_failure);
        return self.m_items;
    }

    /// Likewise, and raises `APIFunctionError` for the named function when `enumerate` answers 0.
    static Array<Item> CollectChecked(const char* function, auto enumerate)
    {
        abi::Bool succeeded = 0;
        Array<Item> items = Collect([&](void* data) { succeeded = enumerate(data); });
        CheckedHostResult(function, succeeded);
        return items;
    }

    /// The body of a callback: appends the item made from `source`, and answers whether to go on.
    static abi::Bool Append(auto source, void* data) noexcept
    {
        auto& self = *static_cast<Enumerator*>(data);
        try {
            const Item item(source);
            self.m_items.Add(item);
        } catch (...) {
            self.m_failure = std::current_exception();
        }
        return !self.m_failure;
    }

    /// The callback for host objects, each of which comes with one reference.
    static abi::Bool Callback(abi::Handle handle, void* data) { return Append(AdoptHandle(handle), data); }

private:
    Array<Item> m_items;
    std::exception_ptr m_failure;
};

} // namespace ovl
