#pragma once

#include "abi/Types.h"

namespace ovl::abi {

/// Receives one view or window of an enumeration, with one reference to adopt, and answers whether to go on.
using EnumerationCallback = Bool (*)(Handle object, void* data);

/// The size of each of the three buffers of "ImageWindow/GetImageWindowKeyword".
inline constexpr size_t keywordBufferSize = 80;

/// The length of each array of "View/GetViewScreenTransferFunctions" and its setter.
inline constexpr size_t screenTransferFunctionCount = 4;

/// What the host knows of a window's file. The meaning of the values is the host's.
struct FileInfoRecord {
    uint8 valueA;
    uint8 lowFlags;
    uint8 highFlags; ///< Only bits 0 and 1 are defined.
    uint8 reserved[5];
    double valueB, valueC;
    int32 valueD;
    float valueE, valueF, valueG;
    int32 valueK;
};
static_assert(sizeof(FileInfoRecord) == 48);

} // namespace ovl::abi
