#pragma once

#include "foundation/Types.h"

namespace ovl {

/// What the host tells of a window's file. The library only moves the values; their meaning is the host's.
struct ImageFileInfo {
    uint8 valueA = 0;
    uint32 flags : 11 = 0; ///< The host's ten flags in order, around bit 4, which is always set.
    double constantZero = 0, constantOne = 1;
    double valueB = 0, valueC = 0;
    int32 valueD = 0;
    float valueE = 0, valueF = 0, valueG = 0;
    int32 valueK = 0;
};

} // namespace ovl
