/*
 * Collects the interfaces a module defines, and later plays the user who opens, applies, resets or
 * feeds them. While the module defines, `Move` tracks the context and the bound setters store each
 * routine under the address of the setter that took it; `Call` and `RoutineOf` are later given
 * that setter to name the routine. Launched instances run through `Run`, whose outcome is left in
 * `m_lastExecution` for `Apply`. On unload the definitions go, but their windows are remembered
 * for the next audit.
 */
#include "standin/Interfaces.h"

#include "standin/Globals.h"
#include "standin/Modules.h"

#include <utility>

namespace standin {
namespace {

auto& Setters()
{
    return Host::Current().api.InterfaceDefinition;
}

// The module's code may be gone, so no event is fired.
void Excuse(Object& object)
{
    // Takes away one reference at most: 1 becomes 0, 0 stays 0, and 3 becomes 2, which
    // `Host::Audit` still reports.
    object.references -= object.references != 0;
}

// Follows nested sizers down; an item without one passes null, which ends the descent.
void ExcuseSizers(Sizer* sizer)
{
    if (sizer == nullptr)
        return;
    Excuse(*sizer);
    for (const Sizer::Item& item : sizer->items)
        ExcuseSizers(item.sizer);
}

void ExcuseControls(Control& control)
{
    Excuse(control);
    ExcuseSizers(control.sizer);
    for (Control* child : control.children)
        ExcuseControls(*child);
}

} // namespace

bool Interface::Launch(ProcessClassHandle process, InstanceHandle instance)
{
    // The window is made and initialised on the first launch only, then reused. The launch routine
    // runs each time, and if it declines, the window exists but is not shown.
    if (window == nullptr) {
        window = &Host::Current().Create<Control>(handle);
        Call(Setters().SetInterfaceInitializationRoutine, window->Lend());
    }
    if (!Call(Setters().SetInterfaceLaunchRoutine, process, instance, &isDynamic, &launchFlags))
        return false;
    window->Show();
    return true;
}

Outcome Interface::Apply() const
{
    Outcome& outcome = Host::Current().Get<Interfaces>().m_lastExecution;
    // Cleared first, because the outcome arrives sideways: the apply routine may call
    // `LaunchProcessInstance`, which overwrites this field. If it launches nothing, the result is
    // a failure without a reason; after several launches, the last one counts.
    outcome = {};
    Call(Setters().SetInterfaceApplyRoutine);
    return outcome;
}

void Interface::Reset() const
{
    Call(Setters().SetInterfaceResetRoutine);
}

Outcome Interface::Import(const Instance& instance) const
{
    // The validation routine is optional. When there is one, its refusal keeps the instance from
    // being imported.
    if (const auto validate = RoutineOf(Setters().SetInterfaceProcessValidationRoutine)) {
        Outcome valid = Ask(
            [&](char16_t* reason, uint32 capacity) { return validate(handle, instance.Handle(), reason, capacity); });
        if (!valid)
            return valid;
    }
    return {Call(Setters().SetInterfaceProcessImportRoutine, instance.Handle()) != 0};
}

Instance Interface::NewInstance() const
{
    ProcessClassHandle process = nullptr;
    const InstanceHandle created = Call(Setters().SetInterfaceProcessInstantiationRoutine, &process);
    // The class is known only once the routine has filled in `process`, so the instance starts
    // empty. `Own` then refuses a null and arranges for the new instance to be destroyed.
    Instance instance(Host::Current().Get<Processes>().ClassOf(process), nullptr);
    instance.Own(created);
    return instance;
}

Interfaces::Interfaces(Host& host) : m_host(host)
{
    host.Get<Globals>().Set("Workspace/PrimaryScreenCenterX", screenCenter[0]);
    host.Get<Globals>().Set("Workspace/PrimaryScreenCenterY", screenCenter[1]);
    BindDefinitions();

    host.api.Global.LaunchProcessInterface = [this](InterfaceHandle handle, uint32) {
        m_host.RequireRootThread();
        const auto found = std::ranges::find(m_interfaces, handle, &Interface::handle);
        return found != m_interfaces.end() && found->Launch();
    };
    // The instance is only borrowed: it may be the one that a panel goes on editing.
    host.api.Global.LaunchProcessInstance = [this](ProcessClassHandle process, const void* instance, int32 mode,
                                                   uint32) {
        m_host.RequireRootThread();
        m_lastExecution = Run({m_host.Get<Processes>().ClassOf(process), const_cast<void*>(instance)}, mode);
        return m_lastExecution.succeeded;
    };
}

void Interfaces::BindDefinitions()
{
    auto& api = m_host.api.InterfaceDefinition;

    // Every function needs an open interface, and each one that takes a routine stores it.
    const auto bind = [this]<typename... Parameters>(Function<void(Parameters...)>& function) {
        function = [&]([[maybe_unused]] Parameters... arguments) {
            // Moving from a context to itself changes nothing, but still checks the thread and
            // that an interface is open.
            Move(Context::Interface, Context::Interface);
            if constexpr (sizeof...(Parameters) == 1 && (std::is_function_v<std::remove_pointer_t<Parameters>> && ...))
                m_interfaces.back().m_routines[&function] = (reinterpret_cast<void (*)()>(arguments), ...);
        };
    };
#define OVL_HOST_FUNCTION(group, name, result, parameters) bind(api.name);
#include "abi/groups/InterfaceDefinition.def"
#undef OVL_HOST_FUNCTION

    // Assigned after the list is expanded, so that these bodies are the ones that stay.
    api.EnterInterfaceDefinitionContext = [this] { Move(Context::Outside, Context::Definitions); };
    api.ExitInterfaceDefinitionContext = [this] { Move(Context::Definitions, Context::Outside); };
    api.BeginInterfaceDefinition = [this](InterfaceHandle handle, const char* id, uint32) {
        Move(Context::Definitions, Context::Interface);
        Interface& interface = m_interfaces.emplace_back();
        interface.handle = handle;
        interface.id = id;
    };
    api.EndInterfaceDefinition = [this] { Move(Context::Interface, Context::Definitions); };
}

// The legal path is Outside, Definitions, Interface, and back the same way. Beginning a second
// interface before ending the first finds the context at Interface instead of Definitions and is
// rejected, with the context unchanged.
void Interfaces::Move(Context from, Context to)
{
    m_host.RequireRootThread();
    if (m_context != from || !m_host.Get<Modules>().IsDefining())
        m_host.Reject("a definition outside its context");
    m_context = to;
}

Outcome Interfaces::Run(Instance instance, int32 mode) const
{
    if (mode == LaunchMode::Global)
        return instance.ExecuteGlobal();
    if (mode != LaunchMode::CurrentView)
        return {false, "This host has no such way to launch an instance."};
    const ImageWindow* window = m_host.Get<Windows>().active;
    return window != nullptr ? instance.ExecuteOn(*window->currentView) : Outcome{false, "There is no current view."};
}

Interface& Interfaces::Find(std::string_view id)
{
    const auto found = std::ranges::find(m_interfaces, id, &Interface::id);
    if (found == m_interfaces.end())
        throw std::runtime_error("The module declares no interface " + std::string(id));
    return *found;
}

void Interfaces::OnUnload()
{
    // The windows belong to the host and outlive the interfaces, so they are noted before `clear`
    // drops the last pointers to them here. Resetting the context lets the next module start from
    // Outside even if this one stopped halfway.
    for (const Interface& interface : m_interfaces)
        if (interface.window != nullptr)
            m_abandonedWindows.push_back(interface.window);
    m_interfaces.clear();
    m_context = Context::Outside;
}

void Interfaces::Audit()
{
    // Emptying the list keeps a second audit from excusing the same windows again and hiding a
    // reference that is really left over.
    for (Control* window : std::exchange(m_abandonedWindows, {}))
        ExcuseControls(*window);
}

} // namespace standin
