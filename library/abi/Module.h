#pragma once

#include "abi/Types.h"

namespace ovl::abi {

/// The version of this interface, and the oldest host that the module accepts.
constexpr uint32 interfaceVersion = 0x151;

namespace IdentificationPhase {
enum value_type : int32 { Build = 0, HandOver = 1, Free = 255 };
}

/// What identification hands to the host. It stays the module's; an empty text is null.
struct APIModuleDescription {
    const char* uniqueId;
    const char* version;
    char* name;
    char16_t* description;
    char16_t* company;
    char16_t* author;
    char16_t* copyright;
    char16_t* tradeMarks;
    char16_t* originalFileName;
    uint16 releaseYear;
    uint8 releaseMonth;
    uint8 releaseDay;
    uint32 apiVersion;
};
static_assert(sizeof(APIModuleDescription) == 80 && offsetof(APIModuleDescription, releaseYear) == 72);

// The three entry points; each gives 0 on success.
using InstallFunction = int32(int32 mode);
using IdentifyFunction = int32(APIModuleDescription** description, int32 phase);
using InitializeFunction = int32(ModuleHandle handle, FunctionResolver resolver, uint32 apiVersion);

using ModuleRoutine = void (*)();
using AllocationRoutine = void* (*)(size_t size);
using DeallocationRoutine = void (*)(void* block);

} // namespace ovl::abi
