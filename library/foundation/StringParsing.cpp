/*
 * Reads numbers and Booleans from text. All number members go through Parse, which trims the text,
 * runs the C library's conversion on a terminated copy and returns a Failure instead of throwing.
 * The TryTo members reduce that to true or false, while the To members use Parsed, which turns it
 * into a ParseError. Booleans have their own path, in which ToBool builds on TryToBool. A failed
 * TryTo call leaves the caller's value unchanged.
 */
#include "foundation/Exception.h"

#include <cerrno>
#include <cstdlib>
#include <cwchar>
#include <limits>

namespace ovl {
namespace {

/// The C library's conversion to the widest type of `Value`'s kind.
template <typename Value, typename Char>
auto Convert(const Char* text, Char** end, int base)
{
    // Picks the function by character type. `more` carries the base for integers and is empty for
    // floating point, whose functions take none.
    const auto call = [&](auto narrow, auto wide, auto... more) {
        if constexpr (std::same_as<Char, char>)
            return narrow(text, end, more...);
        else
            return wide(text, end, more...);
    };
    if constexpr (std::same_as<Value, float>)
        return call(std::strtof, std::wcstof);
    else if constexpr (std::same_as<Value, double>)
        return call(std::strtod, std::wcstod);
    else if constexpr (std::is_signed_v<Value>)
        return call(std::strtoll, std::wcstoll, base);
    else
        return call(std::strtoull, std::wcstoull, base);
}

template <typename Value, typename Wide>
bool Fits(Wide x, bool negative)
{
    // Floating-point conversions use the type's own function, so ERANGE has already covered their
    // range. Integers were converted to 64 bits and may still be too large for `Value`.
    if constexpr (std::floating_point<Value>)
        return true;
    else
        return std::in_range<Value>(std::is_unsigned_v<Value> && negative ? -x : x);
}

/// Why a text is not a number; no reason means that it is one.
struct Failure {
    const char* reason = nullptr;
    // False for empty input, where there is no text worth quoting in the error.
    bool showsText = true;
    // Index in the untrimmed text where conversion stopped, or -1 if it does not apply.
    int position = -1;
};

// With base 0 the C library goes by the prefix: "0x1F" is 31 and "010" is 8.
template <typename Value, typename T>
Failure Parse(const GenericString<T>& text, Value& value, int base = 0)
{
    const GenericString<T> number = text.Trimmed();
    if (number.IsEmpty())
        return {"empty string", false};

    using Char = std::conditional_t<isWide<T>, wchar_t, char>;
    // The terminator is copied too. For wide strings this also widens each unit to the wchar_t
    // that the C functions expect.
    const Array<Char> terminated(number.c_str(), number.c_str() + number.Length() + 1);
    Char* end = nullptr;
    // The conversions set errno on failure but do not clear it on success.
    errno = 0;
    const auto result = Convert<Value>(terminated.Begin(), &end, base);
    const int error = errno;

    // The last element is the terminator, so anything left over, even after an embedded zero,
    // makes the text incomplete.
    const bool complete = end == terminated.End() - 1;
    // Tested before completeness, so too many digits followed by a letter are reported as out of
    // range.
    if (error == ERANGE || (complete && !Fits<Value>(result, number.FindFirst('-') != notFound)))
        return {"out of the representable range"};
    if (error != 0) // an unsupported base, for which `end` is unspecified
        return {"conversion error"};
    if (!complete) {
        // The first character of the trimmed text appears first in `text` right after the leading
        // blanks, so its index is their number. For "  12x4" that is 2, conversion stops 2 further
        // on, and the position is 4, the "x".
        const size_t blanks = text.FindFirst(number[0]);
        return {"conversion error", true, int(blanks + (end - terminated.Begin()))};
    }
    value = Value(result);
    return {};
}

template <typename Value, typename T>
Value Parsed(const GenericString<T>& text, const char* kind, int base = 0)
{
    Value value{};
    if (const Failure failure = Parse(text, value, base); failure.reason)
        throw ParseError(String().Format("Parsing %s expression: %s", kind, failure.reason),
                         failure.showsText ? String(text) : String(), failure.position);
    return value;
}

} // namespace

// The conversion runs in long long, so with a 32-bit int "2147483648" converts well and is then
// refused by Fits.
template <Character T>
int GenericString<T>::ToInt(int base) const
{
    return Parsed<int>(*this, "integer", base);
}

template <Character T>
unsigned GenericString<T>::ToUInt(int base) const
{
    return Parsed<unsigned>(*this, "unsigned integer", base);
}

template <Character T>
long long GenericString<T>::ToInt64(int base) const
{
    return Parsed<long long>(*this, "64-bit integer", base);
}

template <Character T>
unsigned long long GenericString<T>::ToUInt64(int base) const
{
    return Parsed<unsigned long long>(*this, "64-bit unsigned integer", base);
}

template <Character T>
float GenericString<T>::ToFloat() const
{
    return Parsed<float>(*this, "32-bit floating point");
}

template <Character T>
double GenericString<T>::ToDouble() const
{
    return Parsed<double>(*this, "64-bit floating point");
}

template <Character T>
bool GenericString<T>::ToBool() const
{
    // `value` is uninitialized and may be read only after success.
    if (bool value; TryToBool(value))
        return value;
    // Only chooses the message, since TryToBool does not tell why it failed.
    if (Trimmed().IsEmpty())
        throw ParseError("Parsing Boolean expression: empty string");
    throw ParseError("Parsing Boolean expression: invalid Boolean literal: " + String(*this));
}

template <Character T>
bool GenericString<T>::TryToInt(int& value, int base) const
{
    return !Parse(*this, value, base).reason;
}

template <Character T>
bool GenericString<T>::TryToUInt(unsigned& value, int base) const
{
    return !Parse(*this, value, base).reason;
}

template <Character T>
bool GenericString<T>::TryToInt64(long long& value, int base) const
{
    return !Parse(*this, value, base).reason;
}

template <Character T>
bool GenericString<T>::TryToUInt64(unsigned long long& value, int base) const
{
    return !Parse(*this, value, base).reason;
}

// No base is given; Convert ignores it for floating point.
template <Character T>
bool GenericString<T>::TryToFloat(float& value) const
{
    return !Parse(*this, value).reason;
}

template <Character T>
bool GenericString<T>::TryToDouble(double& value) const
{
    return !Parse(*this, value).reason;
}

template <Character T>
bool GenericString<T>::TryToBool(bool& value) const
{
    const GenericString word = Trimmed();
    const auto is = [&](std::string_view literal) {
        // Clearing bit 0x20 turns a small letter into its capital, so case does not matter. This
        // holds only for literals made of small letters, which is why digits are compared
        // separately.
        return std::ranges::equal(word, literal,
                                  [](T c, char small) { return c == T(small) || c == T(small & ~0x20); });
    };
    // Only a single digit counts, so "10" and "01" are refused.
    const auto isDigit = [&](T digit) { return word.Length() == 1 && word[0] == digit; };
    const bool isTrue = is("true") || is("t") || isDigit('1');
    if (!isTrue && !is("false") && !is("f") && !isDigit('0'))
        return false;
    value = isTrue;
    return true;
}

// Makes the To and TryTo members for both string types. __VA_OPT__ adds the comma only if a base
// parameter follows, so that Bool gives TryToBool(bool&).
#define OVL_INSTANTIATE(Value, Name, ...)                                                                              \
    template Value String::To##Name(__VA_ARGS__) const;                                                                \
    template Value IsoString::To##Name(__VA_ARGS__) const;                                                             \
    template bool String::TryTo##Name(Value& __VA_OPT__(, ) __VA_ARGS__) const;                                        \
    template bool IsoString::TryTo##Name(Value& __VA_OPT__(, ) __VA_ARGS__) const;

OVL_INSTANTIATE(int, Int, int)
OVL_INSTANTIATE(unsigned, UInt, int)
OVL_INSTANTIATE(long long, Int64, int)
OVL_INSTANTIATE(unsigned long long, UInt64, int)
OVL_INSTANTIATE(float, Float)
OVL_INSTANTIATE(double, Double)
OVL_INSTANTIATE(bool, Bool)

} // namespace ovl
