/*
 * Passes typed reads and writes of settings to the host's routines, one overload for each kind of
 * value. Reads go through a local variable or buffer, which reaches the caller's value after the
 * host reports success, and they record their outcome in one shared flag. Changes pass the host's
 * answer to CheckChange, which turns a refusal into an exception and leaves that flag alone. The
 * scope enum doubles as the host's "global" argument: Local converts to false and Global to true.
 */
#include "host/Settings.h"

#include "host/API.h"
#include "host/APIError.h"
#include "host/MetaModule.h"

#include <atomic>

namespace ovl {
namespace {

// Shared by all threads, so another thread's read may replace the outcome before the caller asks
// for it. The result that a read itself returns does not have this problem.
std::atomic<bool> s_lastReadOK = false;

// Stored is deduced from the host routine, so the host writes its own type and the result is
// converted to the caller's. A failed read drops the local and leaves the value untouched.
template <typename Stored, typename Value>
bool ReadScalar(abi::Bool (*read)(abi::ModuleHandle, Stored*, const char*, abi::Bool), const IsoString& key,
                Value& value, bool global)
{
    Stored stored = 0;
    const bool found = read(ModuleHandle(), &stored, key.c_str(), global);
    if (found)
        value = stored;
    // Assigning to an atomic yields the assigned value and does not load it again, so a read in
    // another thread cannot alter this answer.
    return s_lastReadOK = found;
}

// Builds the message from its parts: a refused local write of an int under the key "size" gives
// "Settings: Error writing local integer data: size".
void CheckChange(bool accepted, const char* action, bool global, const char* subject, const IsoString& key)
{
    if (!accepted)
        throw APIError(
            String().Format("Settings: Error %s %s %s: %s", action, global ? "global" : "local", subject, key.c_str()));
}

} // namespace

bool Settings::Fetch(const IsoString& key, bool& value, Scope scope)
{
    return ReadScalar(API->Global.ReadSettingsFlag, key, value, scope);
}

bool Settings::Fetch(const IsoString& key, int& value, Scope scope)
{
    return ReadScalar(API->Global.ReadSettingsInteger, key, value, scope);
}

bool Settings::Fetch(const IsoString& key, unsigned& value, Scope scope)
{
    return ReadScalar(API->Global.ReadSettingsUnsignedInteger, key, value, scope);
}

bool Settings::Fetch(const IsoString& key, double& value, Scope scope)
{
    return ReadScalar(API->Global.ReadSettingsReal, key, value, scope);
}

bool Settings::Fetch(const IsoString& key, String& value, Scope scope)
{
    char16_t* text = nullptr;
    const bool found = API->Global.ReadSettingsString(ModuleHandle(), &text, key.c_str(), scope);
    if (found && text != nullptr) {
        // The block has an owner before the assignment, so it goes back to the module's allocator
        // even if the assignment throws.
        const ModuleBlock<char16_t> owner(text);
        value = text;
    }
    return s_lastReadOK = found;
}

bool Settings::Fetch(const IsoString& key, ByteArray& value, Scope scope)
{
    void* block = nullptr;
    size_t size = 0;
    const bool found = API->Global.ReadSettingsBlock(ModuleHandle(), &block, &size, key.c_str(), scope);
    if (found && block != nullptr) {
        // The host reports the size in bytes, so the block is held as uint8 and the range ends at
        // its start plus that size. The owner frees it after the array is built.
        const ModuleBlock<uint8> bytes(static_cast<uint8*>(block));
        value = ByteArray(bytes.get(), bytes.get() + size);
    }
    return s_lastReadOK = found;
}

bool Settings::LastReadOK()
{
    return s_lastReadOK;
}

void Settings::Store(const IsoString& key, bool value, Scope scope)
{
    const bool accepted = API->Global.WriteSettingsFlag(ModuleHandle(), value, key.c_str(), scope);
    CheckChange(accepted, "writing", scope, "boolean data", key);
}

void Settings::Store(const IsoString& key, int value, Scope scope)
{
    const bool accepted = API->Global.WriteSettingsInteger(ModuleHandle(), value, key.c_str(), scope);
    CheckChange(accepted, "writing", scope, "integer data", key);
}

void Settings::Store(const IsoString& key, unsigned value, Scope scope)
{
    const bool accepted = API->Global.WriteSettingsUnsignedInteger(ModuleHandle(), value, key.c_str(), scope);
    CheckChange(accepted, "writing", scope, "unsigned integer data", key);
}

void Settings::Store(const IsoString& key, double value, Scope scope)
{
    const bool accepted = API->Global.WriteSettingsReal(ModuleHandle(), value, key.c_str(), scope);
    CheckChange(accepted, "writing", scope, "floating point data", key);
}

void Settings::Store(const IsoString& key, const String& value, Scope scope)
{
    const bool accepted = API->Global.WriteSettingsString(ModuleHandle(), value.c_str(), key.c_str(), scope);
    CheckChange(accepted, "writing", scope, "String data", key);
}

void Settings::Store(const IsoString& key, const ByteArray& value, Scope scope)
{
    // An empty array goes to the host as a null pointer with length 0, so Begin() is not called on
    // it.
    const uint8* bytes = value.IsEmpty() ? nullptr : value.Begin();
    const bool accepted = API->Global.WriteSettingsBlock(ModuleHandle(), bytes, value.Length(), key.c_str(), scope);
    CheckChange(accepted, "writing", scope, "ByteArray data", key);
}

void Settings::Delete(const IsoString& key, Scope scope)
{
    const bool accepted = API->Global.DeleteSettingsItem(ModuleHandle(), key.c_str(), scope);
    CheckChange(accepted, "removing", scope, "settings key", key);
}

bool Settings::CanReadGlobal(const IsoString& key)
{
    // The host answers with a set of bits. This tests the read bit alone, whatever the write bit
    // says.
    return API->Global.GetSettingsItemGlobalAccess(ModuleHandle(), key.c_str()) & abi::SettingsAccess::Read;
}

bool Settings::CanWriteGlobal(const IsoString& key)
{
    return API->Global.GetSettingsItemGlobalAccess(ModuleHandle(), key.c_str()) & abi::SettingsAccess::Write;
}

void Settings::SetGlobalKeyAccess(const IsoString& key, bool allowRead, bool allowWrite)
{
    // A bool multiplied by a flag gives the flag or 0, so allowing reads but not writes yields
    // just the Read bit, and refusing both yields 0.
    const uint32 access = allowRead * abi::SettingsAccess::Read | allowWrite * abi::SettingsAccess::Write;
    const bool accepted = API->Global.SetSettingsItemGlobalAccess(ModuleHandle(), key.c_str(), access);
    CheckChange(accepted, "setting", Global, "key access", key);
}

} // namespace ovl
