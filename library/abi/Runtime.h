#pragma once

#include "abi/Types.h"

namespace ovl::abi {

using ThreadRoutine = void (*)(void* data);

/// The time-out that never ends.
constexpr uint32 waitForever = 0xFFFFFFFF;

namespace ProcessStatus {
/// The bits of the running process's status word.
enum mask_type : uint32 { Suspended = 2, Waiting = 4, AbortEnabled = 1u << 30, AbortRequested = 1u << 31 };
} // namespace ProcessStatus

namespace SettingsAccess {
/// What other modules may do with a global settings key.
enum mask_type : uint32 { Write = 1, Read = 2 };
} // namespace SettingsAccess

/// Where each sample-conversion table begins in the host's block, in bytes.
constexpr size_t conversionTableOffsets[21] = {
    0x0,      0x400,    0x800,    0xC00,    0x40C00,  0x440C00,  0x441400,  0x441C00,  0x442400,  0x4C2400, 0xCC2400,
    0xCD2400, 0xDD2400, 0xDD2600, 0xFD2600, 0xFD2A00, 0x1012A00, 0x1012E00, 0x1052E00, 0x1053200, 0x1093200};

namespace ConversionTable {
/// The tables that the library reads.
enum value_type {
    UInt8ToFloat = 0,
    UInt16ToFloat = 3,
    UInt8ToDouble = 5,
    UInt16ToDouble = 8,
    UInt16ToUInt8 = 10,
    UInt8ToUInt16 = 12,
    UInt8ToUInt32 = 18,
    UInt16ToUInt32 = 19
};
} // namespace ConversionTable

} // namespace ovl::abi
