/*
 * Describes the registration to the host and makes its instances. The constructor has to run
 * before a VelquorInterface or a VelquorInstance is made, because those read the global pointers
 * that it and the parameters set.
 */
#include "module/VelquorProcess.h"

#include "module/VelquorInterface.h"

namespace ovl {

VelquorProcess::VelquorProcess()
{
    TheVelquorProcess = this;
    // Each parameter stores itself in its own global pointer, so the results of new need not be
    // kept here.
    new VelquorRefId(this);
    new VelquorAllowLarge(this);
    new VelquorStepFactor(this);
    new VelquorReplaceTarget(this);
    new VelquorSampleOptions(this);
}

String VelquorProcess::Description() const
{
    return "Velquor is an image registration algorithm, aimed to correct small traslations and rotation angles. "
           "Thanks to a multiscale approach, larger displacements are possible, but angles should stay as smaller as "
           "possible. This algorithm should provide high subpixel accuracy and fast results in sequential series of "
           "images.";
}

const char* const* VelquorProcess::IconImageXPM() const
{
    return VelquorIcon_XPM;
}

ProcessInterface* VelquorProcess::DefaultInterface() const
{
    // Null until the panel has been constructed.
    return TheVelquorInterface;
}

ProcessImplementation* VelquorProcess::Create() const
{
    return new VelquorInstance(this);
}

ProcessImplementation* VelquorProcess::Clone(const ProcessImplementation& instance) const
{
    const auto* source = dynamic_cast<const VelquorInstance*>(&instance);
    // The copy carries the source's current values, whereas Create starts from the defaults.
    return source != nullptr ? new VelquorInstance(*source) : nullptr;
}

} // namespace ovl
