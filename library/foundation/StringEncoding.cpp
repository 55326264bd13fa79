/*
 * Converts text between UTF-8, UTF-16, UTF-32, wchar_t and the C library's multibyte encoding. The
 * UTF converters cut the wanted range out with Select, then move it one code point at a time from
 * a Take function to a Put function, inside a callback that Written runs over reserved storage.
 * The bound given to Written must therefore cover the worst case, since the callbacks do not check
 * for room. Broken UTF-8 turns into U+FFFD instead of failing, while the multibyte conversions
 * give an empty text when the C library refuses.
 */
#include "foundation/Utf16.h"

#include <cstdlib>
#include <ostream>
#include <span>

namespace ovl {
namespace {

constexpr uint32 replacement = 0xFFFD, lastCodePoint = 0x10FFFF;

/// At most `n` units from position `i` of a zero-terminated text.
template <typename Unit>
std::span<const Unit> Select(const Unit* text, size_t i, size_t n)
{
    // Counting starts at 0 even for a large `i`, because the terminator may come before it.
    // Testing `end < i` first keeps `end - i` from wrapping. For "hello" with i = 1 and n = 3,
    // `end` stops at 4 and the span is "ell"; a null text leaves it at 0, which gives an empty
    // span.
    size_t end = 0;
    while (text && (end < i || end - i < n) && text[end])
        ++end;
    return end > i ? std::span(text + i, end - i) : std::span<const Unit>();
}

/// The text that `write(T* out)` produces, returning its end; it is given room for `bound` units.
template <typename T, typename Write>
GenericString<T> Written(size_t bound, Write write)
{
    GenericString<T> text;
    text.Reserve(bound);
    if (T* begin = text.Begin())
        text.SetLength(size_t(write(begin) - begin));
    return text;
}

void PutUtf16(char16_t*& out, uint32 c)
{
    // 0xD7C0 is 0xD800 less 0x10000 >> 10, so the offset of 0x10000 is already taken off. U+1F600
    // gives 0xD7C0 + 0x7D = 0xD83D and 0xDC00 + 0x200 = 0xDE00. Lone surrogates fall to the other
    // branch and are written unchanged.
    if (c > 0xFFFF && c <= lastCodePoint) {
        *out++ = char16_t(0xD7C0 + (c >> 10));
        *out++ = char16_t(0xDC00 + (c & 0x3FF));
    } else {
        *out++ = char16_t(c > lastCodePoint ? replacement : c);
    }
}

void PutUtf8(char*& out, uint32 c)
{
    constexpr uint8 leadBits[] = {0, 0xC0, 0xE0, 0xF0};
    // Counts the bytes after the lead byte. U+20AC has two, and is written as E2 82 AC. The table
    // ends at three, which is enough because TakeUtf16 yields at most 0x10FFFF.
    int following = (c >= 0x80) + (c >= 0x800) + (c >= 0x10000);
    *out++ = char(leadBits[following] | c >> 6 * following);
    while (following-- > 0)
        *out++ = char(0x80 | (c >> 6 * following & 0x3F));
}

/// Takes one code point, or a lone surrogate, from the front of `units`.
uint32 TakeUtf16(std::span<const char16_t>& units)
{
    // The size is tested first, so a high surrogate at the end of the range is returned alone
    // without reading past it.
    const bool pair = units.size() > 1 && (units[0] & 0xFC00) == 0xD800 && (units[1] & 0xFC00) == 0xDC00;
    const uint32 c = pair ? (uint32(units[0] - 0xD7C0) << 10) + (units[1] & 0x3FF) : units[0];
    units = units.subspan(pair ? 2 : 1);
    return c;
}

/// Takes one code point from the front of `bytes`; of a broken sequence it takes the first byte only.
uint32 TakeUtf8(std::span<const char>& bytes)
{
    const uint8 lead = uint8(bytes[0]);
    const size_t length = size_t(std::countl_one(lead));
    // Dropped before any check, so that every failure uses up exactly one byte and the caller's
    // loop still advances.
    bytes = bytes.subspan(1);
    if (length == 0)
        return lead;
    if (length == 1 || length > 4 || length - 1 > bytes.size())
        return replacement;

    // The shift binds tighter than the mask: for lead byte E2 the length is 3, the mask 0x0F and
    // the starting value 2.
    uint32 c = lead & 0x7F >> length;
    for (char byte : bytes.first(length - 1)) {
        if ((byte & 0xC0) != 0x80)
            return replacement;
        c = c << 6 | (byte & 0x3F);
    }
    // From here the whole sequence is used up, even if its value is refused: C0 80 becomes one
    // replacement, not two.
    bytes = bytes.subspan(length - 1);
    constexpr uint32 smallest[] = {0x80, 0x800, 0x10000};
    // The table refuses values written with more bytes than they need. Values above
    // `lastCodePoint` pass here and are replaced in PutUtf16.
    const bool invalid = c < smallest[length - 2] || (c >= 0xD800 && c <= 0xDFFF) || c == 0xFFFE || c == 0xFFFF;
    return invalid ? replacement : c;
}

template <typename Unit>
String FromCodePoints(std::span<const Unit> codePoints)
{
    // A code point takes two units at most.
    return Written<char16_t>(2 * codePoints.size(), [&](char16_t* out) {
        for (Unit c : codePoints)
            PutUtf16(out, uint32(c));
        return out;
    });
}

/// One character for each unit, "?" for those above `largest`.
template <typename T, typename Unit>
GenericString<T> Narrowed(std::span<const Unit> units, int32 largest)
{
    return Written<T>(units.size(), [&](T* out) {
        return std::ranges::transform(units, out, [&](int32 c) { return T(c > largest ? '?' : c); }).out;
    });
}

} // namespace

String EncodeUtf16(std::wstring_view codePoints)
{
    return FromCodePoints<wchar_t>(codePoints);
}

// Three bytes for each unit are enough: a single unit needs at most three, and a surrogate pair
// needs four for its two units.
template <Character T>
IsoString GenericString<T>::UTF16ToUTF8(const char16_t* text, size_t i, size_t n) requires isWide<T>
{
    auto units = Select(text, i, n);
    return Written<char>(3 * units.size(), [&](char* out) {
        while (!units.empty())
            PutUtf8(out, TakeUtf16(units));
        return out;
    });
}

// A byte never yields more than one unit, as even a four-byte sequence gives only two. A byte
// order mark is dropped if the selected range, not the whole text, starts with it.
template <Character T>
String GenericString<T>::UTF8ToUTF16(const char* text, size_t i, size_t n) requires isWide<T>
{
    auto bytes = Select(text, i, n);
    if (std::string_view(bytes.data(), bytes.size()).starts_with("\xEF\xBB\xBF"))
        bytes = bytes.subspan(3);
    return Written<char16_t>(bytes.size(), [&](char16_t* out) {
        while (!bytes.empty())
            PutUtf16(out, TakeUtf8(bytes));
        return out;
    });
}

template <Character T>
String GenericString<T>::UTF32ToUTF16(const uint32* text, size_t i, size_t n) requires isWide<T>
{
    return FromCodePoints(Select(text, i, n));
}

// The result ends with an added 0, which is part of its size; ToMBS relies on it as the
// terminator.
template <Character T>
Array<uint32> GenericString<T>::UTF16ToUTF32(const char16_t* text, size_t i, size_t n) requires isWide<T>
{
    Array<uint32> codePoints;
    for (auto units = Select(text, i, n); !units.empty();)
        codePoints.Add(TakeUtf16(units));
    codePoints.Add(0);
    return codePoints;
}

// The first wcstombs call only measures. The second must write exactly that many bytes, or the
// result is empty; it writes no terminator, as `length` leaves no room for one.
template <Character T>
IsoString GenericString<T>::ToMBS() const requires isWide<T>
{
    const Array<uint32> codePoints = UTF16ToUTF32(c_str());
    const Array<wchar_t> wide(codePoints.Begin(), codePoints.End());
    const size_t length = std::wcstombs(nullptr, wide.Begin(), 0);
    if (length == size_t(-1))
        return {};
    return Written<char>(
        length, [&](char* out) { return std::wcstombs(out, wide.Begin(), length) == length ? out + length : out; });
}

template <Character T>
String GenericString<T>::MBSToWCS() const requires(!isWide<T>)
{
    const size_t length = std::mbstowcs(nullptr, c_str(), 0);
    if (length == size_t(-1))
        return {};
    Array<wchar_t> wide(length + 1);
    // The length is passed on explicitly, because mbstowcs stops at `length` before writing a
    // terminator.
    return std::mbstowcs(wide.Begin(), c_str(), length) == length ? EncodeUtf16({wide.Begin(), length}) : String();
}

template <Character T>
IsoString GenericString<T>::ToIsoString() const requires isWide<T>
{
    return Narrowed<char, T>(Units(), 0xFF);
}

template <Character T>
IsoString GenericString<T>::To7BitASCII() const requires isWide<T>
{
    return Narrowed<char, T>(Units(), 0x7F);
}

// A start beyond the end is clamped and leaves an array of one element. Units are widened singly,
// so a surrogate pair stays two elements.
template <Character T>
Array<wchar_t> GenericString<T>::ToWCharArray(size_t i, size_t n) const requires isWide<T>
{
    const auto units = Units().substr(std::min(i, Length()), n);
    Array<wchar_t> wide(units.size() + 1);
    std::ranges::copy(units, wide.Begin());
    return wide;
}

// Unlike EncodeUtf16, this makes no surrogate pairs: a character above 0xFFFF becomes "?".
template <Character T>
void GenericString<T>::Assign(const wchar_t* text, size_t i, size_t n) requires isWide<T>
{
    *this = Narrowed<T>(Select(text, i, n), 0xFFFF);
}

std::ostream& operator<<(std::ostream& stream, const String& text)
{
    return stream << text.ToIsoString().c_str();
}

// The templates are defined in this source file, so other sources can link only to the
// instantiations listed here.
template IsoString String::UTF16ToUTF8(const char16_t*, size_t, size_t);
template String String::UTF8ToUTF16(const char*, size_t, size_t);
template String String::UTF32ToUTF16(const uint32*, size_t, size_t);
template Array<uint32> String::UTF16ToUTF32(const char16_t*, size_t, size_t);
template IsoString String::ToMBS() const;
template String IsoString::MBSToWCS() const;
template IsoString String::ToIsoString() const;
template IsoString String::To7BitASCII() const;
template Array<wchar_t> String::ToWCharArray(size_t, size_t) const;
template void String::Assign(const wchar_t*, size_t, size_t);

} // namespace ovl
