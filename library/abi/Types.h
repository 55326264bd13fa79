#pragma once

#include <cstddef>
#include <cstdint>

/// The host's C interface: plain types, fixed records and the function lists. Both sides include it.
namespace ovl::abi {

using std::size_t;
using int8 = std::int8_t;
using int16 = std::int16_t;
using int32 = std::int32_t;
using int64 = std::int64_t;
using uint8 = std::uint8_t;
using uint16 = std::uint16_t;
using uint32 = std::uint32_t;
using uint64 = std::uint64_t;

/// 0 is false, or failure; anything else is true.
using Bool = uint32;

/// An opaque reference to an object of the other side. The further names only document signatures.
using Handle = void*;
using BitmapHandle = Handle;
using BrushHandle = Handle;
using ConsoleHandle = Handle;
using ControlHandle = Handle;
using CursorHandle = Handle;
using FontHandle = Handle;
using GraphicsHandle = Handle;
using ImageHandle = Handle;
using ModuleHandle = Handle;
using PenHandle = Handle;
using SizerHandle = Handle;
using ThreadHandle = Handle;
using ViewHandle = Handle;
using WindowHandle = Handle;

/// Gives the address of the host function named "Group/Function", or null.
using FunctionResolver = void* (*)(const char* name);

} // namespace ovl::abi
