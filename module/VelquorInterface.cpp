/*
 * Builds the registration panel and keeps its controls in step with one working VelquorInstance. A
 * control's handler writes its value into the instance, and UpdateControls then copies the
 * instance back to the controls; only the handler of the identifier field stores its value without
 * that refresh. The host's imports and resets take the same way through ImportProcess. The
 * controls exist only from the first Launch on, while the instance lives as long as the panel, so
 * values imported earlier appear when the controls are built.
 */
#include "module/VelquorInterface.h"

#include "foundation/Exception.h"
#include "foundation/Guarded.h"
#include "module/VelquorProcess.h"
#include "process/ImageWindow.h"
#include "ui/ComboBox.h"
#include "ui/Edit.h"
#include "ui/Font.h"
#include "ui/GroupBox.h"
#include "ui/SectionBar.h"
#include "ui/SpinBox.h"
#include "ui/ViewList.h"

namespace ovl {
namespace {

bool IsVelquorInstance(const ProcessImplementation& instance)
{
    // The pointer form of the cast gives null for another type, where the reference form would
    // throw.
    return dynamic_cast<const VelquorInstance*>(&instance) != nullptr;
}

bool IsViewIdentifier(const String& text)
{
    const auto isDigit = [](char16_t c) { return c >= '0' && c <= '9'; };
    const auto isAllowed = [&](char16_t c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || isDigit(c);
    };
    // The emptiness test must come first, because the next one reads the first character. "Ref_1"
    // passes, "1Ref" fails on its leading digit and "Ref-1" on the hyphen.
    return !text.IsEmpty() && !isDigit(text[0]) && std::ranges::all_of(text, isAllowed);
}

void SetUpLabel(Label& label, const char* text)
{
    label.SetText(text);
    label.SetTextAlignment(TextAlign::Left | TextAlign::VerticalCenter);
}

void SetUpSection(SectionBar& bar, const char* title, Control& section)
{
    bar.SetTitle(title);
    bar.SetSection(section);
}

void LayOut(Control& parent, Sizer& sizer, int spacing, std::initializer_list<Control*> items)
{
    sizer.SetSpacing(spacing);
    for (Control* item : items)
        sizer.Add(*item);
    parent.SetSizer(sizer);
}

} // namespace

/// The members are made in this order, each section bar before its section; a bar may outlive its section.
struct VelquorInterface::GUIData {
    explicit GUIData(VelquorInterface& panel);

    VerticalSizer Global_Sizer;

    SectionBar RefImage_SectionBar;
    Control RefImage_Control;
    VerticalSizer RefImage_Sizer;
    Label RefImage_Label;
    Edit RefImage_Edit;
    ViewList RefImage_ViewList;

    SectionBar Parameters_SectionBar;
    Control Parameters_Control;
    VerticalSizer Parameters_Sizer;
    GroupBox Traslate_GroupBox;
    HorizontalSizer Traslate_Sizer;
    Label Step_Label;
    SpinBox Step_SpinBox;

    SectionBar Output_SectionBar;
    Control Output_Control;
    VerticalSizer Output_Sizer;
    RadioButton ReplaceTarget_RadioButton;
    RadioButton NewWindow_RadioButton;
    Label SampleOptions_Label;
    ComboBox SampleOptions_ComboBox;
};

VelquorInterface::GUIData::GUIData(VelquorInterface& panel)
{
    const char* const longestLabel = "Set Sample Type:";
    // The extra 'M' leaves some room after the text. Both labels of fixed size take this width, so
    // a longer label text must become the one that is measured here.
    const int labelWidth = panel.Font().Width(String(longestLabel) + 'M');

    SetUpSection(RefImage_SectionBar, "Reference Image", RefImage_Control);
    SetUpLabel(RefImage_Label, "Set Identifier:");
    RefImage_Label.SetFixedSize(labelWidth, -1);
    RefImage_Edit.OnEditCompleted(&VelquorInterface::__RefImage_EditCompleted, panel);
    RefImage_ViewList.OnViewSelected(&VelquorInterface::__ViewList_ViewSelected, panel);
    LayOut(RefImage_Control, RefImage_Sizer, 4, {&RefImage_Label, &RefImage_Edit, &RefImage_ViewList});

    SetUpSection(Parameters_SectionBar, "Registration Parameters", Parameters_Control);
    Traslate_GroupBox.SetTitle("Allow Large Traslations");
    Traslate_GroupBox.EnableTitleCheckBox();
    Traslate_GroupBox.OnCheck(&VelquorInterface::__Traslate_Check, panel);
    SetUpLabel(Step_Label, "Downsample step:");
    Step_Label.SetLineWidth(1);
    // The limits come from the parameter's metadata, now 2 to 5, so the panel follows a change
    // made there. The parameters must therefore exist before the panel is first launched.
    Step_SpinBox.SetRange(int(TheVelquorStepFactorParameter->MinimumValue()),
                          int(TheVelquorStepFactorParameter->MaximumValue()));
    Step_SpinBox.SetToolTip(
        "Downsample factor used to build a gaussian like pyramid, to register internal low detail images.");
    Step_SpinBox.OnValueUpdated(&VelquorInterface::__Step_ValueUpdated, panel);
    LayOut(Traslate_GroupBox, Traslate_Sizer, 4, {&Step_Label, &Step_SpinBox});
    LayOut(Parameters_Control, Parameters_Sizer, 4, {&Traslate_GroupBox});

    SetUpSection(Output_SectionBar, "Output Image", Output_Control);
    ReplaceTarget_RadioButton.SetText("Replace Target");
    ReplaceTarget_RadioButton.OnClick(&VelquorInterface::__Output_Click, panel);
    NewWindow_RadioButton.SetText("New Image Window");
    NewWindow_RadioButton.OnClick(&VelquorInterface::__Output_Click, panel);
    SetUpLabel(SampleOptions_Label, longestLabel);
    SampleOptions_Label.SetFixedSize(labelWidth, -1);
    int index = 0; // of an item, and the value of `VelquorSampleOptions` that it stands for
    // The order must follow the enumeration, since the index is stored as the parameter value. "
    // 32 bits Floating Point " gets index 4, which is Float32, and OptionOf(4) then yields 32 bits
    // with isFloat set.
    for (const char* item : {"    As Target ", "  8 bits Integer ", " 16 bits Integer ", " 32 bits Integer ",
                             " 32 bits Floating Point ", " 64 bits Floating Point "})
        SampleOptions_ComboBox.InsertItem(index++, item);
    SampleOptions_ComboBox.OnItemSelected(&VelquorInterface::__SampleOptions_ItemSelected, panel);
    LayOut(Output_Control, Output_Sizer, 4,
           {&ReplaceTarget_RadioButton, &NewWindow_RadioButton, &SampleOptions_Label, &SampleOptions_ComboBox});
    // The output section starts hidden, with its section bar still in the layout above it.
    Output_Control.Hide();

    Global_Sizer.SetMargin(8);
    LayOut(panel, Global_Sizer, 6,
           {&RefImage_SectionBar, &RefImage_Control, &Parameters_SectionBar, &Parameters_Control, &Output_SectionBar,
            &Output_Control});
    panel.AdjustToContents();
}

// Making the instance reads the default values through the global parameter pointers, which the
// constructor of VelquorProcess sets.
VelquorInterface::VelquorInterface() : instance(TheVelquorProcess)
{
    // VelquorProcess::DefaultInterface hands out this pointer.
    TheVelquorInterface = this;
}

// Defined here because the unique_ptr can delete GUIData only where that type is complete.
VelquorInterface::~VelquorInterface() = default;

MetaProcess* VelquorInterface::Process() const
{
    return TheVelquorProcess;
}

const char* const* VelquorInterface::IconImageXPM() const
{
    return VelquorIcon_XPM;
}

void VelquorInterface::ResetInstance()
{
    // Going through ImportProcess refreshes the controls along with the values.
    ImportProcess(VelquorInstance(TheVelquorProcess));
}

bool VelquorInterface::Launch(const MetaProcess& process, const ProcessImplementation*, bool& dynamic, unsigned&)
{
    if (!GUI) {
        // GUI stays null until the constructor of GUIData has finished. If that throws, the next
        // launch finds it null and builds again.
        GUI = std::make_unique<GUIData>(*this);
        SetWindowTitle("Velquor");
        // Only main views are listed, which matches the registration: it works on main images and
        // the selection handler stores the identifier of a main view.
        GUI->RefImage_ViewList.Regenerate(/*mainViews=*/true, /*previews=*/false, /*realTimePreview=*/false);
        UpdateControls();
    }
    dynamic = false;
    return &process == TheVelquorProcess;
}

bool VelquorInterface::ValidateProcess(const ProcessImplementation& candidate, String& whyNot) const
{
    const bool valid = IsVelquorInstance(candidate);
    whyNot = valid ? "" : "Not a Velquor instance.";
    return valid;
}

bool VelquorInterface::ImportProcess(const ProcessImplementation& source)
{
    // Assign leaves the values alone when the source is of another type, so the refresh then shows
    // what was there before. The returned check tells the two cases apart.
    instance.Assign(source);
    UpdateControls();
    return IsVelquorInstance(source);
}

void VelquorInterface::UpdateControls()
{
    // An import or a reset may come before the first launch.
    if (!GUI)
        return;
    GUI->RefImage_Edit.SetText(instance.p_refId);
    GUI->RefImage_ViewList.SelectView(View::ViewById(instance.p_refId));
    GUI->Traslate_GroupBox.SetChecked(instance.p_allowLarge);
    // The step matters only when large shifts are allowed. Disabling the box does not clear
    // p_stepFactor, so the value is back in use when the option is switched on again.
    GUI->Step_SpinBox.Enable(instance.p_allowLarge);
    GUI->Step_SpinBox.SetValue(instance.p_stepFactor);
    // Both buttons are derived from the one flag, so exactly one of them is checked.
    GUI->ReplaceTarget_RadioButton.SetChecked(instance.p_replaceTarget);
    GUI->NewWindow_RadioButton.SetChecked(!instance.p_replaceTarget);
    GUI->SampleOptions_ComboBox.SetCurrentItem(instance.p_sampleOptions);
}

void VelquorInterface::__RefImage_EditCompleted(Edit& sender)
{
    Guarded([&] {
        const String id = sender.Text().Trimmed();
        // What follows "->" names a preview, and is left for the host to judge.
        if (!id.IsEmpty() && !IsViewIdentifier(id.Left(id.FindFirst("->")))) {
            // The field gets the stored identifier back before the throw, which skips the
            // assignment below. Field and instance thus still agree after a refused entry.
            sender.SetText(instance.p_refId);
            sender.SelectAll();
            sender.Focus();
            throw Error("Invalid view identifier: " + id);
        }
        instance.p_refId = id;
    });
}

void VelquorInterface::__ViewList_ViewSelected(ViewList&, View& view)
{
    // A null view leaves the chosen reference as it is.
    if (view.IsNull())
        return;
    Guarded([&] {
        // The window's main view is taken even if a preview was passed. The refresh then writes
        // the identifier into the edit field.
        instance.p_refId = view.Window().MainView().Id();
        UpdateControls();
    });
}

void VelquorInterface::__Traslate_Check(GroupBox&, bool on)
{
    instance.p_allowLarge = on;
    // Besides the check box, this enables or disables the step box.
    UpdateControls();
}

void VelquorInterface::__Step_ValueUpdated(SpinBox& sender, int value)
{
    if (sender == GUI->Step_SpinBox)
        instance.p_stepFactor = value;
    UpdateControls();
}

void VelquorInterface::__Output_Click(Button& sender, bool on)
{
    // Each button reports its own state, so the second one stores the inverse: "New Image Window"
    // switched on stores 0, and switched off stores 1.
    if (sender == GUI->ReplaceTarget_RadioButton)
        instance.p_replaceTarget = on;
    else if (sender == GUI->NewWindow_RadioButton)
        instance.p_replaceTarget = !on;
    UpdateControls();
}

void VelquorInterface::__SampleOptions_ItemSelected(ComboBox&, int index)
{
    // The index needs no translation, as the items were inserted in the order of the enumeration.
    instance.p_sampleOptions = index;
    UpdateControls();
}

} // namespace ovl
