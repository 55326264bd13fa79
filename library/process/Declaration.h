#pragma once

namespace ovl {

/// Hands a text to one of the host's definition functions, unless it is empty.
template <typename Char, typename Text>
void DeclareText(void (*declare)(const Char*), const Text& text)
{
    if (!text.IsEmpty())
        declare(text.c_str());
}

} // namespace ovl
