#pragma once

#include <algorithm>
#include <string>
#include <string_view>

namespace standin {

/// A surrogate without its partner becomes U+FFFD.
std::string ToUTF8(std::u16string_view text);

/// The host's side of the two-call protocol. Without a buffer it reports the length, which counts the terminator and
/// is 0 for an empty text; with one it writes as much as `*length` allows, terminated.
template <typename Char>
bool AnswerText(std::type_identity_t<std::basic_string_view<Char>> text, Char* buffer, std::size_t* length)
{
    if (buffer == nullptr)
        *length = text.empty() ? 0 : text.size() + 1;
    else if (*length != 0)
        buffer[text.copy(buffer, *length - 1)] = 0;
    return true;
}

} // namespace standin
