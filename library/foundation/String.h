#pragma once

#include "foundation/Array.h"
#include "foundation/CharTraits.h"
#include "foundation/Flags.h"

#include <compare>
#include <cstdarg>
#include <iosfwd>
#include <string_view>

namespace ovl {

template <Character T>
class GenericString;

/// A format written once and held both as 8-bit and as wide text.
template <size_t N>
struct FormatLiteral {
    char narrow[N];
    wchar_t wide[N];

    consteval FormatLiteral(const char (&format)[N])
    {
        for (size_t i = 0; i < N; ++i)
            wide[i] = narrow[i] = format[i];
    }
};

using String = GenericString<char16_t>; ///< UTF-16 text.
using IsoString = GenericString<char>;  ///< 8-bit text, read as ISO 8859-1 except by the named converters.
using StringList = Array<String>;
using IsoStringList = Array<IsoString>;

/// What a search gives when there is no match. As a position it means the end, and as a count all the rest.
inline constexpr size_t notFound = ~size_t(0);

/// The characters of a random string. `FullRange` overrides `HexDigits`, which overrides `BinaryDigits`, which
/// overrides the four classes; `Uppercase` also chooses the case of hexadecimal digits.
namespace RandomizationOption {
enum mask_type : uint32 {
    Lowercase = 0x01,
    Uppercase = 0x02,
    Digits = 0x04,
    Symbols = 0x08,
    HexDigits = 0x10,
    BinaryDigits = 0x20,
    FullRange = 0x80000000
};
}
using RandomizationOptions = Flags<RandomizationOption::mask_type>;

/// Zero-terminated text whose copies share their characters until one of them is written to; copies may live in
/// different threads. Positions and counts are in code units and are limited to the text, a null pointer is the empty
/// text, and an argument may refer to the string itself. An allocation that fails raises `std::bad_alloc` and changes
/// nothing.
template <Character T>
class GenericString {
    using OtherString = GenericString<std::conditional_t<isWide<T>, char, char16_t>>;

public:
    using char_type = T;
    using char_traits = GenericCharTraits<T>;

    constexpr GenericString() = default;

    /// At most `n` units, ending at the first NUL. A byte widens to the unit of the same value, and a unit narrows to
    /// its low byte.
    GenericString(const char* text, size_t n = notFound);
    explicit(!isWide<T>) GenericString(const char16_t* text, size_t n = notFound);

    /// Widening keeps the whole length; narrowing ends at the first NUL.
    explicit(!isWide<T>) GenericString(const OtherString& text);

    GenericString(T c, size_t n) { Insert(0, c, n); }

    /// Numbers as "%i", "%u", "%lli", "%llu", "%.7g" and "%.16lg" write them, in the 8-bit form for an `IsoString` and
    /// in the wide form for a `String`, so that a decimal point of several bytes in the locale is one character.
    explicit GenericString(int x) : GenericString(static_cast<long long>(x)) {}
    explicit GenericString(long x) : GenericString(static_cast<long long>(x)) {}
    explicit GenericString(long long x) : GenericString() { FormatNumber<"%lli">(x); }
    explicit GenericString(unsigned x) : GenericString(static_cast<unsigned long long>(x)) {}
    explicit GenericString(unsigned long x) : GenericString(static_cast<unsigned long long>(x)) {}
    explicit GenericString(unsigned long long x) : GenericString() { FormatNumber<"%llu">(x); }
    explicit GenericString(float x) : GenericString() { FormatNumber<"%.7g">(double(x)); }
    explicit GenericString(double x) : GenericString() { FormatNumber<"%.16lg">(x); }

    /// A template, so that no pointer converts to it.
    template <std::same_as<bool> Boolean>
    explicit GenericString(Boolean x) : GenericString(x ? "true" : "false")
    {
    }

    /// It would give the character's number; pass a count as well.
    template <Character C>
    explicit GenericString(C) = delete;

    /// Narrows for an `IsoString`. A template, so that `text = {}` does not mean a null pointer.
    template <std::same_as<char16_t> Unit>
    GenericString& operator=(const Unit* text)
    {
        return *this = GenericString(text);
    }

    void Assign(const GenericString& other) noexcept { *this = other; }

    /// At most `n` wide characters from `i` on; one above U+FFFF becomes "?".
    void Assign(const wchar_t* text, size_t i = 0, size_t n = notFound) requires isWide<T>;

    /// Takes the characters of `other`, which is left empty unless it is this string.
    void Transfer(GenericString& other) noexcept { *this = std::move(other); }

    // Storage

    size_t Length() const { return m_data ? m_data->Length() : 0; }
    bool IsEmpty() const { return Length() == 0; }
    bool IsUnique() const { return m_data.IsUnique(); }

    /// Counts the terminator's place.
    size_t Capacity() const { return m_data ? m_data->Capacity() : 0; }

    /// Never null.
    const T* c_str() const { return m_data ? m_data->begin : &theNullChar; }
    std::basic_string_view<T> Units() const { return {c_str(), Length()}; }

    /// Null while the string has no block. The writable forms first make the characters this string's own; the
    /// pointer is good for writing until the string is copied or resized.
    const T* Begin() const { return m_data ? m_data->begin : nullptr; }
    const T* End() const { return Begin() + Length(); }

    T* Begin()
    {
        SetUnique();
        return m_data ? m_data->begin : nullptr;
    }

    T* End() { return Begin() + Length(); }

    const T* begin() const { return Begin(); }
    const T* end() const { return End(); }
    T* begin() { return Begin(); }
    T* end() { return End(); }

    const T& operator[](size_t i) const { return c_str()[i]; }
    T& operator[](size_t i) { return Begin()[i]; }

    void SetUnique()
    {
        if (!IsUnique())
            SetLength(Length());
    }

    /// Makes the string unique, with room for exactly `n` characters if it has less. 0 does nothing.
    void Reserve(size_t n);

    /// Makes the string unique and `n` long. Characters beyond the old length are whatever the block holds.
    void SetLength(size_t n);

    /// `SetLength` for a caller that overwrites every character: the old ones need not be kept.
    void MaybeReallocate(size_t n);

    /// Opens room for `n` characters at `i`, which receives the position used. The caller writes them.
    void UninitializedGrow(size_t& i, size_t n);

    /// Cuts the text at its first NUL.
    void ResizeToNullTerminated();

    /// Frees the block, unless the string is empty already.
    void Clear() noexcept
    {
        if (!IsEmpty())
            *this = GenericString();
    }

    // Insertion. Inserting nothing leaves a shared string shared.

    void Insert(size_t i, const GenericString& text);
    void Insert(size_t i, const char* text);
    void Insert(size_t i, T c, size_t n = 1);

    void Append(const GenericString& text) { Insert(notFound, text); }
    void Append(const char* text) { Insert(notFound, text); }
    void Append(T c, size_t n = 1) { Insert(notFound, c, n); }

    GenericString& operator+=(const GenericString& text) { return Append(text), *this; }
    GenericString& operator+=(const char* text) { return Append(text), *this; }
    GenericString& operator+=(T c) { return Append(c), *this; }

    /// The result is built in the storage of an operand that is a temporary.
    friend GenericString operator+(GenericString&& a, const GenericString& b) { return std::move(a += b); }
    friend GenericString operator+(GenericString&& a, GenericString&& b) { return std::move(a += b); }
    friend GenericString operator+(const GenericString& a, GenericString&& b) { return b.Insert(0, a), std::move(b); }
    friend GenericString operator+(const GenericString& a, const GenericString& b) { return GenericString(a) + b; }
    friend GenericString operator+(GenericString a, const char* b) { return std::move(a += b); }
    friend GenericString operator+(GenericString a, T c) { return std::move(a += c); }

    // Searching, comparing and cutting

    /// The first occurrence from `i` on, or `notFound`. The empty pattern occurs nowhere.
    size_t FindFirst(const GenericString& pattern, size_t i = 0) const;
    size_t FindFirstIC(const GenericString& pattern, size_t i = 0) const; ///< Ignores case.
    size_t FindFirst(T c, size_t i = 0) const { return Units().find(c, i); }
    size_t FindLast(T c) const { return Units().rfind(c); }

    /// See `GenericCharTraits::Compare`. The operators use the defaults.
    int Compare(const GenericString& other, bool caseSensitive = true, bool localeAware = true) const
    {
        return char_traits::Compare(Begin(), Length(), other.Begin(), other.Length(), caseSensitive, localeAware);
    }

    friend bool operator==(const GenericString& a, const GenericString& b) { return a.Compare(b) == 0; }
    friend std::weak_ordering operator<=>(const GenericString& a, const GenericString& b) { return a.Compare(b) <=> 0; }

    GenericString Substring(size_t i, size_t n = notFound) const;
    GenericString Left(size_t n) const { return Substring(0, n); }
    GenericString Right(size_t n) const { return Substring(Length() - std::min(n, Length())); }

    /// Removes spaces, tabs, line feeds and carriage returns from both ends.
    void Trim();
    [[nodiscard]] GenericString Trimmed() const;

    /// Appends to `list` the tokens from `i` on, empty ones included, and returns their number. No text has no tokens.
    size_t Break(Array<GenericString>& list, T separator, bool trim = false, size_t i = 0) const;

    // Formatting, by the C library in the process's locale. The `V` forms return the number of characters formatted and
    // leave `arguments` unconsumed. An argument that the locale cannot convert raises `Error` and changes nothing.

    [[gnu::format(printf, 2, 3)]] GenericString& Format(const char* format, ...);
    [[gnu::format(printf, 2, 3)]] GenericString& AppendFormat(const char* format, ...);
    int VFormat(const char* format, va_list arguments);
    int AppendVFormat(const char* format, va_list arguments);

    GenericString& Format(const wchar_t* format, ...) requires isWide<T>;
    int VFormat(const wchar_t* format, va_list arguments) requires isWide<T>;
    int AppendVFormat(const wchar_t* format, va_list arguments) requires isWide<T>;

    // Parsing. The whole text, less blanks at its ends, must be one value in the C library's syntax; base 0 follows
    // the prefix. Otherwise a `To` form raises `ParseError`, and a `TryTo` form returns false and leaves `value` alone.

    int ToInt(int base = 10) const;
    unsigned ToUInt(int base = 10) const; ///< As in C, a minus sign negates in the unsigned type.
    long long ToInt64(int base = 10) const;
    unsigned long long ToUInt64(int base = 10) const;
    float ToFloat() const;
    double ToDouble() const;
    bool ToBool() const; ///< "true", "t" or "1", and "false", "f" or "0", in either case.

    bool TryToInt(int& value, int base = 10) const;
    bool TryToUInt(unsigned& value, int base = 10) const;
    bool TryToInt64(long long& value, int base = 10) const;
    bool TryToUInt64(unsigned long long& value, int base = 10) const;
    bool TryToFloat(float& value) const;
    bool TryToDouble(double& value) const;
    bool TryToBool(bool& value) const;

    // Encodings. The static converters take at most `n` units from position `i` of a zero-terminated text.

    /// A lone surrogate is encoded like any other unit.
    static IsoString UTF16ToUTF8(const char16_t* text, size_t i = 0, size_t n = notFound) requires isWide<T>;

    /// Skips a byte order mark; malformed input, U+FFFE and U+FFFF become U+FFFD.
    static String UTF8ToUTF16(const char* text, size_t i = 0, size_t n = notFound) requires isWide<T>;

    /// Surrogates pass; a value above U+10FFFF becomes U+FFFD.
    static String UTF32ToUTF16(const uint32* text, size_t i = 0, size_t n = notFound) requires isWide<T>;

    /// Lone surrogates pass. The last element is 0.
    static Array<uint32> UTF16ToUTF32(const char16_t* text, size_t i = 0, size_t n = notFound) requires isWide<T>;

    /// To and from the locale's multibyte encoding; empty if any character cannot be converted.
    IsoString ToMBS() const requires isWide<T>;
    String MBSToWCS() const requires(!isWide<T>);

    /// A unit that does not fit becomes "?".
    IsoString ToIsoString() const requires isWide<T>;
    IsoString To7BitASCII() const requires isWide<T>;

    /// One element for each unit, and a final 0.
    Array<wchar_t> ToWCharArray(size_t i = 0, size_t n = notFound) const requires isWide<T>;

    // Random text, not fit for secrets

    /// Raises `Error` if the options select no characters.
    static GenericString Random(size_t n, RandomizationOptions options);

    /// A version 4 identifier in lower case.
    static GenericString UUID();

private:
    /// The memory of headers is recycled.
    struct Data : SharedBlock<T> {
        static void* operator new(size_t);
        static void operator delete(void* memory) noexcept;
    };

    static constexpr T theNullChar = 0;

    /// An empty string in a block of exactly this capacity.
    static GenericString WithCapacity(size_t capacity);

    /// Whether `n` characters can be written into the present block.
    bool HasRoomFor(size_t n) const { return n < Capacity() && IsUnique(); }

    void EndAt(size_t n) { *(m_data->end = m_data->begin + n) = 0; }

    template <Character Unit>
    void InsertUnits(size_t i, std::basic_string_view<Unit> units);

    template <FormatLiteral format, typename Number>
    void FormatNumber(Number x)
    {
        if constexpr (isWide<T>)
            Format(format.wide, x);
        else
            Format(format.narrow, x);
    }

    SharedHandle<Data> m_data; ///< Null while there is no block.
};

/// Writes the text up to its first NUL as ISO 8859-1, with "?" for a unit above 255.
std::ostream& operator<<(std::ostream& stream, const String& text);

} // namespace ovl
