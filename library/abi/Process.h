#pragma once

#include "abi/Types.h"

namespace ovl::abi {

// Addresses of the module's own objects. The host only hands them back.
using ProcessClassHandle = const void*;
using ParameterHandle = const void*;
using InstanceHandle = Handle;
using InterfaceHandle = Handle;

/// The low 16 bits of a parameter's type code. A block has its data interpretation in the bits above.
namespace ParameterType {
enum value_type : uint32 {
    UInt8 = 1,
    Int8,
    UInt16,
    Int16,
    UInt32,
    Int32,
    UInt64,
    Int64,
    Float,
    Double,
    Boolean,     ///< Held as a 32-bit word.
    Enumeration, ///< Held as the element's 32-bit value.
    String,      ///< Its length counts UTF-16 units.
    Table,       ///< Its length counts rows.
    Block        ///< Its length counts bytes.
};
} // namespace ParameterType

/// What "Global/LaunchProcessInstance" is to do with an instance.
namespace LaunchMode {
enum value_type : int32 { Default, Interface, Global, CurrentView, CurrentWindow };
} // namespace LaunchMode

// The routines of a process class. A view or window handle comes with one reference, which the routine gives back.
// `reason` has room for `capacity` units, the terminator included, and is written only with a refusal.
using ClassAction = void (*)(ProcessClassHandle);
using ClassQuery = Bool (*)(ProcessClassHandle);
using ClassSelector = Handle (*)(ProcessClassHandle);
using CommandLineRoutine = int32 (*)(ProcessClassHandle, int32 count, const char16_t* const* arguments);
using InstanceAction = void (*)(InstanceHandle);
using InstanceQuery = Bool (*)(InstanceHandle);
using InstanceSelector = Handle (*)(InstanceHandle);
using InstanceValidator = Bool (*)(InstanceHandle, char16_t* reason, uint32 capacity);
using AssignmentRoutine = Bool (*)(InstanceHandle target, InstanceHandle source);
using InterfaceValidator = Bool (*)(InstanceHandle, InterfaceHandle);
using ViewAction = void (*)(ViewHandle, InstanceHandle);
using ViewQuery = Bool (*)(ViewHandle, InstanceHandle);
using ViewValidator = Bool (*)(ViewHandle, InstanceHandle, char16_t* reason, uint32 capacity);
using MaskValidator = Bool (*)(ViewHandle, WindowHandle mask, InstanceHandle);
using UndoModeRoutine = int32 (*)(ViewHandle, InstanceHandle);
using ImageValidator = Bool (*)(ImageHandle, InstanceHandle, char16_t* reason, uint32 capacity);
using ImageExecutionRoutine = Bool (*)(ImageHandle, InstanceHandle, const char* hints, uint32 unused);

// The routines of a parameter. `row` matters only for a column of a table.
using ParameterLockRoutine = void* (*)(InstanceHandle, ParameterHandle, size_t row);
using ParameterUnlockRoutine = void (*)(InstanceHandle, ParameterHandle, size_t row);
using ParameterValidator = Bool (*)(void* value, InstanceHandle, ParameterHandle, size_t row);
using ParameterAllocator = Bool (*)(size_t length, InstanceHandle, ParameterHandle, size_t row);
using ParameterLengthRoutine = size_t (*)(InstanceHandle, ParameterHandle, size_t row);

} // namespace ovl::abi
