/*
 * Drives a process through the routines it registered: reads and writes its parameters, validates
 * it and executes it. `Set` converts a `Value` to the stored type, and `Slot` checks, validates,
 * allocates and copies it; `Get` takes the way back through `Slot` and `Widen`. An execution first
 * passes `Admit`, which stops at the first refusal. Misuse and broken promises of the process
 * throw through `Expect`, while a refusal to validate or run comes back as an `Outcome`.
 */
#include "standin/Instance.h"

#include <cstring>
#include <limits>
#include <stdexcept>

namespace standin {
namespace {

void Expect(bool condition, const std::string& subject, const char* complaint)
{
    if (!condition)
        throw std::runtime_error(subject + ": " + complaint);
}

/// Calls `visit` with a value of the type in which an instance holds a parameter of fixed length.
template <typename Visitor>
auto VisitStorage(const Parameter& parameter, Visitor visit)
{
    // The default also takes `Boolean`, so a boolean occupies an `int32` in the instance. Strings,
    // blocks and tables have no fixed length, and `Set` and `Get` handle them before coming here.
    switch (parameter.type) {
    case ParameterType::UInt8: return visit(uint8());
    case ParameterType::Int8: return visit(int8());
    case ParameterType::UInt16: return visit(uint16());
    case ParameterType::Int16: return visit(int16());
    case ParameterType::UInt32: return visit(uint32());
    case ParameterType::UInt64: return visit(uint64());
    case ParameterType::Int64: return visit(int64());
    case ParameterType::Float: return visit(float());
    case ParameterType::Double: return visit(double());
    default: return visit(int32());
    }
}

template <typename T>
const T& As(const Parameter& parameter, const Value& value)
{
    Expect(std::holds_alternative<T>(value), parameter.id, "a value of the wrong type");
    return std::get<T>(value);
}

/// A `long double` holds every 64-bit integer exactly.
long double ToNumber(const Parameter& parameter, const Value& value)
{
    // A boolean parameter takes nothing but a `bool`. Conversely, a `bool` offered to a numeric
    // parameter falls through to the last line, which refuses it.
    if (parameter.type == ParameterType::Boolean)
        return As<bool>(parameter, value);
    if (const auto* name = std::get_if<std::string>(&value)) {
        const auto alias = parameter.elementAliases.find(*name);
        // An alias is replaced by the identifier it stands for before the search, so it wins over
        // an element of the same name. A string given to a parameter without elements finds
        // nothing and throws.
        for (const auto& [id, number] : parameter.elements)
            if (id == (alias == parameter.elementAliases.end() ? *name : alias->second))
                return number;
        throw std::runtime_error(parameter.id + ": no element " + *name);
    }
    if (const auto* real = std::get_if<double>(&value))
        return *real;
    if (const auto* wide = std::get_if<uint64>(&value))
        return *wide;
    return As<int64>(parameter, value);
}

template <typename T>
T Narrow(const Parameter& parameter, const Value& value)
{
    using Limits = std::numeric_limits<T>;
    // For a `uint8`, 300 fails the limit of 255, and 2.5 fails because it converts to 2. The
    // ranges are tested before the conversion, which is undefined for a number outside the integer
    // type. NaN fails the first comparison. A `float` may round, as only integers must be exact.
    const long double number = ToNumber(parameter, value);
    Expect(number >= parameter.minimum && number <= parameter.maximum && number >= Limits::lowest() &&
               number <= Limits::max() && (!Limits::is_integer || T(number) == number),
           parameter.id, "a value out of range");
    return T(number);
}

template <typename T>
Value Widen(const Parameter& parameter, T number)
{
    if (parameter.type == ParameterType::Boolean)
        return number != 0;
    // If two elements share a number, the first one listed is returned, so `Get` may answer with
    // another identifier than the one `Set` was given. A number without an element falls through
    // and is returned as a number.
    for (const auto& [id, value] : parameter.elements)
        if (value == int32(number))
            return id;
    return std::conditional_t<std::is_floating_point_v<T>, double,
                              std::conditional_t<std::is_same_v<T, uint64>, uint64, int64>>(number);
}

/// The value of one parameter inside one instance.
struct Slot {
    InstanceHandle instance;
    const Parameter& parameter;
    size_t row;

    size_t Length() const { return parameter.length(instance, parameter.handle, row); }

    // A `maxLength` of 0 means no upper limit: with a minimum of 1 and a maximum of 0, length 5
    // passes and length 0 does not. Single numbers are checked here as well, with length 1.
    void CheckLength(size_t length) const
    {
        Expect(length >= parameter.minLength && (parameter.maxLength == 0 || length <= parameter.maxLength),
               parameter.id, "a length out of range");
    }

    void Allocate(size_t length) const
    {
        Expect(parameter.allocate(length, instance, parameter.handle, row), parameter.id, "the process has no room");
    }

    // The storage may be used only inside `access`, before `unlock` is called. A null from `lock`
    // throws first, so a failed lock is not paired with an unlock.
    void WhileLocked(auto access) const
    {
        void* storage = parameter.lock(instance, parameter.handle, row);
        Expect(storage != nullptr, parameter.id, "the process gives no access");
        access(storage);
        if (parameter.unlock != nullptr)
            parameter.unlock(instance, parameter.handle, row);
    }

    template <typename T>
    void Read(T* elements, size_t length) const
    {
        // An empty value may have no storage, and the null that `lock` might then give would count
        // as a failure.
        if (length != 0)
            WhileLocked([&](const void* storage) { std::memcpy(elements, storage, length * sizeof(T)); });
    }

    template <typename T>
    void Write(T* elements, size_t length) const
    {
        // A bad length or a refused value stops here, before anything is allocated or copied. The
        // validation routine receives the same buffer that is copied below, so a change it makes
        // there reaches the instance.
        CheckLength(length);
        Expect(parameter.validate == nullptr || parameter.validate(elements, instance, parameter.handle, row),
               parameter.id, "the process refuses the value");
        // An empty string still asks for length 0, since the copy below is skipped and could not
        // shorten the old value. Lengths count elements: five `char16_t` copy 10 bytes, without a
        // terminator.
        if (parameter.allocate != nullptr)
            Allocate(length);
        if (length != 0)
            WhileLocked([&](void* storage) { std::memcpy(storage, elements, length * sizeof(T)); });
    }
};

} // namespace

Outcome Ask(const std::function<Bool(char16_t*, uint32)>& question)
{
    // Cleared, so that a routine which writes nothing leaves an empty reason.
    char16_t reason[1024] = {};
    const bool accepted = question(reason, std::size(reason));
    return {accepted, ToUTF8(reason)};
}

// Delegating matters: once the other constructor has finished, a throw from this body still runs
// the destructor, so an instance that fails to initialise is destroyed.
Instance::Instance(const ProcessClass& process) : Instance(process, nullptr)
{
    Own(process.create(process.handle));
    Expect(process.initialize == nullptr || process.initialize(Handle()), process.id,
           "the instance cannot be initialised");
}

// Replaces the handle together with its deleter, so the do-nothing deleter of a borrowed instance
// gives way to the process's own `destroy`.
void Instance::Own(InstanceHandle created)
{
    Expect(created != nullptr, m_process.id, "no instance can be made");
    m_handle = {created, m_process.destroy};
}

Instance Instance::Clone() const
{
    Instance clone(m_process, nullptr);
    clone.Own(m_process.clone(Handle()));
    return clone;
}

void Instance::Assign(const Instance& source)
{
    Expect(m_process.assign != nullptr && m_process.assign(Handle(), source.Handle()), m_process.id,
           "the instance cannot be assigned");
}

const Parameter& Instance::Locate(std::string_view id, size_t row) const
{
    const Parameter& parameter = m_process.FindParameter(id);
    // Outside a table only row 0 exists. A column of a table with 3 rows takes rows 0 to 2, and
    // one of an empty table takes none.
    Expect(row < (parameter.table == nullptr ? 1 : Slot{Handle(), *parameter.table, 0}.Length()), parameter.id,
           "no such row");
    return parameter;
}

void Instance::Set(std::string_view id, const Value& value, size_t row)
{
    const Parameter& parameter = Locate(id, row);
    Expect(!parameter.isReadOnly, parameter.id, "read-only");
    const Slot slot = {Handle(), parameter, row};
    // `elements` is a copy, so a validation routine that alters the buffer leaves the caller's
    // value alone.
    const auto writeSequence = [&](auto elements) { slot.Write(elements.data(), elements.size()); };
    switch (parameter.type) {
    case ParameterType::String: return writeSequence(As<std::u16string>(parameter, value));
    case ParameterType::Block: return writeSequence(As<Bytes>(parameter, value));
    case ParameterType::Table: {
        // Setting a table only changes its number of rows: nothing is copied, and the validation
        // routine is not asked.
        const auto rows = Narrow<size_t>(parameter, value);
        slot.CheckLength(rows);
        return slot.Allocate(rows);
    }
    default:
        VisitStorage(parameter, [&]<typename T>(T number) {
            number = Narrow<T>(parameter, value);
            slot.Write(&number, 1);
        });
    }
}

Value Instance::Get(std::string_view id, size_t row) const
{
    const Parameter& parameter = Locate(id, row);
    const Slot slot = {Handle(), parameter, row};
    const auto readSequence = [&](auto elements) {
        elements.resize(slot.Length());
        slot.Read(elements.data(), elements.size());
        return elements;
    };
    switch (parameter.type) {
    case ParameterType::String: return readSequence(std::u16string());
    case ParameterType::Block: return readSequence(Bytes());
    case ParameterType::Table: return int64(slot.Length());
    default:
        return VisitStorage(parameter, [&](auto number) {
            slot.Read(&number, 1);
            return Widen(parameter, number);
        });
    }
}

Outcome Instance::Validate() const
{
    if (m_process.validate == nullptr)
        return {true};
    return Ask([&](char16_t* reason, uint32 capacity) { return m_process.validate(Handle(), reason, capacity); });
}

// `isOffered` comes first because the routine to execute may be null. An invalid instance is
// returned with its own reason, and `canExecute` is then not called.
Outcome Instance::Admit(bool isOffered, const std::function<Bool(char16_t*, uint32)>& canExecute) const
{
    if (!isOffered)
        return {false, m_process.id + " does not offer this kind of execution."};
    const Outcome valid = Validate();
    return valid ? Ask(canExecute) : valid;
}

Outcome Instance::ExecuteOn(View& view)
{
    // `Lend` adds a reference each time it is called, so every routine here receives one of its
    // own to give back; those kept show up in `Host::Audit`.
    Outcome admitted = Admit(m_process.execute != nullptr, [&](char16_t* reason, uint32 capacity) {
        return m_process.canExecute(view.Lend(), Handle(), reason, capacity);
    });
    if (!admitted)
        return admitted;
    const ImageWindow& window = view.window;
    if (window.mask != nullptr && window.maskEnabled &&
        !m_process.isMaskable(view.Lend(), window.mask->Lend(), Handle()))
        return {false, m_process.id + " cannot be masked."};
    // A refusal here carries no reason and skips both the execution and `afterExecution`.
    if (!m_process.beforeExecution(view.Lend(), Handle()))
        return {false};
    const bool succeeded = m_process.execute(view.Lend(), Handle());
    m_process.afterExecution(view.Lend(), Handle());
    return {succeeded};
}

Outcome Instance::ExecuteOn(SharedImage& image, const char* hints)
{
    Outcome admitted = Admit(m_process.executeOnImage != nullptr, [&](char16_t* reason, uint32 capacity) {
        return m_process.canExecuteOnImage(&image, Handle(), reason, capacity);
    });
    // Unlike the other two executions, this one has no routines before and after it, and the image
    // is passed by address without a lent reference.
    return admitted ? Outcome{m_process.executeOnImage(&image, Handle(), hints, 0) != 0} : admitted;
}

Outcome Instance::ExecuteGlobal()
{
    Outcome admitted = Admit(m_process.executeGlobal != nullptr, [&](char16_t* reason, uint32 capacity) {
        return m_process.canExecuteGlobal(Handle(), reason, capacity);
    });
    if (!admitted)
        return admitted;
    if (!m_process.beforeGlobalExecution(Handle()))
        return {false};
    const bool succeeded = m_process.executeGlobal(Handle());
    m_process.afterGlobalExecution(Handle());
    return {succeeded};
}

} // namespace standin
