#pragma once

#include "standin/Controls.h"
#include "standin/Instance.h"

namespace standin {

/// A declared process interface, with what a user can do to it. What cannot be tried throws `std::runtime_error`.
class Interface {
public:
    /// The registered routine that this host function sets, or null.
    template <typename Routine>
    Routine RoutineOf(const Function<void(Routine)>& setter) const
    {
        const auto found = m_routines.find(&setter);
        return found != m_routines.end() ? reinterpret_cast<Routine>(found->second) : nullptr;
    }

    /// Calls that routine: `Call(api.SetImageSavedNotificationRoutine, view.Lend())`.
    template <typename Result, typename... Parameters>
    Result Call(const Function<void(Result (*)(InterfaceHandle, Parameters...))>& setter,
                std::type_identity_t<Parameters>... arguments) const
    {
        const auto routine = RoutineOf(setter);
        if (routine == nullptr)
            throw std::runtime_error(id + " has not called " + setter.Name());
        return routine(handle, arguments...);
    }

    /// Gives the interface its window the first time, and shows that if the interface agrees to open.
    bool Launch(ProcessClassHandle process = nullptr, InstanceHandle instance = nullptr);

    /// The outcome of the execution that the interface asks for; a failure if it asks for none.
    Outcome Apply() const;
    void Reset() const;

    /// Has the instance validated first, if the interface asks for that.
    Outcome Import(const Instance& instance) const;
    Instance NewInstance() const;

    InterfaceHandle handle = nullptr;
    std::string id;
    Control* window = nullptr; ///< Null until the first launch.
    Bool isDynamic = false;    ///< This and the flags are the answers to the latest launch.
    uint32 launchFlags = 0;

private:
    friend class Interfaces;

    std::map<const FunctionBase*, void (*)()> m_routines;
};

/// Receives the declarations of process interfaces, and serves the requests to launch one, or an instance. A definition
/// outside its context is a fault. Texts, icons and features are left to the recorder.
class Interfaces : public Service {
public:
    static constexpr Pair screenCenter = {960, 540};

    explicit Interfaces(Host& host);

    /// Throws `std::runtime_error` when there is none.
    Interface& Find(std::string_view id);

    void OnUnload() override;

    /// A module leaves its interfaces' windows to the host, with the controls and sizers in them. Each is excused one
    /// reference.
    void Audit() override;

private:
    friend class Interface;

    enum class Context { Outside, Definitions, Interface };

    void BindDefinitions();
    void Move(Context from, Context to);
    Outcome Run(Instance instance, int32 mode) const;

    Host& m_host;
    Context m_context = Context::Outside;
    std::deque<Interface> m_interfaces;
    std::vector<Control*> m_abandonedWindows;
    Outcome m_lastExecution;
};

} // namespace standin
