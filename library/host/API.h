#pragma once

#include "abi/HostTable.h"
#include "foundation/Types.h"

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
/// which ends at its first NUL. A length of 0 is the empty text; a refused second call raises `APIFunctionError`.
template <typename Text, typename Query>
Text ReadHostText(const char* function, Query query)
{
    size_t length = 0;
    query(nullptr, &length);
    Text text;
    if (length != 0) {
        text.SetLength(length);
        CheckedHostResult(function, query(text.Begin(), &length));
        text.ResizeToNullTerminated();
    }
    return text;
}

} // namespace ovl

/// Calls a host function and gives its result; 0 or null raises `APIFunctionError` with the function's name.
#define OVL_CHECKED(group, name, ...) ::ovl::CheckedHostResult(#name, ::ovl::API->group.name(__VA_ARGS__))

/// Reads a `String` or `IsoString` from a host function whose last two parameters are the buffer and its length.
#define OVL_HOST_TEXT(Text, group, name, ...)                                                                          \
    ::ovl::ReadHostText<Text>(#name, [&](auto buffer, size_t* length) {                                                \
        return ::ovl::API->group.name(__VA_ARGS__ __VA_OPT__(, ) buffer, length);                                      \
    })
