#pragma once

#include "interface/ProcessInterface.h"
#include "module/VelquorInstance.h"

namespace ovl {

class Button;
class ComboBox;
class Edit;
class GroupBox;
class SpinBox;
class ViewList;

/// The panel of the registration. Every change of a control goes at once into the working instance that it owns.
class VelquorInterface : public ProcessInterface {
public:
    /// The process must exist. The controls are not built before the first launch.
    VelquorInterface();
    ~VelquorInterface() override;

    IsoString Id() const override { return "Velquor"; }
    MetaProcess* Process() const override;
    uint32 Version() const override { return 0x100; }
    const char* const* IconImageXPM() const override;

    /// Lends the host the working instance itself.
    void ApplyInstance() const override { instance.LaunchOnCurrentView(); }
    void ResetInstance() override;

    /// When a control cannot be made, none is kept and the next launch tries again.
    bool Launch(const MetaProcess& process, const ProcessImplementation*, bool& dynamic, unsigned& flags) override;
    using ProcessInterface::Launch;

    ProcessImplementation* NewProcess() const override { return new VelquorInstance(instance); }
    bool RequiresInstanceValidation() const override { return true; }
    bool ValidateProcess(const ProcessImplementation& candidate, String& whyNot) const override;

    /// False, with the values unchanged, for an instance of another process.
    bool ImportProcess(const ProcessImplementation& source) override;

private:
    struct GUIData;

    /// Shows the working instance, if there are controls yet.
    void UpdateControls();

    void __RefImage_EditCompleted(Edit& sender);
    void __ViewList_ViewSelected(ViewList& sender, View& view);
    void __Traslate_Check(GroupBox& sender, bool on);
    void __Step_ValueUpdated(SpinBox& sender, int value);
    void __Output_Click(Button& sender, bool on);
    void __SampleOptions_ItemSelected(ComboBox& sender, int index);

    VelquorInstance instance;
    std::unique_ptr<GUIData> GUI;
};

inline VelquorInterface* TheVelquorInterface = nullptr;

} // namespace ovl
