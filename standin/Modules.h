#pragma once

#include "standin/Host.h"

namespace standin {

struct EntryPoints {
    InstallFunction* install;
    IdentifyFunction* identify;
    InitializeFunction* initialize;
};

/// Loads one module at a time, keeps the routines that it registers, and tells it about the host.
class Modules : public Service {
public:
    explicit Modules(Host& host);

    /// Installs, identifies and initialises a module, then runs its load routine. Throws `std::runtime_error` when a
    /// step fails; what the module lets out passes too. Call `Unload` even then.
    void Load(const EntryPoints& module, int32 mode = 0);

    /// The same for a shared library.
    void Load(const std::string& path, int32 mode = 0);

    /// Runs the unload routine, has the description freed and closes the library. Does nothing without a module.
    void Unload();

    /// The loaded module's own record; null without a module.
    const APIModuleDescription* Description() const { return m_description; }

    /// Whether the module is declaring itself just now.
    bool IsDefining() const { return m_defining; }

    /// A block from the module's allocation routine; refuses the current call when there is none to be had.
    void* Allocate(size_t size) const;
    void Deallocate(void* block) const { m_routines.deallocate(block); }

    /// A terminated copy of `text` in such a block.
    char16_t* AllocateText(std::u16string_view text) const;

private:
    void BindDefinitions();
    void BindHostInformation();

    struct Routines {
        ModuleRoutine onLoad, onUnload;
        AllocationRoutine allocate;
        DeallocationRoutine deallocate;
    };

    Host& m_host;
    void* m_library = nullptr;
    EntryPoints m_module = {};
    APIModuleDescription* m_description = nullptr;
    Routines m_routines = {};
    bool m_defining = false, m_initialized = false;
};

} // namespace standin
