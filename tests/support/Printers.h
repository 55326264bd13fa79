#pragma once

#include "foundation/String.h"

#include <gtest/gtest.h>

namespace ovl {

/// Shows a string in a failed expectation as text. Every test sees this through the precompiled header.
template <Character T>
void PrintTo(const GenericString<T>& text, std::ostream* stream)
{
    *stream << testing::PrintToString(std::basic_string<T>(text.Units()));
}

} // namespace ovl
