/*
 * Receives the host's calls for parameter values and passes them to the instance concerned.
 * DeclareRoutines, reached from PerformAPIDefinitions while the parameter's definition is open,
 * hands the static functions to the host, which calls them with an instance, a parameter and a
 * row. Guarded wraps each call and is given the answer for a failure.
 */
#include "foundation/Guarded.h"
#include "host/API.h"
#include "process/MetaParameter.h"
#include "process/ProcessImplementation.h"

namespace ovl {
namespace {

using abi::Bool, abi::InstanceHandle, abi::ParameterHandle;

/// The routines through which the host reaches the values inside an instance.
class ParameterContextDispatcher {
public:
    static void* LockParameter(InstanceHandle instance, ParameterHandle parameter, size_t row)
    {
        return Guarded(nullptr, [&] { return InstanceOf(instance).LockParameter(ParameterOf(parameter), row); });
    }

    static void UnlockParameter(InstanceHandle instance, ParameterHandle parameter, size_t row)
    {
        Guarded([&] { InstanceOf(instance).UnlockParameter(ParameterOf(parameter), row); });
    }

    static Bool ValidateParameter(void* value, InstanceHandle instance, ParameterHandle parameter, size_t row)
    {
        return Guarded(false,
                       [&] { return InstanceOf(instance).ValidateParameter(value, ParameterOf(parameter), row); });
    }

    static Bool AllocateParameter(size_t length, InstanceHandle instance, ParameterHandle parameter, size_t row)
    {
        return Guarded(false,
                       [&] { return InstanceOf(instance).AllocateParameter(length, ParameterOf(parameter), row); });
    }

    // A failure answers 0, the same as an empty value.
    static size_t QueryParameterLength(InstanceHandle instance, ParameterHandle parameter, size_t row)
    {
        return Guarded(size_t(0), [&] { return InstanceOf(instance).ParameterLength(ParameterOf(parameter), row); });
    }

private:
    // The cast is unchecked: the handle must stem from a ProcessImplementation pointer, as those
    // from Create and Clone do.
    static ProcessImplementation& InstanceOf(InstanceHandle handle)
    {
        return *static_cast<ProcessImplementation*>(handle);
    }
    // Undoes the conversion of `this` in PerformAPIDefinitions, which is a MetaParameter pointer
    // there whatever the kind.
    static const MetaParameter* ParameterOf(ParameterHandle handle)
    {
        return static_cast<const MetaParameter*>(handle);
    }
};

} // namespace

void MetaParameter::DeclareRoutines() const
{
    using Dispatcher = ParameterContextDispatcher;
    const auto& host = API->ProcessDefinition;
    host.SetParameterLockRoutine(Dispatcher::LockParameter);
    // An override of UnlockParameter or ValidateParameter is reached from here just when its flag
    // is true as well.
    if (NeedsUnlocking())
        host.SetParameterUnlockRoutine(Dispatcher::UnlockParameter);
    if (NeedsValidation())
        host.SetParameterValidationRoutine(Dispatcher::ValidateParameter);
    if (IsVariableLength()) {
        host.SetParameterAllocationRoutine(Dispatcher::AllocateParameter);
        host.SetParameterLengthQueryRoutine(Dispatcher::QueryParameterLength);
    }
}

} // namespace ovl
