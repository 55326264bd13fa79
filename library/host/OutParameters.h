#pragma once

#include "foundation/Rectangle.h"
#include "host/API.h"

// For .cpp files: host getters that answer through pointers. What the host does not write is 0.

namespace ovl {

/// Calls `get(arguments..., &value)`.
template <typename T>
T ReadValue(auto get, auto... arguments)
{
    T value{};
    get(arguments..., &value);
    return value;
}

/// Calls `get(arguments..., &x, &y)`.
template <typename P = Point>
P ReadPoint(auto get, auto... arguments)
{
    P p;
    get(arguments..., &p.x, &p.y);
    return p;
}

/// Calls `get(arguments..., &x0, &y0, &x1, &y1)`.
template <typename R = Rect>
R ReadRect(auto get, auto... arguments)
{
    R r;
    get(arguments..., &r.x0, &r.y0, &r.x1, &r.y1);
    return r;
}

inline void ReadPair(void (*get)(abi::Handle, int32*, int32*), abi::Handle handle, int& first, int& second)
{
    first = second = 0;
    get(handle, &first, &second);
}

/// Calls `get(arguments..., flags...)` for one of the flags, counted from 0. The pointers for the others are null.
template <size_t which, typename Result, typename... Parameters>
bool ReadFlag(Result (*get)(Parameters...), auto... arguments)
{
    abi::Bool flag = 0;
    [&]<size_t... place>(std::index_sequence<place...>)
    {
        get(arguments..., (place == which ? &flag : nullptr)...);
    }
    (std::make_index_sequence<sizeof...(Parameters) - sizeof...(arguments)>());
    return flag;
}

} // namespace ovl
