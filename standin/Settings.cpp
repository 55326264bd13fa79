/*
 * Keeps typed settings in two maps, one local and one global, and binds the host functions through
 * which modules read, write and delete them. Each bound function passes through `Enter`, directly
 * or by way of `Read` and `Write`, which checks the module handle and takes the one mutex that
 * guards the maps. Values cross to the module as copies, in memory obtained from Modules for texts
 * and blocks.
 */
#include "standin/Settings.h"

#include "standin/Modules.h"

namespace standin {

// The caller must keep the result in a named variable, since a discarded lock would release the
// mutex at the end of the statement.
std::unique_lock<std::mutex> Settings::Enter(ModuleHandle module)
{
    m_host.RequireModule(module);
    return std::unique_lock(m_mutex);
}

template <typename T>
T Settings::Read(ModuleHandle module, const char* key, bool isGlobal)
{
    const auto lock = Enter(module);
    const auto& store = isGlobal ? global : local;
    const auto item = store.find(key);
    // The match is on the exact alternative, with no conversion: a value written as int32 cannot
    // be read as uint32.
    if (item == store.end() || !std::holds_alternative<T>(item->second))
        throw Refusal();
    // The copy is made before `lock` is destroyed, so the caller can use it after the mutex is
    // free.
    return std::get<T>(item->second);
}

bool Settings::Write(ModuleHandle module, const char* key, bool isGlobal, Value value)
{
    const auto lock = Enter(module);
    (isGlobal ? global : local)[key] = std::move(value);
    return true;
}

Settings::Settings(Host& host) : m_host(host)
{
    auto& api = host.api.Global;
    const Modules& modules = host.Get<Modules>();

    // The empty `type_identity` argument only carries `T`, which fixes the alternative that is
    // stored and looked for. If `Read` throws, the module's output stays untouched.
    const auto bindScalar = [this]<typename T>(std::type_identity<T>, auto& read, auto& write) {
        read = [this](ModuleHandle module, auto* value, const char* key, Bool isGlobal) {
            *value = Read<T>(module, key, isGlobal);
            return true;
        };
        write = [this](ModuleHandle module, T value, const char* key, Bool isGlobal) {
            return Write(module, key, isGlobal, value);
        };
    };
    bindScalar(std::type_identity<bool>(), api.ReadSettingsFlag, api.WriteSettingsFlag);
    bindScalar(std::type_identity<int32>(), api.ReadSettingsInteger, api.WriteSettingsInteger);
    bindScalar(std::type_identity<uint32>(), api.ReadSettingsUnsignedInteger, api.WriteSettingsUnsignedInteger);
    bindScalar(std::type_identity<double>(), api.ReadSettingsReal, api.WriteSettingsReal);

    // An empty text is handed over as its terminator alone, and an empty block as a block of no bytes.
    api.ReadSettingsString = [this, &modules](ModuleHandle module, char16_t** text, const char* key, Bool isGlobal) {
        *text = modules.AllocateText(Read<std::u16string>(module, key, isGlobal));
        return true;
    };
    api.ReadSettingsBlock = [this, &modules](ModuleHandle module, void** block, size_t* size, const char* key,
                                             Bool isGlobal) {
        // Holding a copy means that the allocation and the copying below run without the mutex.
        const auto value = Read<Bytes>(module, key, isGlobal);
        *block = modules.Allocate(value.size());
        *size = value.size();
        std::ranges::copy(value, static_cast<uint8*>(*block));
        return true;
    };
    api.WriteSettingsString = [this](ModuleHandle module, const char16_t* text, const char* key, Bool isGlobal) {
        return Write(module, key, isGlobal, std::u16string(text));
    };
    api.WriteSettingsBlock = [this](ModuleHandle module, const void* block, size_t size, const char* key,
                                    Bool isGlobal) {
        const auto* bytes = static_cast<const uint8*>(block);
        // Copies the bytes, so the module keeps its own block. A null block with size 0 gives an
        // empty value.
        return Write(module, key, isGlobal, Bytes(bytes, bytes + size));
    };

    // Erasing a missing key also succeeds. The key's entry in `globalAccess` is separate and
    // stays.
    api.DeleteSettingsItem = [this](ModuleHandle module, const char* key, Bool isGlobal) {
        const auto lock = Enter(module);
        (isGlobal ? global : local).erase(key);
        return true;
    };
    api.GetSettingsItemGlobalAccess = [this](ModuleHandle module, const char* key) {
        const auto lock = Enter(module);
        // A key without an entry counts as readable and writable. Testing with `contains` first
        // keeps a mere query from inserting an entry through `[]`.
        return globalAccess.contains(key) ? globalAccess[key] : SettingsAccess::Read | SettingsAccess::Write;
    };
    api.SetSettingsItemGlobalAccess = [this](ModuleHandle module, const char* key, uint32 access) {
        const auto lock = Enter(module);
        globalAccess[key] = access;
        return true;
    };
}

} // namespace standin
