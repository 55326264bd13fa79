#pragma once

#include "standin/Processes.h"
#include "standin/Windows.h"

namespace standin {

using Bytes = std::vector<uint8>;

/// The value of a parameter. A boolean is a `bool`, a string a `std::u16string`, a block `Bytes`, an enumeration the
/// identifier of its element (or the number, for one that is no element's), and a table its number of rows. A number
/// is written from any alternative that holds it, and read as `double` if real, `uint64` if that is its type, or
/// `int64`.
using Value = std::variant<bool, int64, uint64, double, std::string, std::u16string, Bytes>;

/// How a validation or execution ended. A failure without a reason has been reported by the module, or is an abort.
struct Outcome {
    bool succeeded = false;
    std::string reason = {}; ///< UTF-8

    explicit operator bool() const { return succeeded; }
};

/// Puts a question to the module, with a buffer for the reason of a refusal.
Outcome Ask(const std::function<Bool(char16_t* reason, uint32 capacity)>& question);

/// A process instance, driven through the registered routines as a host does:
///
///     Instance instance(host.Get<Processes>().Find("Sharpen"));
///     instance.Set("amount", 3);
///     const Outcome outcome = instance.ExecuteOn(window.MainView());
///
/// What is neither done nor an `Outcome` throws `std::runtime_error` with a message for the user.
/// Destroy it before the module is unloaded.
class Instance {
public:
    /// Creates an instance with the default values, and initialises it if the class asks for that.
    explicit Instance(const ProcessClass& process);

    /// Drives an instance that belongs to someone else.
    Instance(const ProcessClass& process, InstanceHandle borrowed)
        : m_process(process), m_handle(borrowed, [](InstanceHandle) {})
    {
    }

    Instance Clone() const;
    void Assign(const Instance& source);

    const ProcessClass& Class() const { return m_process; }
    InstanceHandle Handle() const { return m_handle.get(); }

    /// `row` is for a column of a table. A value is checked against the declared type, range and length, and offered
    /// to the parameter's validation routine, before it is written. The allowed characters are not enforced.
    void Set(std::string_view id, const Value& value, size_t row = 0);
    Value Get(std::string_view id, size_t row = 0) const;

    Outcome Validate() const;

    /// Each validates the instance, asks whether it can run there, and runs it between the routines that come before
    /// and after. The last is called also when the execution fails.
    Outcome ExecuteOn(View& view);
    Outcome ExecuteOn(SharedImage& image, const char* hints = nullptr);
    Outcome ExecuteGlobal();

private:
    friend class Interface;

    void Own(InstanceHandle created);
    const Parameter& Locate(std::string_view id, size_t row) const;
    Outcome Admit(bool isOffered, const std::function<Bool(char16_t*, uint32)>& canExecute) const;

    const ProcessClass& m_process;
    std::unique_ptr<void, InstanceAction> m_handle;
};

} // namespace standin
