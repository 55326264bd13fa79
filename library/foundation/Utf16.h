#pragma once

#include "foundation/String.h"

namespace ovl {

/// The UTF-16 form of 32-bit code points, NULs included. Surrogates pass; a value above U+10FFFF becomes U+FFFD.
String EncodeUtf16(std::wstring_view codePoints);

} // namespace ovl
