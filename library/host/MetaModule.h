#pragma once

#include "foundation/String.h"
#include "host/MetaObject.h"

#include <memory>

namespace ovl {

/// The root of the metadata tree: the module's identity and its answers to the host's global routines.
class MetaModule : public MetaObject {
public:
    /// Becomes `Module`. Raises `Error` when there is one already.
    MetaModule();
    ~MetaModule() override;

    void PerformAPIDefinitions() const override;

    /// A marker text of static lifetime, or null.
    virtual const char* UniqueId() const { return nullptr; }

    /// A marker text of static lifetime: "ORVALIS_MODULE_VERSION_major.minor.release.build.language[.suffix]".
    virtual const char* Version() const = 0;

    virtual IsoString Name() const = 0;
    virtual String Description() const { return {}; }
    virtual String Company() const { return {}; }
    virtual String Author() const { return {}; }
    virtual String Copyright() const { return {}; }
    virtual String TradeMarks() const { return {}; }
    virtual String OriginalFileName() const { return {}; }
    virtual void GetReleaseDate(int& year, int& month, int& day) const { year = month = day = 0; }

    /// The memory of the texts and blocks that the host hands to the module.
    virtual void* Allocate(size_t size) { return ::operator new(size); }
    virtual void Deallocate(void* block) { ::operator delete(block); }

    virtual void OnLoad() {}
    virtual void OnUnload() {}

    /// The fields of `Version()`; zeros and empty texts when it is malformed.
    void GetVersion(int& major, int& minor, int& release, int& build, IsoString& language, IsoString& suffix) const;

    /// Such as "Velquor module version 01.00.00.0001".
    IsoString ReadableVersion() const;

    /// Whether the host is bound.
    bool IsInstalled() const;

    /// In the root thread, lets the host run pending events. In a worker, raises `ProcessAborted` when asked to stop.
    static void ProcessEvents();

    void LoadResource(const String& filePath, const String& rootPath);
    void UnloadResource(const String& filePath, const String& rootPath);
};

/// The one module object; null until installation.
extern MetaModule* Module;

struct ModuleDeallocator {
    void operator()(void* block) const { Module->Deallocate(block); }
};

/// Owns a block that the host obtained from the module's allocation routine.
template <typename T>
using ModuleBlock = std::unique_ptr<T, ModuleDeallocator>;

} // namespace ovl
