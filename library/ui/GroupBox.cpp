/*
 * Wraps the host's group box: each title and check box call goes straight to the host with the
 * control's handle, and no copy of the state is kept here.
 */
#include "ui/GroupBox.h"

#include "ui/EventTable.h"

namespace ovl {
namespace {

struct GroupBoxEventDispatcher {
    // The host's routine carries the new state as an int32, while `CheckHandler` takes a bool.
    static constexpr abi::EventRoutine<int32> Check = ForwardEvent<&GroupBox::OnCheck>;
};

} // namespace

GroupBox::GroupBox(const String& title, Control& parent) : Control(nullptr)
{
    OVL_CREATE_CONTROL(GroupBox, CreateGroupBox, parent, title.c_str());
}

String GroupBox::Title() const { return OVL_HOST_TEXT(String, GroupBox, GetGroupBoxTitle, Handle()); }
void GroupBox::SetTitle(const String& title) { API->GroupBox.SetGroupBoxTitle(Handle(), title.c_str()); }
bool GroupBox::HasTitleCheckBox() const { return API->GroupBox.GetGroupBoxCheckable(Handle()); }
void GroupBox::EnableTitleCheckBox(bool on) { API->GroupBox.SetGroupBoxCheckable(Handle(), on); }
bool GroupBox::IsChecked() const { return API->GroupBox.GetGroupBoxChecked(Handle()); }
void GroupBox::SetChecked(bool on) { API->GroupBox.SetGroupBoxChecked(Handle(), on); }

OVL_DEFINE_EVENT(GroupBox, Check, CheckHandler, SetGroupBoxCheckEventRoutine)

} // namespace ovl
