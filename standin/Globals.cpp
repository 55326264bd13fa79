/*
 * Stores the host's global variables by name, each with its own type, and answers the calls that
 * read and write them. Reads copy the value under `m_mutex` and need no update. Writes by the
 * module need the root thread and an open update, whose mark is `m_beforeUpdate`, a copy of all
 * variables. Entering an update takes that copy, cancelling restores it and exiting drops it.
 */
#include "standin/Globals.h"

namespace standin {

template <typename T>
T Globals::Read(const char* id)
{
    const std::lock_guard lock(m_mutex);
    const auto variable = m_variables.find(id);
    // A variable of another type is refused like an unknown one. The `Refusal` is caught in
    // `Function`, so the module sees 0 and a last error.
    if (variable == m_variables.end() || !std::holds_alternative<T>(variable->second))
        throw Refusal();
    return std::get<T>(variable->second);
}

bool Globals::Write(const char* id, Value value)
{
    m_host.RequireRootThread();
    if (!m_beforeUpdate)
        throw Refusal();
    Set(id, std::move(value));
    return true;
}

void Globals::Set(const std::string& id, Value value)
{
    // Needs no open update itself, which lets the host side set variables directly. A value of a
    // new type replaces the old type too, and later reads must ask for the new one.
    const std::lock_guard lock(m_mutex);
    m_variables[id] = std::move(value);
}

Globals::Globals(Host& host) : m_host(host)
{
    // `hardware_concurrency` may answer 0 when the number is unknown.
    const auto processors = int32(std::max(1u, std::thread::hardware_concurrency()));
    m_variables = {{"System/NumberOfProcessors", processors},
                   {"Process/MaxProcessors", processors},
                   {"Process/EnableParallelProcessing", true},
                   {"Process/EnableParallelModuleProcessing", true},
                   {"Process/EnableThreadCPUAffinity", false}};

    const auto answer = []<typename Output>(auto value, Output* output) {
        // A null output is allowed and makes the call a test for existence and type, since `Read`
        // has run by then.
        if (output != nullptr)
            *output = Output(value);
        return true;
    };
    auto& api = host.api.Global;
    api.GetGlobalFlag = [=, this](const char* id, Bool* value) { return answer(Read<bool>(id), value); };
    api.GetGlobalReal = [=, this](const char* id, double* value) { return answer(Read<double>(id), value); };
    api.GetGlobalColor = [=, this](const char* id, uint32* value) { return answer(Read<Color>(id), value); };
    api.GetGlobalInteger = [=, this](const char* id, void* value, Bool isSigned) {
        // The flag must match the stored type: "Process/MaxProcessors" is held as `int32`, so an
        // unsigned read is refused. A negative value keeps its bits in the `uint32` output.
        return answer(isSigned ? uint32(Read<int32>(id)) : Read<uint32>(id), static_cast<uint32*>(value));
    };
    api.GetGlobalString = [this](const char* id, char16_t* text, size_t* length) {
        const auto value = Read<std::u16string>(id);
        return length == nullptr || AnswerText(value, text, length);
    };
    api.GetGlobalFont = [=, this](const char* id, char16_t* face, size_t* length, int32* pointSize) {
        const auto font = Read<Font>(id);
        // The size is stored first, even if the face then cannot be answered.
        return answer(font.pointSize, pointSize) && (length == nullptr || AnswerText(font.face, face, length));
    };

    api.SetGlobalFlag = [this](const char* id, bool value) { return Write(id, value); };
    api.SetGlobalReal = [this](const char* id, double value) { return Write(id, value); };
    api.SetGlobalColor = [this](const char* id, uint32 value) { return Write(id, Color(value)); };
    api.SetGlobalInteger = [this](const char* id, uint32 value, Bool isSigned) {
        return isSigned ? Write(id, int32(value)) : Write(id, value);
    };
    api.SetGlobalString = [this](const char* id, const char16_t* text) { return Write(id, std::u16string(text)); };
    api.SetGlobalFont = [this](const char* id, const char16_t* face, int32 pointSize) {
        return Write(id, Font{face, pointSize});
    };
    BindUpdates();
}

void Globals::BindUpdates()
{
    // Checks that an update is open, or is not, as the caller needs, and hands back the lock. The
    // caller must keep it in a variable to hold the mutex until its work is done.
    const auto enter = [this](bool updating) {
        m_host.RequireRootThread();
        if (m_beforeUpdate.has_value() != updating)
            m_host.Reject(updating ? "no update is open" : "an update is open");
        return std::unique_lock(m_mutex);
    };
    auto& api = m_host.api.Global;
    api.IsGlobalSettingsUpdateContextActive = [this] { return m_beforeUpdate.has_value(); };
    api.EnterGlobalSettingsUpdateContext = [=, this] {
        const auto lock = enter(false);
        // The copy also marks the update as open, so updates do not nest.
        m_beforeUpdate = m_variables;
        return true;
    };
    api.CancelGlobalSettingsUpdate = [=, this](ModuleHandle module, uint32) {
        m_host.RequireModule(module);
        const auto lock = enter(true);
        // Restores the values but leaves the update open: it can write again or cancel again, and
        // must still be exited.
        m_variables = *m_beforeUpdate;
        return true;
    };
    api.ExitGlobalSettingsUpdateContext = [=, this] {
        const auto lock = enter(true);
        // Dropping the copy is all it takes to keep the changes, as writes go straight into
        // `m_variables`.
        m_beforeUpdate.reset();
        return true;
    };
}

void Globals::Audit()
{
    // Still set after an enter without an exit, even if the update was cancelled.
    if (m_beforeUpdate)
        m_host.NoteFault("an update of the global variables was left open");
}

} // namespace standin
