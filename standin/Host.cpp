/*
 * Carries out the host's side of a module call and collects the module's mistakes. `Enter` names,
 * records and counts the call, and may refuse it; the bound bodies then turn handles into objects
 * through one table, and a misuse goes through `Reject` into the fault list. A refusal travels as
 * a thrown `Refusal`, whose code `Fail` keeps for the calling thread. `m_mutex` is not recursive,
 * so whatever looks up an object or notes a fault has to run without holding it.
 */
#include "standin/Host.h"

#include <sstream>
#include <utility>

namespace standin {
namespace {

Host* s_host = nullptr;
thread_local uint32 t_lastError = 0;
thread_local const char* t_lastFunction = "(no host call)";

} // namespace

void FunctionBase::Enter(std::initializer_list<Argument> arguments)
{
    t_lastFunction = m_name;
    Host& host = Host::Current();
    const std::string_view name = m_name;
    if (host.m_recording.load(std::memory_order_relaxed) && !name.starts_with("UI/")) {
        std::ostringstream line;
        // Drops the group, so `Group/Name` is recorded as `Name`. Without a slash, `npos + 1`
        // wraps to 0 and the whole name stays.
        line << name.substr(name.find('/') + 1) << '(';
        // A null text must be caught before the quoting branches, which would read through it;
        // `Describe` shows it as `null`.
        const auto print = [&]<typename T>(T value) {
            if constexpr (std::is_arithmetic_v<T>)
                line << value;
            else if (std::is_same_v<T, const void*> || value == nullptr)
                line << host.Describe(value);
            else if constexpr (std::is_same_v<T, const char16_t*>)
                line << '"' << ToUTF8(value) << '"';
            else
                line << '"' << value << '"';
        };
        for (const char* separator = ""; const Argument& argument : arguments) {
            line << std::exchange(separator, ", ");
            std::visit(print, argument);
        }
        // Locked only once the arguments are printed: `Describe` takes the same mutex through
        // `Lookup` and would deadlock under it.
        const std::lock_guard lock(host.m_mutex);
        host.m_record.push_back(line.str() + ')');
    }
    // Relaxed, so that counting does not order the module's threads and hide their races.
    if (m_calls.fetch_add(1, std::memory_order_relaxed) + 1 == m_refusedCall.load(std::memory_order_relaxed))
        throw Refusal();
}

void FunctionBase::Fail(Refusal refusal)
{
    t_lastError = refusal.code;
}

Host::Host()
{
    s_host = this;
    t_lastError = 0;
    BindErrors();
    BindObjects();
    // Order matters here: the constructor of `Interfaces` calls `Get<Globals>()`, which throws
    // `std::bad_cast` unless `Globals` is already in the list.
    AddServices();
}

Host::~Host()
{
    // Last built, first destroyed, so that a service can still use those it was built upon.
    // `s_host` is cleared after services and objects, which keeps `Current` usable in their
    // destructors.
    while (!m_services.empty())
        m_services.pop_back();
    m_objects.clear();
    s_host = nullptr;
}

Host& Host::Current()
{
    return *s_host;
}

void Host::BindErrors()
{
    api.Global.LastError = [] { return t_lastError; };
    api.Global.ErrorMessage = [](uint32 code, char16_t* text, size_t* length) {
        return AnswerText(code == Refusal().code ? u"The host refused the call." : u"", text, length);
    };
}

void Host::BindObjects()
{
    api.UI.AttachToUIObject = [this](ModuleHandle module, Handle handle) {
        RequireModule(module);
        return FindAlive(handle).Lend() != nullptr;
    };
    api.UI.DetachFromUIObject = [this](ModuleHandle module, Handle handle) {
        RequireModule(module);
        // `FindKnown` lets a dead object through to the check below. With two references, the
        // first call leaves 1, the second reaches 0 and runs `OnReleased`, and a third is
        // rejected.
        Object& object = FindKnown(handle);
        if (object.references == 0)
            Reject(std::string("no reference left to give back for a ") + object.type);
        if (--object.references == 0)
            object.OnReleased();
        return true;
    };
    api.UI.GetUIObjectRefCount = [this](Handle handle) { return FindKnown(handle).references.load(); };
    api.UI.GetUIObjectType = [this](Handle handle, char* type, size_t* length) {
        return AnswerText(FindAlive(handle).type, type, length);
    };
    api.UI.GetUIObjectId = [this](Handle handle, char16_t* id, size_t* length) {
        return AnswerText(FindAlive(handle).objectId, id, length);
    };
    api.UI.SetUIObjectId = [this](Handle handle, const char16_t* id) {
        FindAlive(handle).objectId = id;
        return true;
    };
}

Object& Host::Adopt(std::unique_ptr<Object> object)
{
    const std::lock_guard lock(m_mutex);
    auto& slot = m_objects[object.get()];
    slot = std::move(object);
    return *slot;
}

Object* Host::Lookup(const void* handle)
{
    const std::lock_guard lock(m_mutex);
    const auto found = m_objects.find(handle);
    return found == m_objects.end() ? nullptr : found->second.get();
}

Object& Host::FindKnown(const void* handle)
{
    if (handle == nullptr)
        throw Refusal();
    Object* object = Lookup(handle);
    if (object == nullptr)
        Reject("a foreign handle");
    return *object;
}

Object& Host::FindAlive(const void* handle)
{
    Object& object = FindKnown(handle);
    if (!object.IsAlive())
        Reject(std::string("the handle of a dead ") + object.type);
    return object;
}

std::string Host::Describe(const void* pointer)
{
    if (pointer == nullptr)
        return "null";
    if (pointer == TheModuleHandle())
        return "<module>";
    const Object* object = Lookup(pointer);
    return object == nullptr ? "*" : std::string("<") + object->type + '>';
}

void Host::NoteFault(std::string what)
{
    const std::lock_guard lock(m_mutex);
    m_faults.push_back(std::move(what));
}

void Host::Reject(std::string what)
{
    NoteFault(t_lastFunction + (": " + std::move(what)));
    throw Refusal();
}

void Host::RequireRootThread()
{
    if (!IsRootThread())
        Reject("called from a worker thread");
}

void Host::RequireModule(ModuleHandle module)
{
    if (module != TheModuleHandle())
        Reject("a wrong module handle");
}

std::vector<std::string> Host::TakeFaults()
{
    const std::lock_guard lock(m_mutex);
    return std::exchange(m_faults, {});
}

void Host::Audit()
{
    // Services go first and without the lock: they may note faults, which takes the mutex, and
    // `Interfaces` drops references of abandoned windows that the count below would otherwise
    // report.
    for (const auto& service : m_services)
        service->Audit();
    const std::lock_guard lock(m_mutex);
    for (const auto& [handle, object] : m_objects)
        if (object->references != 0)
            m_faults.push_back(std::to_string(object->references) + " reference(s) left on a " + object->type);
}

std::vector<std::string> Host::Record(const std::function<void()>& action)
{
    // The flag is shared by the threads, so calls that others make while `action` runs are
    // recorded too.
    m_recording = true;
    action();
    m_recording = false;
    const std::lock_guard lock(m_mutex);
    return std::exchange(m_record, {});
}

} // namespace standin
