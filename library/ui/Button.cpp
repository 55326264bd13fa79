/*
 * Implements the button kinds over host controls and routes the host's button events to handlers.
 * Properties are not cached: each getter and setter goes straight to the host. For events, the
 * host calls a routine in `ButtonEventDispatcher` with sender and receiver, and that routine
 * passes the call on under the matching `On...` method as key.
 */
#include "ui/Button.h"

#include "host/API.h"
#include "ui/EventTable.h"

namespace ovl {
namespace {

// The members carry the event names used in the `OVL_DEFINE_EVENT` lines below, so a new event
// needs an entry in both places.
struct ButtonEventDispatcher {
    static constexpr abi::EventRoutine<abi::Bool> Click = ForwardEvent<&Button::OnClick>;
    static constexpr abi::EventRoutine<> Press = ForwardEvent<&Button::OnPress>;
    static constexpr abi::EventRoutine<> Release = ForwardEvent<&Button::OnRelease>;

    // Written out because the host sends a plain integer where the handlers take the enumeration.
    // The enumeration has `int32` as its fixed underlying type, so a partial state's code passes
    // through intact although it has no enumerator.
    static void Check(void* sender, void* receiver, int32 state)
    {
        EventTable::Dispatch<&Button::OnCheck>(sender, receiver, CheckState::value_type(state));
    }
};

} // namespace

String Button::Text() const { return OVL_HOST_TEXT(String, Button, GetButtonText, Handle()); }
void Button::SetText(const String& text) { API->Button.SetButtonText(Handle(), text.c_str()); }
Bitmap Button::Icon() const { return Bitmap(AdoptHandle(API->Button.GetButtonIcon(Handle()))); }
void Button::SetIcon(const Bitmap& icon) { API->Button.SetButtonIcon(Handle(), icon.Handle()); }
void Button::GetIconSize(int& w, int& h) const { API->Button.GetButtonIconSize(Handle(), &w, &h); }
void Button::SetIconSize(int width, int height) { API->Button.SetButtonIconSize(Handle(), width, height); }
bool Button::IsPushed() const { return API->Button.GetButtonPushed(Handle()); }
void Button::SetPushed(bool on) { API->Button.SetButtonPushed(Handle(), on); }
// A partial state comes back as neither `Checked` nor `Unchecked`, so `IsChecked` is false for it.
CheckState::value_type Button::State() const { return CheckState::value_type(API->Button.GetButtonChecked(Handle())); }
void Button::SetState(CheckState::value_type state) { API->Button.SetButtonChecked(Handle(), state); }

OVL_DEFINE_EVENT(Button, Click, ClickHandler, SetButtonClickEventRoutine)
OVL_DEFINE_EVENT(Button, Press, ButtonHandler, SetButtonPressEventRoutine)
OVL_DEFINE_EVENT(Button, Release, ButtonHandler, SetButtonReleaseEventRoutine)
OVL_DEFINE_EVENT(Button, Check, CheckHandler, SetButtonCheckEventRoutine)

RadioButton::RadioButton(const String& text, Control& parent)
{
    // The base class starts out with a null handle; the host's control exists only from here on.
    OVL_CREATE_CONTROL(Button, CreateRadioButton, parent, text.c_str());
}

CheckBox::CheckBox(const String& text, Control& parent)
{
    OVL_CREATE_CONTROL(Button, CreateCheckBox, parent, text.c_str());
}

bool CheckBox::IsTristateMode() const { return API->Button.GetButtonTristateEnabled(Handle()); }
void CheckBox::SetTristateMode(bool on) { API->Button.SetButtonTristateEnabled(Handle(), on); }

ToolButton::ToolButton(const String& text, const Bitmap& icon, bool checkable, Control& parent)
{
    OVL_CREATE_CONTROL(Button, CreateToolButton, parent, text.c_str(), icon.Handle(), checkable);
}

// Asked of the host, unlike the fixed answers of the other kinds, because `SetCheckable` can
// change it at any time.
bool ToolButton::IsCheckable() const { return API->Button.GetToolButtonCheckable(Handle()); }
void ToolButton::SetCheckable(bool on) { API->Button.SetToolButtonCheckable(Handle(), on); }

} // namespace ovl
