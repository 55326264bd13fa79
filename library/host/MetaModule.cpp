#include "host/MetaModule.h"

#include "foundation/Exception.h"
#include "foundation/Guarded.h"
#include "foundation/Thread.h"
#include "host/API.h"
#include "host/OrvalisVersion.h"
#include "host/StatusMonitor.h"
#include "interface/ProcessInterface.h"

#include <string_view>

namespace ovl {

MetaModule* Module = nullptr;

namespace {

/// The routines that the host calls outside any process or interface.
struct GlobalContextDispatcher {
    static void OnLoad()
    {
        Guarded([] { Module->OnLoad(); });
    }

    static void OnUnload()
    {
        // However unloading goes, no thread may wake up in code that is gone.
        struct DispatcherStop {
            ~DispatcherStop() { StatusMonitor::StopDispatcher(); }
        } stop;
        Guarded([] {
            Module->OnUnload();
            for (size_t i = 0; i < Module->Children().size(); ++i)
                if (const auto* interface = dynamic_cast<const ProcessInterface*>(Module->Children()[i]))
                    interface->SaveIfLaunched();
        });
    }

    static void* Allocate(size_t size)
    {
        return Guarded(nullptr, [size] { return Module->Allocate(size); });
    }

    static void Deallocate(void* block)
    {
        Guarded([block] { Module->Deallocate(block); });
    }
};

} // namespace

MetaModule::MetaModule() : MetaObject(nullptr)
{
    if (Module != nullptr)
        throw Error("MetaModule: Module redefinition not allowed");
    Module = this;
}

MetaModule::~MetaModule()
{
    if (Module == this)
        Module = nullptr;
}

void MetaModule::PerformAPIDefinitions() const
{
    OrvalisVersion::Initialize();

    const auto& definition = API->ModuleDefinition;
    definition.EnterModuleDefinitionContext();
    definition.SetModuleOnLoadRoutine(GlobalContextDispatcher::OnLoad);
    definition.SetModuleOnUnloadRoutine(GlobalContextDispatcher::OnUnload);
    definition.SetModuleAllocationRoutine(GlobalContextDispatcher::Allocate);
    definition.SetModuleDeallocationRoutine(GlobalContextDispatcher::Deallocate);
    for (size_t i = 0; i < Children().size(); ++i) // by index: a child may add another
        Children()[i]->PerformAPIDefinitions();
    definition.ExitModuleDefinitionContext();
}

void MetaModule::GetVersion(int& major, int& minor, int& release, int& build, IsoString& language,
                            IsoString& suffix) const
{
    major = minor = release = build = 0;
    language.Clear();
    suffix.Clear();

    constexpr std::string_view prefix = "ORVALIS_MODULE_VERSION_";
    Array<IsoString> fields;
    IsoString(Version()).Break(fields, '.', /*trim=*/false, prefix.size());
    if (fields.Length() != 5 && fields.Length() != 6)
        return;
    int numbers[4];
    for (size_t i = 0; i < 4; ++i)
        if (!fields[i].TryToInt(numbers[i]))
            return;
    major = numbers[0];
    minor = numbers[1];
    release = numbers[2];
    build = numbers[3];
    language = fields[4];
    if (fields.Length() == 6)
        suffix = fields[5];
}

IsoString MetaModule::ReadableVersion() const
{
    int major, minor, release, build;
    IsoString language, suffix;
    GetVersion(major, minor, release, build, language, suffix);
    return Name().AppendFormat(" module version %02d.%02d.%02d.%04d", major, minor, release, build);
}

bool MetaModule::IsInstalled() const
{
    return API != nullptr;
}

void MetaModule::ProcessEvents()
{
    const abi::ThreadHandle thread = API->Thread.GetCurrentThread();
    if (thread == nullptr)
        API->Global.ProcessEvents();
    else if (API->Thread.GetThreadStatus(thread) & Thread::abortRequest)
        throw ProcessAborted();
}

void MetaModule::LoadResource(const String& filePath, const String& rootPath)
{
    OVL_CHECKED(Module, LoadResource, ModuleHandle(), filePath.c_str(), rootPath.c_str());
}

void MetaModule::UnloadResource(const String& filePath, const String& rootPath)
{
    OVL_CHECKED(Module, UnloadResource, ModuleHandle(), filePath.c_str(), rootPath.c_str());
}

} // namespace ovl
