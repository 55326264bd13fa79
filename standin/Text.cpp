/*
 * Converts UTF-16 to UTF-8, one code point per turn of the loop.
 */
#include "standin/Text.h"

namespace standin {

std::string ToUTF8(std::u16string_view text)
{
    const auto isSurrogate = [&](size_t i, unsigned half) { return i < text.size() && (text[i] & 0xFC00u) == half; };
    std::string utf8;
    for (size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        if (isSurrogate(i, 0xD800) && isSurrogate(i + 1, 0xDC00))
            c = 0x10000 + ((c & 0x3FF) << 10) + (text[++i] & 0x3FF);
        else if ((c & 0xF800) == 0xD800)
            c = 0xFFFD;
        const int trailing = (c >= 0x80) + (c >= 0x800) + (c >= 0x10000);
        // For U+20AC trailing is 2: the low byte of 0xFF80 >> 2 is 0xE0, and c >> 12 adds 2, so
        // the lead byte is 0xE2.
        utf8 += char(trailing == 0 ? c : 0xFF80 >> trailing | c >> 6 * trailing);
        for (int k = trailing - 1; k >= 0; --k)
            utf8 += char(0x80 | (c >> 6 * k & 0x3F));
    }
    return utf8;
}

} // namespace standin
