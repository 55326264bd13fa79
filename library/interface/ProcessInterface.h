#pragma once

#include "host/MetaObject.h"
#include "image/GenericImage.h"
#include "ui/Control.h"

namespace ovl {

class Graphics;
class MetaProcess;
class ProcessImplementation;
class View;

/// The panel in which the user edits and applies the instances of a process. Create it with `new` at installation: the
/// module owns it, and the host knows it by its address. As a control it is null until the host gives it its window,
/// just before `Initialize`.
///
/// The host calls the virtual operations in the root thread; an exception is reported and counts as a refusal. What
/// they receive by reference lasts for the call, so copy a `View` to keep it. Each query that is marked as a capability
/// is asked once, in the declaration, and decides whether the host can reach the operations that go with it.
class ProcessInterface : public Control, public MetaObject {
public:
    /// Becomes the last child of `Module`; raises `Error` when there is no module.
    ProcessInterface();

    /// The interface without identifier, process or window, which the host never sees; thread-safe.
    static ProcessInterface& Null();

    using Control::Parent;

    /// Declares the interface and its routines, whatever the host answers.
    void PerformAPIDefinitions() const override;

    // Identity. An empty text is not declared, and an XPM image wins over a file.

    virtual IsoString Id() const = 0;
    virtual IsoString Aliases() const { return {}; }
    virtual MetaProcess* Process() const = 0;
    virtual uint32 Version() const { return 0x100; }
    virtual String Description() const { return {}; }
    virtual const char* const* IconImageXPM() const { return nullptr; }
    virtual String IconImageFile() const { return {}; }
    virtual const char* const* SmallIconImageXPM() const { return nullptr; }
    virtual String SmallIconImageFile() const { return {}; }
    virtual uint32 Features() const { return 0x883; } ///< The meanings of the bits are the host's.

    // The user's commands.

    /// Each has the host launch the result of `NewProcess`, if there is one, which is the host's from then on.
    virtual void ApplyInstance() const;
    virtual void ApplyInstanceGlobal() const;
    virtual void Execute() {}
    virtual void Cancel(); ///< Ends the host's dynamic session.
    virtual void RealTimePreviewUpdated(bool /*active*/) {}
    virtual bool BrowseDocumentation() const; ///< That of the process, if it has any.
    virtual void TrackViewUpdated(bool /*active*/) {}
    virtual void EditPreferences() {}
    virtual void ResetInstance() {}

    // Opening. The first launch that is agreed to loads the settings and places the window.

    virtual void Initialize() {}

    /// Whether the interface opens for this class. `instance` may be null; `flags` starts at 0 and goes to the host.
    virtual bool Launch(const MetaProcess& process, const ProcessImplementation* instance, bool& dynamic,
                        unsigned& flags);

    /// Asks the host to open the interface, and tells whether it did.
    bool Launch(unsigned flags = 0);

    // Instances. The caller owns a new one, which may be null.

    virtual bool IsInstanceGenerator() const { return true; } ///< A capability.
    virtual ProcessImplementation* NewProcess() const { return nullptr; }
    virtual bool DistinguishesTestInstances() const { return false; } ///< A capability of a generator.
    virtual ProcessImplementation* NewTestProcess() const { return NewProcess(); }

    virtual bool CanImportInstances() const { return true; } ///< A capability.
    virtual bool ImportProcess(const ProcessImplementation&) { return false; }
    virtual bool RequiresInstanceValidation() const { return false; } ///< A capability of one that imports.
    virtual bool ValidateProcess(const ProcessImplementation& instance, String& whyNot) const; ///< Refuses by default.

    // The real-time preview. The image has the host's own pixels, and the meaning of `request` is the host's.

    virtual bool RequiresRealTimePreviewUpdate(const UInt16Image&, const View&, int /*request*/) const { return false; }
    virtual bool GenerateRealTimePreview(UInt16Image&, const View&, int /*request*/, String& /*info*/) const
    {
        return false;
    }
    virtual void CancelRealTimePreview() { SetRealTimePreviewActive(false); }

    // Dynamic mode, in which the interface works directly on a view. An `int` is the button, key or wheel delta
    // concerned; then come the mouse buttons held, unless it is a key event, and the modifiers.

    virtual bool IsDynamicInterface() const { return false; } ///< A capability.
    virtual bool EnterDynamicMode() { return true; }
    virtual void ExitDynamicMode() {}
    virtual void DynamicMouseEnter(View&) {}
    virtual void DynamicMouseLeave(View&) {}
    virtual void DynamicMouseMove(View&, const DPoint&, unsigned, unsigned) {}
    virtual void DynamicMousePress(View&, const DPoint&, int, unsigned, unsigned) {}
    virtual void DynamicMouseRelease(View&, const DPoint&, int, unsigned, unsigned) {}
    virtual void DynamicMouseDoubleClick(View&, const DPoint&, unsigned, unsigned) {}
    virtual bool DynamicKeyPress(View&, int, unsigned) { return false; }
    virtual bool DynamicKeyRelease(View&, int, unsigned) { return false; }
    virtual bool DynamicMouseWheel(View&, const DPoint&, int, unsigned, unsigned) { return false; }
    virtual bool RequiresDynamicUpdate(const View&, const DRect&) const { return false; }
    virtual void DynamicPaint(const View&, Graphics&, const DRect&) const {} ///< Painting ends with the call.

    // Notifications, in groups that are each led by their capability.

    virtual bool WantsImageNotifications() const { return false; }
    virtual void ImageCreated(const View&) {}
    virtual void ImageUpdated(const View&) {}
    virtual void ImageRenamed(const View&) {}
    virtual void ImageDeleted(const View&) {}
    virtual void ImageFocused(const View&) {}
    virtual void ImageLocked(const View&) {}
    virtual void ImageUnlocked(const View&) {}
    virtual void ImageSTFEnabled(const View&) {}
    virtual void ImageSTFDisabled(const View&) {}
    virtual void ImageSTFUpdated(const View&) {}
    virtual void ImageRGBWSUpdated(const View&) {}
    virtual void ImageCMEnabled(const View&) {}
    virtual void ImageCMDisabled(const View&) {}
    virtual void ImageCMUpdated(const View&) {}
    virtual void ImageSaved(const View&) {}

    virtual bool WantsMaskNotifications() const { return false; }
    virtual void MaskUpdated(const View&) {}
    virtual void MaskEnabled(const View&) {}
    virtual void MaskDisabled(const View&) {}
    virtual void MaskShown(const View&) {}
    virtual void MaskHidden(const View&) {}

    virtual bool WantsTransparencyNotifications() const { return false; }
    virtual void TransparencyHidden(const View&) {}
    virtual void TransparencyModeUpdated(const View&) {}

    virtual bool WantsViewPropertyNotifications() const { return false; }
    virtual void ViewPropertyUpdated(const View&, const IsoString& /*property*/) {}
    virtual void ViewPropertyDeleted(const View&, const IsoString& /*property*/) {}

    virtual bool WantsReadoutNotifications() const { return false; }
    virtual void BeginReadout(const View&) {}
    virtual void UpdateReadout(const View&, const DPoint&, double, double, double, double) {}
    virtual void EndReadout(const View&) {}

    virtual bool WantsProcessNotifications() const { return false; }
    virtual void ProcessCreated(const ProcessImplementation&) {}
    virtual void ProcessUpdated(const ProcessImplementation&) {}
    virtual void ProcessDeleted(const ProcessImplementation&) {}
    virtual void ProcessSaved(const ProcessImplementation&) {}

    virtual bool WantsRealTimePreviewNotifications() const { return false; }
    virtual void RealTimePreviewOwnerChanged(ProcessInterface& /*owner*/) {} ///< `Null()` when there is none.
    virtual void RealTimePreviewLUTUpdated(int) {}
    virtual void RealTimePreviewGenerationStarted() {}
    virtual void RealTimePreviewGenerationFinished() {}

    virtual bool WantsGlobalNotifications() const { return false; }
    virtual void GlobalRGBWSUpdated() {}
    virtual void GlobalCMEnabled() {}
    virtual void GlobalCMDisabled() {}
    virtual void GlobalCMUpdated() {}
    virtual void ReadoutOptionsUpdated() {}
    virtual void GlobalPreferencesUpdated() {}

    // What is kept from one run of the host to the next. The geometry is in the module's settings, under
    // "Interfaces/<Id>/Geometry/" and "Left", "Top", "Width" or "Height".

    virtual void SaveSettings() const {}
    virtual void LoadSettings() {}

    /// Raises `APIError` at the first key that the host refuses.
    void SaveGeometry() const;

    /// False, with nothing changed, unless all four keys are stored. A fixed dimension keeps its size.
    bool RestoreGeometry();

    /// Centres the window on the primary screen.
    void SetDefaultPosition();

    /// For the module's unloading: saves the geometry, if that is automatic, and then the settings.
    void SaveIfLaunched() const;

    static void BroadcastImageUpdated(const View& view);

    /// `MetaModule::ProcessEvents`, or nothing while there is no module.
    static void ProcessEvents();

protected:
    /// For the null interface: outside the module's tree.
    explicit ProcessInterface(int);

    uint64 launchCount = 0;
    bool autoSaveGeometry = true; ///< Whether the first launch restores the geometry and unloading saves it.

private:
    friend struct InterfaceDispatcher;
};

} // namespace ovl
