#pragma once

#include <type_traits>

namespace ovl {

/// The standard exception handler; call it only inside a `catch` block. It passes a `FatalError` on, ends
/// `ProcessAborted` and `CatchedException` silently, and shows everything else. A failure to show is dropped.
void HandleCurrentException();

/// Runs the work of a routine that the host calls. Nothing but a `FatalError` leaves it.
template <typename Work>
void Guarded(Work&& work)
{
    try {
        work();
    } catch (...) {
        HandleCurrentException();
    }
}

/// The result of `work`, or `onFailure` when it raised.
template <typename Work>
std::invoke_result_t<Work> Guarded(std::invoke_result_t<Work> onFailure, Work&& work)
{
    try {
        return work();
    } catch (...) {
        HandleCurrentException();
        return onFailure;
    }
}

} // namespace ovl
