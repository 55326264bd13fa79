#include "module/VelquorInstance.h"

#include "foundation/Exception.h"
#include "host/StandardStatus.h"
#include "image/ImageVariant.h"
#include "module/VelquorEngine.h"
#include "process/ImageWindow.h"

#include <optional>

namespace ovl {
namespace {

/// The view's image, which `VisitReal` is sure to reach.
ImageVariant RealImageOf(const View& view)
{
    ImageVariant image = view.Image();
    if (!VisitReal(image, [](const auto&) {}))
        throw Error(String(view.FullId()) + ": Unsupported image type.");
    return image;
}

void RegisterOnReference(ImageVariant& target, const View& targetView, const VelquorInstance& instance)
{
    if (instance.p_refId.IsEmpty())
        throw Error("Reference view identifier not specified.");
    const View view = View::ViewById(instance.p_refId);
    if (view.IsNull())
        throw Error(instance.p_refId + ": The specified reference image does not exist.");
    // This may be a second image on the host image of the target's window: it is only read, and it is let go of before
    // the result replaces the pixels of that window.
    const ImageVariant reference = RealImageOf(view);

    std::optional<ViewLock> lock;
    if (view != targetView && !(view.IsPreview() && view.Window() == targetView.Window()))
        lock.emplace(view, ViewLock::Write);

    VisitReal(target, [&](auto& moving) {
        VisitReal(reference, [&](const auto& fixed) { VelquorEngine::__Apply(moving, fixed, instance); });
    });
}

void Replace(ImageVariant& image, const ImageVariant& result)
{
    // A host that fails while it exchanges the pixels may be left with none.
    ImageVariant former;
    former.CopyImage(image);
    try {
        image.CopyImage(result);
    } catch (...) {
        image.CopyImage(former);
        throw;
    }
}

void ShowInNewWindow(const ImageVariant& result, const IsoString& id, int sampleOptions)
{
    const auto option = VelquorSampleOptions::OptionOf(sampleOptions);
    const bool asTarget = option.bitsPerSample == 0;
    ImageWindow window(result->Width(), result->Height(), result->NumberOfChannels(),
                       asTarget ? result.BitsPerSample() : option.bitsPerSample,
                       asTarget ? result.IsFloatSample() : option.isFloat, result->IsColor(),
                       /*initialProcessing=*/true, id);
    try {
        RealImageOf(window.MainView()).CopyImage(result);
    } catch (...) {
        window.Close();
        throw;
    }
    window.Show();
}

} // namespace

VelquorInstance::VelquorInstance(const MetaProcess* process)
    : ProcessImplementation(process), p_allowLarge(TheVelquorAllowLargeParameter->DefaultValue()),
      p_stepFactor(int32(TheVelquorStepFactorParameter->DefaultValue())),
      p_replaceTarget(TheVelquorReplaceTargetParameter->DefaultValue())
{
}

void VelquorInstance::Assign(const ProcessImplementation& other)
{
    if (const auto* source = dynamic_cast<const VelquorInstance*>(&other)) {
        p_refId = source->p_refId;
        p_allowLarge = source->p_allowLarge;
        p_stepFactor = source->p_stepFactor;
        p_replaceTarget = source->p_replaceTarget;
        p_sampleOptions = source->p_sampleOptions;
    }
}

bool VelquorInstance::CanExecuteOn(const View& view, String& whyNot) const
{
    whyNot = view.Image().IsComplexSample() ? "Velquor cannot be executed on complex images." : "";
    return whyNot.IsEmpty();
}

bool VelquorInstance::ExecuteOn(View& view)
{
    const ViewLock lock(view);
    Console().EnableAbort();

    // The work is done on a private copy, so that the user's image changes only once all has gone well.
    const View mainView = view.Window().MainView();
    ImageVariant image = RealImageOf(mainView), target;
    target.CopyImage(image);
    target->SelectChannelRange(0, target->NumberOfNominalChannels() - 1);
    StandardStatus status;
    target->Status().Reset();
    target->Status().SetCallback(&status);

    RegisterOnReference(target, view, *this);
    target->ResetSelections();

    if (p_replaceTarget)
        Replace(image, target);
    else
        ShowInNewWindow(target, mainView.Id() + "_Velquored", p_sampleOptions);
    return true;
}

void* VelquorInstance::LockParameter(const MetaParameter* parameter, size_t /*row*/)
{
    // The host writes the identifier only after `AllocateParameter`, when its characters are not shared.
    if (parameter == TheVelquorRefIdParameter)
        return const_cast<char16_t*>(p_refId.c_str());
    if (parameter == TheVelquorAllowLargeParameter)
        return &p_allowLarge;
    if (parameter == TheVelquorStepFactorParameter)
        return &p_stepFactor;
    if (parameter == TheVelquorReplaceTargetParameter)
        return &p_replaceTarget;
    if (parameter == TheVelquorSampleOptionsParameter)
        return &p_sampleOptions;
    return nullptr;
}

bool VelquorInstance::AllocateParameter(size_t length, const MetaParameter* parameter, size_t /*row*/)
{
    if (parameter != TheVelquorRefIdParameter)
        return false;
    p_refId.Clear();
    p_refId.SetLength(length);
    std::fill_n(p_refId.Begin(), length, u'\0');
    return true;
}

size_t VelquorInstance::ParameterLength(const MetaParameter* parameter, size_t /*row*/) const
{
    return parameter == TheVelquorRefIdParameter ? p_refId.Length() : 0;
}

} // namespace ovl
