#pragma once

#include "standin/Host.h"

#include <array>

// Bodies for the many pairs of host functions that read and write one member of an object.

namespace standin {

using Pair = std::array<int32, 2>;

/// Writes an out-parameter that the module may have left out.
template <typename T>
void Store(T* out, std::type_identity_t<T> value)
{
    if (out != nullptr)
        *out = value;
}

template <typename T, typename Value, typename Member>
void BindProperty(Function<Value(Handle)>& get, Function<void(Handle, Value)>& set, Member T::*member)
{
    get = [member](Handle h) { return Host::Current().Find<T>(h).*member; };
    set = [member](Handle h, Value value) { Host::Current().Find<T>(h).*member = value; };
}

template <typename T>
void BindProperty(Function<void(Handle, double*)>& get, Function<void(Handle, double)>& set, double T::*member)
{
    get = [member](Handle h, double* value) { *value = Host::Current().Find<T>(h).*member; };
    set = [member](Handle h, double value) { Host::Current().Find<T>(h).*member = value; };
}

template <typename T>
void BindProperty(Function<Bool(Handle, char16_t*, size_t*)>& get, Function<void(Handle, const char16_t*)>& set,
                  std::u16string T::*member)
{
    get = [member](Handle h, char16_t* text, size_t* length) {
        return AnswerText(Host::Current().Find<T>(h).*member, text, length);
    };
    set = [member](Handle h, const char16_t* text) { Host::Current().Find<T>(h).*member = text; };
}

template <typename T>
void BindGetter(Function<void(Handle, int32*, int32*)>& get, Pair T::*member)
{
    get = [member](Handle h, int32* first, int32* second) {
        const Pair& pair = Host::Current().Find<T>(h).*member;
        Store(first, pair[0]);
        Store(second, pair[1]);
    };
}

template <typename T>
void BindProperty(Function<void(Handle, int32*, int32*)>& get, Function<void(Handle, int32, int32)>& set,
                  Pair T::*member)
{
    BindGetter(get, member);
    set = [member](Handle h, int32 first, int32 second) { Host::Current().Find<T>(h).*member = {first, second}; };
}

/// What a creation function returns for a new `T` that holds `value`.
template <typename T, typename Value>
Handle CreateValue(ModuleHandle module, Value value)
{
    Host& host = Host::Current();
    host.RequireModule(module);
    return host.Create<T>(std::move(value)).Lend();
}

} // namespace standin

/// Binds the functions Get<name> and Set<name> of a group, such as `host.api.Font`, to a member.
#define STANDIN_PROPERTY(group, name, member) BindProperty(group.Get##name, group.Set##name, &member)
