#pragma once

#include "standin/Function.h"
#include "standin/Text.h"

#include <memory>
#include <mutex>
#include <thread>
#include <typeinfo>
#include <unordered_map>
#include <vector>

namespace standin {

/// A reference-counted host object; its address is its handle. It is kept until the host goes, so that a dead handle
/// stays recognisable and is never given out again.
class Object {
public:
    explicit Object(const char* type) : type(type) {}
    virtual ~Object() = default;

    /// The handle, with one more reference for the module to adopt.
    Handle Lend()
    {
        ++references;
        return this;
    }

    /// Whether the handle may still be used. An object that the host owns outlives the module's references.
    virtual bool IsAlive() const { return references > 0; }

    /// Called when the module gives back its last reference.
    virtual void OnReleased() {}

    const char* const type;
    std::u16string objectId;
    std::atomic<int64> references = 0; ///< Those that the module holds.
};

/// One part of the host, with its state. Its constructor assigns the bodies of its functions.
class Service {
public:
    virtual ~Service() = default;

    /// Notes as faults what the module has left behind: locks, blocks, running threads.
    virtual void Audit() {}

    /// Forgets what the module has declared, since its objects and routines are about to go.
    virtual void OnUnload() {}
};

/// The host. There is one at a time, and the thread that makes it is the root thread.
///
/// It is strict: what a real host might punish with a crash is noted as a fault, and the call is refused.
class Host {
public:
    Host();
    ~Host();

    static Host& Current();

    /// The resolver that the module is initialised with.
    static void* Resolve(const char* name);

    /// The handle that the module is initialised with.
    ModuleHandle TheModuleHandle() { return this; }

    Functions api;

    /// The members of `api`, in the order of the lists.
    std::vector<FunctionBase*> AllFunctions();

    template <std::derived_from<Service> S>
    S& Get() const
    {
        for (const auto& service : m_services)
            if (auto* found = dynamic_cast<S*>(service.get()))
                return *found;
        throw std::bad_cast();
    }

    // Objects; all thread-safe.

    /// A new object without references: `Create<Pen>(...).Lend()` is what a creation function returns.
    template <std::derived_from<Object> T, typename... Arguments>
    T& Create(Arguments&&... arguments)
    {
        return static_cast<T&>(Adopt(std::make_unique<T>(std::forward<Arguments>(arguments)...)));
    }

    /// The live object behind a handle. A null handle refuses the call; a dead, foreign or mistyped one is a fault too.
    /// `T` may be any base of the object.
    template <typename T>
    T& Find(const void* handle)
    {
        Object& object = FindAlive(handle);
        if (auto* typed = dynamic_cast<T*>(&object))
            return *typed;
        Reject(std::string("a handle of the wrong type, ") + object.type);
    }

    // Faults; all thread-safe.

    void NoteFault(std::string what);

    /// Notes a fault and refuses the current call.
    [[noreturn]] void Reject(std::string what);
    void RequireRootThread();
    void RequireModule(ModuleHandle module);
    bool IsRootThread() const { return std::this_thread::get_id() == m_rootThread; }

    /// Hands over the faults noted so far.
    std::vector<std::string> TakeFaults();

    /// Notes the references, and whatever else, that the module has left behind.
    void Audit();

    // The recorder.

    /// The calls that `action` causes, such as `SetPenWidth(<Pen>, 1.5)`. A text shows in quotes, a handle as its
    /// type, and other pointers as `null`, `<module>` or `*`. Reference counting is left out.
    std::vector<std::string> Record(const std::function<void()>& action);

private:
    friend class FunctionBase;
    friend class Modules;

    template <typename S>
    void Add()
    {
        m_services.push_back(std::make_unique<S>(*this));
    }

    void AddServices();
    void BindErrors();
    void BindObjects();
    Object& Adopt(std::unique_ptr<Object> object);
    Object* Lookup(const void* handle);
    Object& FindKnown(const void* handle);
    Object& FindAlive(const void* handle);
    std::string Describe(const void* pointer);

    const std::thread::id m_rootThread = std::this_thread::get_id();
    std::mutex m_mutex; // guards the faults, the record and the object table
    std::vector<std::string> m_faults, m_record;
    std::atomic<bool> m_recording = false;
    std::unordered_map<const void*, std::unique_ptr<Object>> m_objects;
    std::vector<std::unique_ptr<Service>> m_services;
};

} // namespace standin
