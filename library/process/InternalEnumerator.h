#pragma once

#include "abi/Types.h"
#include "foundation/Array.h"
#include "host/UIObject.h"

#include <exception>

namespace ovl {

/// Gathers the views or windows of one of the host's enumerations.
template <typename Wrapper>
class InternalEnumerator {
public:
    /// Runs `enumerate(callback, data)`. An exception in the callback must not unwind through the host: it ends the
    /// enumeration and is raised again from here.
    template <typename Enumerate>
    static Array<Wrapper> Collect(Enumerate enumerate)
    {
        InternalEnumerator self;
        enumerate(Callback, &self);
        if (self.m_failure)
            std::rethrow_exception(self.m_failure);
        return self.m_found;
    }

private:
    static abi::Bool Callback(abi::Handle handle, void* data) noexcept
    {
        auto& self = *static_cast<InternalEnumerator*>(data);
        try {
            const Wrapper lent{AdoptHandle(handle)};
            self.m_found.Add(lent);
        } catch (...) {
            self.m_failure = std::current_exception();
        }
        return !self.m_failure;
    }

    Array<Wrapper> m_found;
    std::exception_ptr m_failure;
};

} // namespace ovl
