#pragma once

#include "abi/Runtime.h"
#include "foundation/Types.h"

namespace ovl {

/// The host's sample-conversion tables. Each is indexed by the source sample and maps full range to full range, which
/// is [0, 1] for reals.
struct PixelTraitsLUT {
    const float* UInt8ToFloat() const { return Table<float>(abi::ConversionTable::UInt8ToFloat); }
    const float* UInt16ToFloat() const { return Table<float>(abi::ConversionTable::UInt16ToFloat); }
    const double* UInt8ToDouble() const { return Table<double>(abi::ConversionTable::UInt8ToDouble); }
    const double* UInt16ToDouble() const { return Table<double>(abi::ConversionTable::UInt16ToDouble); }
    const uint8* UInt16ToUInt8() const { return Table<uint8>(abi::ConversionTable::UInt16ToUInt8); }
    const uint16* UInt8ToUInt16() const { return Table<uint16>(abi::ConversionTable::UInt8ToUInt16); }
    const uint32* UInt8ToUInt32() const { return Table<uint32>(abi::ConversionTable::UInt8ToUInt32); }
    const uint32* UInt16ToUInt32() const { return Table<uint32>(abi::ConversionTable::UInt16ToUInt32); }

    template <typename Sample>
    const Sample* Table(int entry) const
    {
        return static_cast<const Sample*>(entries[entry]);
    }

    const void* entries[21];
};

/// Null until the host is bound; read-only afterwards.
extern const PixelTraitsLUT* PTLUT;

} // namespace ovl
