#pragma once

#include "abi/HostTable.h"

#include <atomic>
#include <functional>
#include <initializer_list>
#include <string>
#include <type_traits>
#include <variant>

/// A small Orvalis host without a screen.
namespace standin {

using namespace ovl::abi;

/// Thrown by the body of a host function to fail the call: the module sees 0 and finds `code` as the last error.
struct Refusal {
    uint32 code = 1;
};

/// What all host functions have in common, whatever their signature.
class FunctionBase {
public:
    explicit FunctionBase(const char* name) : m_name(name) {}

    /// "Group/Function".
    const char* Name() const { return m_name; }

    /// The number of calls so far.
    long Calls() const { return m_calls; }

    /// Refuses the n-th call from now, the next one being 1, without running its body.
    void Refuse(long n = 1) { m_refusedCall = m_calls + n; }

protected:
    using Argument = std::variant<int64, uint64, double, const void*, const char*, const char16_t*>;

    template <typename T>
    static Argument ToArgument(T value)
    {
        if constexpr (std::is_same_v<T, const char*> || std::is_same_v<T, const char16_t*>)
            return value;
        else if constexpr (std::is_pointer_v<T>)
            return reinterpret_cast<const void*>(value);
        else if constexpr (std::is_floating_point_v<T>)
            return double(value);
        else if constexpr (std::is_unsigned_v<T>)
            return uint64(value);
        else
            return int64(value);
    }

    /// Counts and records a call, and throws `Refusal` when it is the one to refuse.
    void Enter(std::initializer_list<Argument> arguments);
    static void Fail(Refusal refusal);

private:
    const char* m_name;
    std::atomic<long> m_calls = 0, m_refusedCall = 0;
};

template <typename Signature>
class Function;

/// One host function. A service, or a test that scripts an answer, assigns its body. Without a body it is only
/// recorded and answers 0. Routines that the module registers are stored by the bodies of their setters.
template <typename Result, typename... Parameters>
class Function<Result(Parameters...)> : public FunctionBase {
public:
    using FunctionBase::FunctionBase;

    template <std::invocable<Parameters...> Body>
    Function& operator=(Body newBody)
    {
        body = std::move(newBody);
        return *this;
    }

    Result operator()(Parameters... arguments)
    {
        try {
            Enter({ToArgument(arguments)...});
            if (body)
                return body(arguments...);
        } catch (Refusal refusal) {
            Fail(refusal);
        }
        return Result();
    }

    std::function<Result(Parameters...)> body;
};

/// All host functions, by group: `functions.Global.LastError`.
struct Functions {
    Functions();
    ~Functions();

#define OVL_HOST_GROUP_BEGIN struct {
#define OVL_HOST_FUNCTION(group, name, result, parameters) Function<result parameters> name{#group "/" #name};
#define OVL_HOST_GROUP_END(group)                                                                                      \
    }                                                                                                                  \
    group;
#include "abi/HostFunctions.def"
};

} // namespace standin
