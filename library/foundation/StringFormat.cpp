/*
 * Formats printf-style arguments and assigns or appends the result. The variadic members start an
 * argument list and hand it to the V members, which have a Formatted function build a separate
 * text before they touch the string. Narrow formatting learns the needed size from vsnprintf,
 * whereas vswprintf does not tell it, so wide formatting retries with growing buffers. A null
 * format gives empty text and a count of 0; a conversion error throws and leaves the string as it
 * was.
 */
#include "foundation/Exception.h"
#include "foundation/Utf16.h"

#include <cerrno>
#include <cstdio>
#include <cwchar>

namespace ovl {
namespace {

// Includes the terminator: a result of 255 characters fits at the first try, one of 256 does not.
constexpr size_t firstRoom = 256;

/// Ends an argument list on every way out.
struct Arguments {
    va_list list;
    // The list must have been started by va_start or va_copy before this runs.
    ~Arguments() { va_end(list); }
};

[[noreturn]] void ThrowFormatError()
{
    throw Error("Format(): The arguments cannot be converted to text");
}

// Both formatters write into storage of their own, because an argument may point into the string being formatted.

IsoString Formatted(const char* format, va_list arguments, int& count)
{
    const auto print = [&](char* buffer, size_t size) {
        // Printing uses up an argument list and may happen twice, so each pass works on a fresh
        // copy.
        Arguments copy;
        va_copy(copy.list, arguments);
        return std::vsnprintf(buffer, size, format, copy.list);
    };
    char buffer[firstRoom];
    count = format ? print(buffer, firstRoom) : 0;
    if (count < 0)
        ThrowFormatError();
    IsoString text;
    text.SetLength(size_t(count));
    // A short result is already complete in `buffer`. A longer one was cut off there and is
    // printed again, with one more place for the terminator that vsnprintf writes.
    if (text.Length() < firstRoom)
        std::copy_n(buffer, count, text.Begin());
    else
        print(text.Begin(), text.Length() + 1);
    return text;
}

String Formatted(const wchar_t* format, va_list arguments, int& count)
{
    // Tries 256, 512, 1024 and so on until the text and its terminator fit.
    for (size_t room = firstRoom;; room *= 2) {
        Array<wchar_t> buffer(room);
        Arguments copy;
        va_copy(copy.list, arguments);
        // A value left by an earlier call would otherwise be taken for a conversion error below.
        errno = 0;
        count = format ? std::vswprintf(buffer.Begin(), room, format, copy.list) : 0;
        if (count >= 0)
            return EncodeUtf16({buffer.Begin(), size_t(count)});
        // Lack of room gives the same result as an error, and E2BIG only in newer C libraries.
        if (errno != 0 && errno != E2BIG)
            ThrowFormatError();
    }
}

} // namespace

template <Character T>
int GenericString<T>::VFormat(const char* format, va_list arguments)
{
    int count;
    Assign(Formatted(format, arguments, count));
    return count;
}

template <Character T>
int GenericString<T>::AppendVFormat(const char* format, va_list arguments)
{
    int count;
    Append(Formatted(format, arguments, count));
    return count;
}

// The count is in wchar_t, not in units of the string: U+1F600 counts as one but is stored as two.
template <Character T>
int GenericString<T>::VFormat(const wchar_t* format, va_list arguments) requires isWide<T>
{
    int count;
    Assign(Formatted(format, arguments, count));
    return count;
}

template <Character T>
int GenericString<T>::AppendVFormat(const wchar_t* format, va_list arguments) requires isWide<T>
{
    int count;
    Append(Formatted(format, arguments, count));
    return count;
}

template <Character T>
GenericString<T>& GenericString<T>::Format(const char* format, ...)
{
    // Its destructor ends the list even when VFormat throws.
    Arguments arguments;
    va_start(arguments.list, format);
    VFormat(format, arguments.list);
    return *this;
}

template <Character T>
GenericString<T>& GenericString<T>::AppendFormat(const char* format, ...)
{
    Arguments arguments;
    va_start(arguments.list, format);
    AppendVFormat(format, arguments.list);
    return *this;
}

template <Character T>
GenericString<T>& GenericString<T>::Format(const wchar_t* format, ...) requires isWide<T>
{
    Arguments arguments;
    va_start(arguments.list, format);
    VFormat(format, arguments.list);
    return *this;
}

// The wide formats are instantiated for String only, as their requires clauses demand.
template IsoString& IsoString::Format(const char*, ...);
template IsoString& IsoString::AppendFormat(const char*, ...);
template int IsoString::VFormat(const char*, va_list);
template int IsoString::AppendVFormat(const char*, va_list);
template String& String::Format(const char*, ...);
template String& String::AppendFormat(const char*, ...);
template int String::VFormat(const char*, va_list);
template int String::AppendVFormat(const char*, va_list);
template String& String::Format(const wchar_t*, ...);
template int String::VFormat(const wchar_t*, va_list);
template int String::AppendVFormat(const wchar_t*, va_list);

} // namespace ovl
