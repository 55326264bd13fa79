#pragma once

#include "abi/HostTable.h"
#include "foundation/Types.h"

#include <optional>

namespace ovl {

/// The host's functions, resolved by name.
class APIInterface : public abi::HostTable {
public:
    /// Resolves every name in ascending byte order and then fetches `PTLUT`. Raises `Error` at the first failure.
    explicit APIInterface(abi::FunctionResolver resolver);
};

/// The bound table; null until initialisation succeeds, read-only from then on. Include this header in .cpp files only.
extern APIInterface* API;

/// The handle that the host gave the module at initialisation.
abi::ModuleHandle ModuleHandle();

/// Raises `APIFunctionError` for the host function of this name.
[[noreturn]] void ThrowHostRefusal(const char* function);

template <typename Result>
Result CheckedHostResult(const char* function, Result result)
{
    if (!result)
        ThrowHostRefusal(function);
    return result;
}

/// The two-call protocol: `query(nullptr, &length)` learns the length and `query(buffer, &length)` fills the text,
/// which ends at its first NUL. A length of 0 gives nothing; a refused second call raises `APIFunctionError`.
template <typename Text, typename Query>
std::optional<Text> ReadHostText(const char* function, Query query)
{
    size_t length = 0;
    query(nullptr, &length);
    if (length == 0)
        return {};
    Text text;
    text.SetLength(length);
    CheckedHostResult(function, query(text.Begin(), &length));
    text.ResizeToNullTerminated();
    return text;
}

} // namespace ovl

/// Calls a host function and gives its result; 0 or null raises `APIFunctionError` with the function's name.
#define OVL_CHECKED(group, name, ...) ::ovl::CheckedHostResult(#name, ::ovl::API->group.name(__VA_ARGS__))

/// Reads a `String` or `IsoString` from a host function whose last two parameters are the buffer and its length.
/// Gives nothing when the host has no text.
#define OVL_OPTIONAL_HOST_TEXT(Text, group, name, ...)                                                                 \
    ::ovl::ReadHostText<Text>(#name, [&](auto buffer, size_t* length) {                                                \
        return ::ovl::API->group.name(__VA_ARGS__ __VA_OPT__(, ) buffer, length);                                      \
    })

/// The same, with an empty text for none.
#define OVL_HOST_TEXT(Text, ...) OVL_OPTIONAL_HOST_TEXT(Text, __VA_ARGS__).value_or(Text())
