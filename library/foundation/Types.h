#pragma once

#include "abi/Types.h"

namespace ovl {

using abi::int16, abi::int32, abi::int64, abi::int8;
using abi::uint16, abi::uint32, abi::uint64, abi::uint8;
using std::ptrdiff_t, std::size_t;

} // namespace ovl
