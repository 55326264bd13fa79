#pragma once

#include "foundation/Array.h"
#include "foundation/String.h"

namespace ovl {

/// The host's persistent store. Local keys are this module's own; global keys are shared between modules.
///
/// A value is a `bool`, `int`, `unsigned`, `double`, `String` or `ByteArray`. A read that fails gives false and leaves
/// its output alone, as does a text or block read that the host answers without a buffer, though it gives true; a
/// refused change raises `APIError`.
class Settings {
public:
    static bool Read(const IsoString& key, auto& value) { return Fetch(key, value, Local); }
    static bool ReadGlobal(const IsoString& key, auto& value) { return Fetch(key, value, Global); }

    /// The outcome of the latest read in any thread; false before the first.
    static bool LastReadOK();

    static void Write(const IsoString& key, const auto& value) { Store(key, value, Local); }
    static void WriteGlobal(const IsoString& key, const auto& value) { Store(key, value, Global); }

    static void Remove(const IsoString& key) { Delete(key, Local); }
    static void RemoveGlobal(const IsoString& key) { Delete(key, Global); }

    static bool CanReadGlobal(const IsoString& key);
    static bool CanWriteGlobal(const IsoString& key);
    static void SetGlobalKeyAccess(const IsoString& key, bool allowRead, bool allowWrite);

private:
    enum Scope { Local, Global };

    static bool Fetch(const IsoString& key, bool& value, Scope scope);
    static bool Fetch(const IsoString& key, int& value, Scope scope);
    static bool Fetch(const IsoString& key, unsigned& value, Scope scope);
    static bool Fetch(const IsoString& key, double& value, Scope scope);
    static bool Fetch(const IsoString& key, String& value, Scope scope);
    static bool Fetch(const IsoString& key, ByteArray& value, Scope scope);

    static void Store(const IsoString& key, bool value, Scope scope);
    static void Store(const IsoString& key, int value, Scope scope);
    static void Store(const IsoString& key, unsigned value, Scope scope);
    static void Store(const IsoString& key, double value, Scope scope);
    static void Store(const IsoString& key, const String& value, Scope scope);
    static void Store(const IsoString& key, const ByteArray& value, Scope scope);

    /// Without this, a text literal would be stored as `true`.
    static void Store(const IsoString& key, const auto* text, Scope scope) { Store(key, String(text), scope); }

    static void Delete(const IsoString& key, Scope scope);
};

} // namespace ovl
