// How a process interface is declared to the host, and the routines through which the host reaches it.

#include "foundation/Guarded.h"
#include "host/API.h"
#include "interface/ProcessInterface.h"
#include "process/Declaration.h"
#include "process/HostBuffer.h"
#include "process/ProcessImplementation.h"
#include "process/View.h"
#include "ui/Graphics.h"

namespace ovl {
namespace {

using abi::Bool, abi::ImageHandle, abi::InstanceHandle, abi::InterfaceHandle, abi::ProcessClassHandle, abi::ViewHandle;

// The handle is the address that `PerformAPIDefinitions` gave to `BeginInterfaceDefinition`. A
// cast back from `void*` must name the type it was made from, so both places use
// `ProcessInterface` and not a derived class.
ProcessInterface& InterfaceOf(InterfaceHandle handle)
{
    return *static_cast<ProcessInterface*>(handle);
}

/// Runs the work of a routine under the standard handler. If the host expects an answer, it is that of `work`, or
/// true for work that gives none; and false after a failure.
template <typename Result, typename Work>
Result Answer(Work work)
{
    // The branch is chosen at compile time, since a void `work` has no value to convert. In the
    // second the comma operator runs the work and then yields true; a throw skips that.
    if constexpr (std::is_void_v<Result>)
        Guarded(work);
    else if constexpr (std::is_void_v<std::invoke_result_t<Work>>)
        return Guarded(false, [&] { return work(), true; });
    else
        return Guarded(false, work);
}

// The routines that differ only in their operation. The rest of a signature is deduced from the host function that
// takes the routine, and the remaining arguments go to the operation as they come.

template <auto operation, typename Result, typename... Rest>
Result Plain(InterfaceHandle interface, Rest... rest)
{
    // The operation is a template argument and not a captured value, so each instantiation is a
    // plain function whose address the host can store.
    return Answer<Result>([&] { return (InterfaceOf(interface).*operation)(rest...); });
}

// The instance is dereferenced, so it must not be null here, unlike in `Launch`, which hands the
// pointer on as it is. The cast matches the type that `Instantiate` returned as a handle.
template <auto operation, typename Result>
Result WithInstance(InterfaceHandle interface, InstanceHandle instance)
{
    return Answer<Result>(
        [&] { return (InterfaceOf(interface).*operation)(*static_cast<const ProcessImplementation*>(instance)); });
}

template <auto operation, typename Result, typename... Rest>
Result WithView(InterfaceHandle interface, ViewHandle handle, Rest... rest)
{
    return Answer<Result>([&] {
        // The view takes over the reference that comes with the handle. As a local inside the
        // guarded work it gives that back on every way out, including a throw from the operation,
        // before the host gets its answer.
        View view{AdoptHandle(handle)};
        return (InterfaceOf(interface).*operation)(view, rest...);
    });
}

// Puts one point in the place of `x` and `y`: a view, 10.5, 20 and a further argument reach the
// operation as the view, `DPoint(10.5, 20)` and that argument. `WithView` deduces its own `Rest`
// from this changed list.
template <auto operation, typename Result, typename... Rest>
Result WithPoint(InterfaceHandle interface, ViewHandle view, double x, double y, Rest... rest)
{
    return WithView<operation, Result>(interface, view, DPoint(x, y), rest...);
}

// Gives the host a new instance and, through `process`, the class it belongs to; both are null if
// the operation returns null. After a throw the answer is null too, but `*process` has not been
// written. Nothing here keeps or deletes the instance.
template <auto operation>
InstanceHandle Instantiate(InterfaceHandle interface, ProcessClassHandle* process)
{
    return Guarded(nullptr, [&] {
        ProcessImplementation* instance = (InterfaceOf(interface).*operation)();
        *process = instance != nullptr ? instance->Meta() : nullptr;
        return instance;
    });
}

Bool OnPreview(ImageHandle imageHandle, ViewHandle viewHandle, auto work)
{
    return Guarded(false, [&] {
        // The view goes before the image, but must give its reference back even when there is no image to be had.
        View lent{AdoptHandle(viewHandle)};
        UInt16Image image(imageHandle);
        // The moved view is a temporary that dies at the end of this statement, ahead of `image`.
        // Left in `lent`, which was declared first, it would be destroyed last. If the image
        // cannot be made, `lent` still holds the reference and releases it.
        return work(image, View(std::move(lent)));
    });
}

} // namespace

/// The routines that are one of a kind.
struct InterfaceDispatcher {
    static void Initialize(InterfaceHandle interface, abi::ControlHandle window)
    {
        Guarded([&] {
            // The interface must have its window before its own `Initialize` runs, which may
            // already work on it.
            InterfaceOf(interface).TransferHandle(window);
            InterfaceOf(interface).Initialize();
        });
    }

    // Opens the interface for a process class and perhaps an instance; either handle may be null.
    // The host's outputs are written after the interface has accepted, so a refusal or a throw in
    // its `Launch` leaves them alone.
    static Bool Launch(InterfaceHandle handle, ProcessClassHandle processHandle, InstanceHandle instance,
                       Bool* hostDynamic, uint32* hostFlags)
    {
        return Guarded(false, [&] {
            ProcessInterface& interface = InterfaceOf(handle);
            // Without a class from the host the interface's own is used. If that is null too, the
            // launch is refused without asking the interface.
            const auto* process =
                processHandle != nullptr ? static_cast<const MetaProcess*>(processHandle) : interface.Process();
            bool dynamic = false;
            unsigned flags = 0;
            if (process == nullptr ||
                !interface.Launch(*process, static_cast<const ProcessImplementation*>(instance), dynamic, flags))
                return false;
            *hostDynamic = dynamic;
            *hostFlags = flags;
            // A refused launch does not count. The first accepted one loads the settings and, with
            // `autoSaveGeometry` on, restores the window or else falls back to the default
            // position. The count rises before this work, so if it throws, the host gets false and
            // the next launch does not repeat it.
            if (interface.launchCount++ == 0) {
                interface.LoadSettings();
                if (interface.autoSaveGeometry && !interface.RestoreGeometry())
                    interface.SetDefaultPosition();
            }
            return true;
        });
    }

    static Bool ValidateProcess(InterfaceHandle interface, InstanceHandle instance, char16_t* reason, uint32 capacity)
    {
        return AnswerWithReason(reason, capacity, [&](String& whyNot) {
            return InterfaceOf(interface).ValidateProcess(*static_cast<const ProcessImplementation*>(instance), whyNot);
        });
    }

    static Bool RequiresRealTimePreviewUpdate(InterfaceHandle interface, ImageHandle imageHandle, ViewHandle viewHandle,
                                              int32 request)
    {
        return OnPreview(imageHandle, viewHandle, [&](const UInt16Image& image, const View& view) {
            return InterfaceOf(interface).RequiresRealTimePreviewUpdate(image, view, request);
        });
    }

    static Bool GenerateRealTimePreview(InterfaceHandle interface, ImageHandle imageHandle, ViewHandle viewHandle,
                                        int32 request, char16_t* buffer, uint32 capacity)
    {
        return OnPreview(imageHandle, viewHandle, [&](UInt16Image& image, const View& view) {
            String info;
            const bool generated = InterfaceOf(interface).GenerateRealTimePreview(image, view, request, info);
            // The text is copied whatever the result, so a preview that was not generated can
            // carry information as well. A throw from the interface skips the copy.
            CopyToHostBuffer(info, buffer, capacity);
            return generated;
        });
    }

    static Bool RequiresDynamicUpdate(InterfaceHandle interface, ViewHandle view, double x0, double y0, double x1,
                                      double y1)
    {
        return WithView<&ProcessInterface::RequiresDynamicUpdate, Bool>(interface, view, DRect(x0, y0, x1, y1));
    }

    static void DynamicPaint(InterfaceHandle interface, ViewHandle viewHandle, abi::GraphicsHandle graphicsHandle,
                             double x0, double y0, double x1, double y1)
    {
        Guarded([&] {
            // `WithView` would not do, because the graphics handle must be adopted as well, and
            // within the guard. The graphics object is declared second and so goes first, while
            // the view is still held.
            const View view{AdoptHandle(viewHandle)};
            Graphics graphics{AdoptHandle(graphicsHandle)};
            InterfaceOf(interface).DynamicPaint(view, graphics, DRect(x0, y0, x1, y1));
        });
    }

    static void RealTimePreviewOwnerChanged(InterfaceHandle interface, InterfaceHandle owner)
    {
        Guarded([&] {
            // The operation takes a reference, so the null interface stands in for an absent
            // owner.
            InterfaceOf(interface).RealTimePreviewOwnerChanged(owner != nullptr ? InterfaceOf(owner)
                                                                                : ProcessInterface::Null());
        });
    }
};

namespace {

using Interface = ProcessInterface;

// Declares how instances are made and taken in. Test instances matter just for generators, and
// validation just for interfaces that import, so a true `DistinguishesTestInstances` alone
// declares nothing.
void DeclareInstanceRoutines(const Interface& interface)
{
    const auto& host = API->InterfaceDefinition;
    if (interface.IsInstanceGenerator()) {
        host.SetInterfaceProcessInstantiationRoutine(Instantiate<&Interface::NewProcess>);
        if (interface.DistinguishesTestInstances())
            host.SetInterfaceProcessTestInstantiationRoutine(Instantiate<&Interface::NewTestProcess>);
    }
    if (interface.CanImportInstances()) {
        if (interface.RequiresInstanceValidation())
            host.SetInterfaceProcessValidationRoutine(InterfaceDispatcher::ValidateProcess);
        host.SetInterfaceProcessImportRoutine(WithInstance<&Interface::ImportProcess>);
    }
}

// Declared whatever the features of the interface. The setters name no interface: they act on the
// definition that is open, so this and the other declaring functions must be called between
// `BeginInterfaceDefinition` and `EndInterfaceDefinition`.
void DeclareCommandRoutines()
{
    const auto& host = API->InterfaceDefinition;
    host.SetInterfaceApplyRoutine(Plain<&Interface::ApplyInstance>);
    host.SetInterfaceApplyGlobalRoutine(Plain<&Interface::ApplyInstanceGlobal>);
    host.SetInterfaceExecuteRoutine(Plain<&Interface::Execute>);
    host.SetInterfaceCancelRoutine(Plain<&Interface::Cancel>);
    host.SetInterfaceBrowseDocumentationRoutine(Plain<&Interface::BrowseDocumentation>);
    host.SetInterfaceRealTimePreviewUpdatedRoutine(Plain<&Interface::RealTimePreviewUpdated>);
    host.SetInterfaceTrackViewUpdatedRoutine(Plain<&Interface::TrackViewUpdated>);
    host.SetInterfaceEditPreferencesRoutine(Plain<&Interface::EditPreferences>);
    host.SetInterfaceResetRoutine(Plain<&Interface::ResetInstance>);
    host.SetInterfaceRealTimeUpdateQueryRoutine(InterfaceDispatcher::RequiresRealTimePreviewUpdate);
    host.SetInterfaceRealTimeGenerationRoutine(InterfaceDispatcher::GenerateRealTimePreview);
    host.SetInterfaceRealTimeCancelRoutine(Plain<&Interface::CancelRealTimePreview>);
}

// The template has to fit the host's arguments: no view for entering and leaving the mode, a view
// for keys, a view and a position for moves, buttons and the wheel. `WithView` for a mouse move
// would pass two numbers where the operation expects a point, and not compile.
void DeclareDynamicRoutines()
{
    const auto& host = API->InterfaceDefinition;
    host.SetInterfaceDynamicModeEnterRoutine(Plain<&Interface::EnterDynamicMode>);
    host.SetInterfaceDynamicModeExitRoutine(Plain<&Interface::ExitDynamicMode>);
    host.SetInterfaceDynamicMouseEnterRoutine(WithView<&Interface::DynamicMouseEnter>);
    host.SetInterfaceDynamicMouseLeaveRoutine(WithView<&Interface::DynamicMouseLeave>);
    host.SetInterfaceDynamicMouseMoveRoutine(WithPoint<&Interface::DynamicMouseMove>);
    host.SetInterfaceDynamicMousePressRoutine(WithPoint<&Interface::DynamicMousePress>);
    host.SetInterfaceDynamicMouseReleaseRoutine(WithPoint<&Interface::DynamicMouseRelease>);
    host.SetInterfaceDynamicMouseDoubleClickRoutine(WithPoint<&Interface::DynamicMouseDoubleClick>);
    host.SetInterfaceDynamicKeyPressRoutine(WithView<&Interface::DynamicKeyPress>);
    host.SetInterfaceDynamicKeyReleaseRoutine(WithView<&Interface::DynamicKeyRelease>);
    host.SetInterfaceDynamicMouseWheelRoutine(WithPoint<&Interface::DynamicMouseWheel>);
    host.SetInterfaceDynamicUpdateQueryRoutine(InterfaceDispatcher::RequiresDynamicUpdate);
    host.SetInterfaceDynamicPaintRoutine(InterfaceDispatcher::DynamicPaint);
}

// A group is declared only if the interface wants it; otherwise its handlers are not registered
// here. A new notification belongs in the group whose query covers it.
void DeclareNotificationRoutines(const Interface& interface)
{
    const auto& host = API->InterfaceDefinition;
    if (interface.WantsImageNotifications()) {
        host.SetImageCreatedNotificationRoutine(WithView<&Interface::ImageCreated>);
        host.SetImageUpdatedNotificationRoutine(WithView<&Interface::ImageUpdated>);
        host.SetImageRenamedNotificationRoutine(WithView<&Interface::ImageRenamed>);
        host.SetImageDeletedNotificationRoutine(WithView<&Interface::ImageDeleted>);
        host.SetImageFocusedNotificationRoutine(WithView<&Interface::ImageFocused>);
        host.SetImageLockedNotificationRoutine(WithView<&Interface::ImageLocked>);
        host.SetImageUnlockedNotificationRoutine(WithView<&Interface::ImageUnlocked>);
        host.SetImageSTFEnabledNotificationRoutine(WithView<&Interface::ImageSTFEnabled>);
        host.SetImageSTFDisabledNotificationRoutine(WithView<&Interface::ImageSTFDisabled>);
        host.SetImageSTFUpdatedNotificationRoutine(WithView<&Interface::ImageSTFUpdated>);
        host.SetImageRGBWSUpdatedNotificationRoutine(WithView<&Interface::ImageRGBWSUpdated>);
        host.SetImageCMEnabledNotificationRoutine(WithView<&Interface::ImageCMEnabled>);
        host.SetImageCMDisabledNotificationRoutine(WithView<&Interface::ImageCMDisabled>);
        host.SetImageCMUpdatedNotificationRoutine(WithView<&Interface::ImageCMUpdated>);
        host.SetImageSavedNotificationRoutine(WithView<&Interface::ImageSaved>);
    }
    if (interface.WantsMaskNotifications()) {
        host.SetMaskUpdatedNotificationRoutine(WithView<&Interface::MaskUpdated>);
        host.SetMaskEnabledNotificationRoutine(WithView<&Interface::MaskEnabled>);
        host.SetMaskDisabledNotificationRoutine(WithView<&Interface::MaskDisabled>);
        host.SetMaskShownNotificationRoutine(WithView<&Interface::MaskShown>);
        host.SetMaskHiddenNotificationRoutine(WithView<&Interface::MaskHidden>);
    }
    if (interface.WantsTransparencyNotifications()) {
        host.SetTransparencyHiddenNotificationRoutine(WithView<&Interface::TransparencyHidden>);
        host.SetTransparencyModeUpdatedNotificationRoutine(WithView<&Interface::TransparencyModeUpdated>);
    }
    if (interface.WantsViewPropertyNotifications()) {
        host.SetViewPropertyUpdatedNotificationRoutine(WithView<&Interface::ViewPropertyUpdated>);
        host.SetViewPropertyDeletedNotificationRoutine(WithView<&Interface::ViewPropertyDeleted>);
    }
    if (interface.WantsReadoutNotifications()) {
        host.SetBeginReadoutNotificationRoutine(WithView<&Interface::BeginReadout>);
        host.SetUpdateReadoutNotificationRoutine(WithPoint<&Interface::UpdateReadout>);
        host.SetEndReadoutNotificationRoutine(WithView<&Interface::EndReadout>);
    }
    if (interface.WantsProcessNotifications()) {
        host.SetProcessCreatedNotificationRoutine(WithInstance<&Interface::ProcessCreated>);
        host.SetProcessUpdatedNotificationRoutine(WithInstance<&Interface::ProcessUpdated>);
        host.SetProcessDeletedNotificationRoutine(WithInstance<&Interface::ProcessDeleted>);
        host.SetProcessSavedNotificationRoutine(WithInstance<&Interface::ProcessSaved>);
    }
    if (interface.WantsRealTimePreviewNotifications()) {
        // The owner arrives as an interface handle that may be null, so it cannot go through
        // `Plain` unchanged.
        host.SetRealTimePreviewOwnerChangeNotificationRoutine(InterfaceDispatcher::RealTimePreviewOwnerChanged);
        host.SetRealTimePreviewLUTUpdatedNotificationRoutine(Plain<&Interface::RealTimePreviewLUTUpdated>);
        host.SetRealTimePreviewGenerationStartNotificationRoutine(Plain<&Interface::RealTimePreviewGenerationStarted>);
        host.SetRealTimePreviewGenerationFinishNotificationRoutine(
            Plain<&Interface::RealTimePreviewGenerationFinished>);
    }
    if (interface.WantsGlobalNotifications()) {
        host.SetGlobalRGBWSUpdatedNotificationRoutine(Plain<&Interface::GlobalRGBWSUpdated>);
        host.SetGlobalCMEnabledNotificationRoutine(Plain<&Interface::GlobalCMEnabled>);
        host.SetGlobalCMDisabledNotificationRoutine(Plain<&Interface::GlobalCMDisabled>);
        host.SetGlobalCMUpdatedNotificationRoutine(Plain<&Interface::GlobalCMUpdated>);
        host.SetReadoutOptionsUpdatedNotificationRoutine(Plain<&Interface::ReadoutOptionsUpdated>);
        host.SetGlobalPreferencesUpdatedNotificationRoutine(Plain<&Interface::GlobalPreferencesUpdated>);
    }
}

} // namespace

void ProcessInterface::PerformAPIDefinitions() const
{
    const auto& host = API->InterfaceDefinition;
    host.EnterInterfaceDefinitionContext();
    // This address is the handle that comes back in every routine, so the object must stay alive
    // and in place while the host can call it. The cast drops `const` because the routines also
    // call operations that change the interface.
    host.BeginInterfaceDefinition(const_cast<ProcessInterface*>(this), Id().c_str(), 0);

    host.SetInterfaceVersion(Version());
    DeclareText(host.SetInterfaceAliasIdentifiers, Aliases().Trimmed());
    DeclareText(host.SetInterfaceDescription, Description());
    // Image data in memory takes precedence over a file. The small icon is decided separately, so
    // one may be embedded and the other read from a file.
    if (const auto xpm = IconImageXPM())
        host.SetInterfaceIconImage(xpm);
    else
        DeclareText(host.SetInterfaceIconImageFile, IconImageFile());
    if (const auto xpm = SmallIconImageXPM())
        host.SetInterfaceIconSmallImage(xpm);
    else
        DeclareText(host.SetInterfaceIconSmallImageFile, SmallIconImageFile());
    host.SetInterfaceFeatures(Features(), 0);

    host.SetInterfaceInitializationRoutine(InterfaceDispatcher::Initialize);
    host.SetInterfaceLaunchRoutine(InterfaceDispatcher::Launch);
    DeclareInstanceRoutines(*this);
    DeclareCommandRoutines();
    // Unless it is dynamic, the interface gets no mouse, key or paint routines.
    if (IsDynamicInterface())
        DeclareDynamicRoutines();
    DeclareNotificationRoutines(*this);

    host.EndInterfaceDefinition();
    host.ExitInterfaceDefinitionContext();
}

} // namespace ovl
