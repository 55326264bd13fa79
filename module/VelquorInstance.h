#pragma once

#include "module/VelquorParameters.h"
#include "process/ProcessImplementation.h"

namespace ovl {

/// One set of values of the registration's parameters, and its execution on a view.
class VelquorInstance : public ProcessImplementation {
public:
    /// With the default values. The process and its parameters must exist.
    explicit VelquorInstance(const MetaProcess* process);
    VelquorInstance(const VelquorInstance&) = default;

    /// Ignores an instance of another process.
    void Assign(const ProcessImplementation& other) override;

    using ProcessImplementation::CanExecuteOn, ProcessImplementation::ExecuteOn;
    bool CanExecuteOn(const View& view, String& whyNot) const override;

    /// Registers the main image of the view's window, also when the view is a preview. After a failure or an abort
    /// that image is as it was, there is no new window, and no view stays locked.
    bool ExecuteOn(View& view) override;

    void* LockParameter(const MetaParameter* parameter, size_t row) override;
    bool AllocateParameter(size_t length, const MetaParameter* parameter, size_t row) override;
    size_t ParameterLength(const MetaParameter* parameter, size_t row) const override;

    // The host and the panel read and write these in place. VelquorParameters.h gives their meanings.
    String p_refId;
    int32 p_allowLarge;
    int32 p_stepFactor;
    int32 p_replaceTarget;
    int32 p_sampleOptions = VelquorSampleOptions::AsTarget;
};

} // namespace ovl
