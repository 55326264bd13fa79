#pragma once

#include "foundation/Guarded.h"
#include "foundation/String.h"

#include <algorithm>

// For dispatchers: texts that go back in a buffer of the host's, whose capacity counts the terminator.

namespace ovl {

/// Copies as much as fits. An empty text leaves the buffer untouched.
inline void CopyToHostBuffer(const String& text, char16_t* buffer, uint32 capacity)
{
    if (!text.IsEmpty() && buffer != nullptr && capacity != 0)
        *std::copy_n(text.c_str(), std::min<size_t>(text.Length(), capacity - 1), buffer) = 0;
}

/// Asks `question(whyNot)` under the standard handler, and hands the reason for a refusal to the host.
template <typename Question>
bool AnswerWithReason(char16_t* buffer, uint32 capacity, Question question)
{
    return Guarded(false, [&] {
        String whyNot;
        const bool accepted = question(whyNot);
        if (!accepted)
            CopyToHostBuffer(whyNot, buffer, capacity);
        return accepted;
    });
}

} // namespace ovl
