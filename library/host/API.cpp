#include "host/API.h"

#include "host/APIError.h"
#include "host/PixelTraitsLUT.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace ovl {

APIInterface* API = nullptr;
const PixelTraitsLUT* PTLUT = nullptr;

namespace {

struct Field {
    const char* name;
    size_t offset;
};

constexpr Field fields[] = {
#define OVL_HOST_FUNCTION(group, name, result, parameters) {#group "/" #name, offsetof(abi::HostTable, group.name)},
#include "abi/HostFunctions.def"
};

PixelTraitsLUT s_conversionTables;

[[noreturn]] void ThrowUnresolved()
{
    throw Error("Unable to resolve OVL API interface.");
}

} // namespace

APIInterface::APIInterface(abi::FunctionResolver resolver)
{
    std::vector<Field> sorted(std::begin(fields), std::end(fields));
    std::ranges::sort(sorted, [](const Field& a, const Field& b) { return std::strcmp(a.name, b.name) < 0; });
    auto* table = reinterpret_cast<char*>(static_cast<abi::HostTable*>(this));
    for (const auto& [name, offset] : sorted) {
        const void* address = resolver(name);
        if (address == nullptr)
            ThrowUnresolved();
        std::memcpy(table + offset, &address, sizeof address);
    }

    const auto* block = static_cast<const char*>(Global.GetPixelTraitsLUT(0));
    if (block == nullptr)
        ThrowUnresolved();
    std::ranges::transform(abi::conversionTableOffsets, s_conversionTables.entries,
                           [block](size_t offset) { return block + offset; });
    PTLUT = &s_conversionTables;
}

void ThrowHostRefusal(const char* function)
{
    throw APIFunctionError(function);
}

} // namespace ovl
