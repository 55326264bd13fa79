/*
 * Builds the lookup tables that turn integer samples into other sample formats, in one static
 * block. `GetPixelTraitsLUT` fills the block on its first call and answers the same address from
 * then on, whatever its argument. `conversionTableOffsets` gives each table's place in bytes.
 */
#include "standin/ConversionTables.h"

#include <limits>

namespace standin {
namespace {

// The gaps between the tables are never touched, and so take no memory.
alignas(16) std::byte s_block[conversionTableOffsets[std::size(conversionTableOffsets) - 1]];

template <typename From, typename To>
void Fill(ConversionTable::value_type entry)
{
    constexpr uint32 white = std::numeric_limits<From>::max();
    auto* table = reinterpret_cast<To*>(s_block + conversionTableOffsets[entry]);
    // The counter is wider than `From`, since a `uint8` or `uint16` would wrap at `white` and
    // never end the loop. Integer results are rounded to nearest, in 64 bits to hold the product:
    // from 16 to 8 bits, 128 gives 0 and 129 gives 1.
    for (uint32 sample = 0; sample <= white; ++sample)
        if constexpr (std::is_floating_point_v<To>)
            table[sample] = To(sample) / To(white);
        else
            table[sample] = To((uint64(sample) * std::numeric_limits<To>::max() + white / 2) / white);
}

const void* FillBlock()
{
    Fill<uint8, float>(ConversionTable::UInt8ToFloat);
    Fill<uint16, float>(ConversionTable::UInt16ToFloat);
    Fill<uint8, double>(ConversionTable::UInt8ToDouble);
    Fill<uint16, double>(ConversionTable::UInt16ToDouble);
    Fill<uint16, uint8>(ConversionTable::UInt16ToUInt8);
    Fill<uint8, uint16>(ConversionTable::UInt8ToUInt16);
    Fill<uint8, uint32>(ConversionTable::UInt8ToUInt32);
    Fill<uint16, uint32>(ConversionTable::UInt16ToUInt32);
    return s_block;
}

} // namespace

ConversionTables::ConversionTables(Host& host)
{
    host.api.Global.GetPixelTraitsLUT = [](uint32) {
        // A local static is initialised once, even when several threads make the first call
        // together.
        static const void* const block = FillBlock();
        return block;
    };
}

} // namespace standin
