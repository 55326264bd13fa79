/*
 * Takes a module through its life in the host: binds the definition functions and the host
 * queries, runs the three entry points in order, and takes everything down again. The routines
 * that the module registers along the way land in one record, which loading, unloading, the
 * codename query and the allocators all read. Each load has to be followed by an unload, even when
 * it has thrown, because that is where the description, the routines and the library are given up.
 */
#include "standin/Modules.h"

#include "standin/Threads.h"

#include <cstring>
#include <dlfcn.h>
#include <stdexcept>
#include <utility>

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

namespace standin {
namespace {

// The caller names the function type, since `dlsym` gives back an untyped address.
template <typename Function>
Function* Symbol(void* library, const char* name)
{
    void* address = dlsym(library, name);
    if (address == nullptr)
        throw std::runtime_error(std::string("The module does not export ") + name + '.');
    return reinterpret_cast<Function*>(address);
}

// Zero means success; any other result ends the load with an exception that names the step.
void RequireSuccess(int32 result, const char* step)
{
    if (result != 0)
        throw std::runtime_error(std::string("The module's ") + step + " failed.");
}

} // namespace

Modules::Modules(Host& host) : m_host(host)
{
    BindDefinitions();
    BindHostInformation();
    host.api.Global.ProcessEvents = [&host] { host.RequireRootThread(); };
}

void Modules::BindDefinitions()
{
    // Compares the wanted state with the actual one, so this one check covers a setter outside the
    // context, a second enter and an exit without an enter.
    const auto expectDefining = [this](bool defining) {
        if (m_defining != defining)
            m_host.Reject(defining ? "outside the definition context" : "inside the definition context");
    };
    const auto storeIn = [=]<typename Routine>(Routine& slot) {
        return [=, &slot](Routine routine) {
            expectDefining(true);
            slot = routine;
        };
    };
    const auto setDefining = [=, this](bool defining) {
        return [=, this] {
            expectDefining(!defining);
            m_defining = defining;
        };
    };
    auto& definition = m_host.api.ModuleDefinition;
    definition.EnterModuleDefinitionContext = setDefining(true);
    definition.ExitModuleDefinitionContext = setDefining(false);
    definition.SetModuleOnLoadRoutine = storeIn(m_routines.onLoad);
    definition.SetModuleOnUnloadRoutine = storeIn(m_routines.onUnload);
    definition.SetModuleAllocationRoutine = storeIn(m_routines.allocate);
    definition.SetModuleDeallocationRoutine = storeIn(m_routines.deallocate);
}

void Modules::BindHostInformation()
{
    auto& global = m_host.api.Global;
    global.GetOrvalisVersion = [](int32* major, int32* minor, int32* release, int32* build, int32* beta,
                                  Bool* confidential, Bool* le, char* language) {
        *major = 1;
        *minor = *release = *build = *beta = 0;
        *confidential = *le = false;
        // Writes four characters with the terminator, so the module's buffer must hold at least
        // that many.
        std::strcpy(language, "eng");
    };
    // A module first asks before it has registered its allocation routine, and then gets no codename.
    global.GetOrvalisCodename = [this](ModuleHandle module) {
        m_host.RequireModule(module);
        return m_routines.allocate != nullptr ? AllocateText(u"Stand-in") : nullptr;
    };
}

void Modules::Load(const EntryPoints& module, int32 mode)
{
    // Kept before the first step, since `Unload` needs `identify` to free the description even if
    // a later step fails.
    m_module = module;
    RequireSuccess(module.install(mode), "installation");
    RequireSuccess(module.identify(nullptr, IdentificationPhase::Build), "identification");
    RequireSuccess(module.identify(&m_description, IdentificationPhase::HandOver), "identification");
    RequireSuccess(module.initialize(m_host.TheModuleHandle(), Host::Resolve, interfaceVersion), "initialisation");
    // Set after the last entry point, so a module that failed to initialise does not get its
    // unload routine called, while one whose load routine throws does.
    m_initialized = true;
    if (m_routines.onLoad != nullptr)
        m_routines.onLoad();
}

void Modules::Load(const std::string& path, int32 mode)
{
    // `RTLD_NOW` makes an unresolved symbol fail here and not in the middle of a later call.
    m_library = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (m_library == nullptr)
        throw std::runtime_error(dlerror());
#ifdef __SANITIZE_ADDRESS__
    // A module never deletes its metadata. That, and whatever it still points to, is no leak once the library is
    // closed.
    const __lsan::ScopedDisabler installation;
#endif
    Load(EntryPoints{Symbol<InstallFunction>(m_library, "InstallOrvalisModule"),
                     Symbol<IdentifyFunction>(m_library, "IdentifyOrvalisModule"),
                     Symbol<InitializeFunction>(m_library, "InitializeOrvalisModule")},
         mode);
}

void Modules::Unload()
{
    // The flag is cleared before the routine runs, so a second `Unload` does not run it again.
    if (std::exchange(m_initialized, false) && m_routines.onUnload != nullptr)
        m_routines.onUnload();
    if (std::exchange(m_description, nullptr) != nullptr && m_module.identify(nullptr, IdentificationPhase::Free) != 0)
        m_host.NoteFault("the module did not free its description");
    // The services let go of the module's routines while the library that holds their code is
    // still open.
    for (const auto& service : m_host.m_services)
        service->OnUnload();
    m_routines = {};
    m_defining = false;
    if (m_host.Get<Threads>().Running() != 0)
        m_host.NoteFault("a thread outlives its module"); // so its code must stay
    else if (m_library != nullptr)
        dlclose(std::exchange(m_library, nullptr));
}

void* Modules::Allocate(size_t size) const
{
    void* block = m_routines.allocate != nullptr ? m_routines.allocate(size) : nullptr;
    if (block == nullptr)
        throw Refusal();
    return block;
}

char16_t* Modules::AllocateText(std::u16string_view text) const
{
    auto* copy = static_cast<char16_t*>(Allocate((text.size() + 1) * sizeof(char16_t)));
    // `copy` returns the number of characters written, which is the index of the terminator: 3 for
    // "abc", in a block of (3 + 1) * 2 = 8 bytes.
    copy[text.copy(copy, text.size())] = 0;
    return copy;
}

} // namespace standin
