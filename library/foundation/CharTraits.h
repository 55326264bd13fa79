#pragma once

#include "foundation/Types.h"

#include <concepts>

namespace ovl {

/// The code units of the two string types: an ISO 8859-1 byte or a UTF-16 unit.
template <typename T>
concept Character = std::same_as<T, char> || std::same_as<T, char16_t>;

template <Character T>
inline constexpr bool isWide = sizeof(T) > 1;

/// ISO 8859-1 letter case, as 256 entries indexed by the unsigned byte.
extern const uint8* const OVL_toLowercaseLatin1;
extern const uint8* const OVL_toUppercaseLatin1;

/// The simple case folding of Unicode 7.0, but for ten code points that are left as they are: U+018B, U+0198, U+0241,
/// U+037F, U+03C2, U+03FD, U+1FCC, U+1FEC, U+2C60 and U+A790.
char16_t OVL_ToCaseFolded(char16_t c);

template <Character T>
struct GenericCharTraits {
    /// Space, tab, line feed and carriage return; neither vertical tab nor form feed.
    static constexpr bool IsBlank(T c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

    static char ToLowercase(char c) { return char(OVL_toLowercaseLatin1[uint8(c)]); }

    /// What case-insensitive operations compare: the ISO 8859-1 lower case below 256, `OVL_ToCaseFolded` above.
    static T ToCaseFolded(T c)
    {
        if constexpr (isWide<T>)
            if (c > 0xFF)
                return OVL_ToCaseFolded(c);
        return T(OVL_toLowercaseLatin1[uint8(c)]);
    }

    /// Negative, zero or positive as the first text orders before, with or after the second. A text that is null or
    /// begins with NUL is empty. Units are compared by value, bytes being signed, unless `localeAware` is set and the
    /// collation locale is not "C": then the C library collates as much of both as the shorter has, and length breaks
    /// a tie.
    static int Compare(const T* s1, size_t length1, const T* s2, size_t length2, bool caseSensitive = true,
                       bool localeAware = true);
};

using IsoCharTraits = GenericCharTraits<char>;
using CharTraits = GenericCharTraits<char16_t>;

} // namespace ovl
