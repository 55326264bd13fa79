/*
 * Implements a combo box as a thin layer over a host control, which holds the items, the edit text
 * and the settings. Nothing is cached, so every query reflects the host's present state. Indices
 * and counts are passed on unchecked, and what the host makes of one out of range is up to the
 * host. Selection, highlighting and editing come back through `ComboBoxEventDispatcher`, whose
 * routines lead to the handlers set with the `On...` methods.
 */
#include "ui/ComboBox.h"

#include "host/API.h"
#include "ui/EventTable.h"

namespace ovl {
namespace {

// All three events can use the generic forwarder, since their arguments need no conversion on the
// way to the handler. The names match those in the `OVL_DEFINE_EVENT` lines at the end.
struct ComboBoxEventDispatcher {
    static constexpr abi::EventRoutine<int32> ItemSelected = ForwardEvent<&ComboBox::OnItemSelected>;
    static constexpr abi::EventRoutine<int32> ItemHighlighted = ForwardEvent<&ComboBox::OnItemHighlighted>;
    static constexpr abi::EventRoutine<> EditTextUpdated = ForwardEvent<&ComboBox::OnEditTextUpdated>;
};

} // namespace

// The control starts out null and gets its host handle in the body, so no other method may be
// called before that.
ComboBox::ComboBox(Control& parent) : Control(nullptr) { OVL_CREATE_CONTROL(ComboBox, CreateComboBox, parent); }

int ComboBox::NumberOfItems() const { return API->ComboBox.GetComboBoxLength(Handle()); }
int ComboBox::CurrentItem() const { return API->ComboBox.GetComboBoxCurrentItem(Handle()); }
void ComboBox::SetCurrentItem(int index) { API->ComboBox.SetComboBoxCurrentItem(Handle(), index); }

// The host's answer is returned as it is, including whatever it reports when nothing matches.
int ComboBox::FindItem(const String& text, int from, bool exact, bool caseSensitive) const
{
    return API->ComboBox.FindComboBoxItem(Handle(), text.c_str(), from, exact, caseSensitive);
}

// The icon's handle is passed even for a null bitmap; there is no separate call for an item
// without an icon.
void ComboBox::InsertItem(int index, const String& text, const Bitmap& icon)
{
    API->ComboBox.InsertComboBoxItem(Handle(), index, text.c_str(), icon.Handle());
}

void ComboBox::RemoveItem(int index) { API->ComboBox.RemoveComboBoxItem(Handle(), index); }
void ComboBox::Clear() { API->ComboBox.ClearComboBox(Handle()); }
String ComboBox::ItemText(int i) const { return OVL_HOST_TEXT(String, ComboBox, GetComboBoxItemText, Handle(), i); }
void ComboBox::SetItemText(int i, const String& text) { API->ComboBox.SetComboBoxItemText(Handle(), i, text.c_str()); }
// The bitmap adopts the handle it receives, whereas `SetItemIcon` merely lends the handle of the
// caller's icon for the call.
Bitmap ComboBox::ItemIcon(int i) const { return Bitmap(AdoptHandle(API->ComboBox.GetComboBoxItemIcon(Handle(), i))); }
void ComboBox::SetItemIcon(int i, const Bitmap& icon) { API->ComboBox.SetComboBoxItemIcon(Handle(), i, icon.Handle()); }

bool ComboBox::IsEditEnabled() const { return API->ComboBox.GetComboBoxEditEnabled(Handle()); }
void ComboBox::EnableEdit(bool on) { API->ComboBox.SetComboBoxEditEnabled(Handle(), on); }
String ComboBox::EditText() const { return OVL_HOST_TEXT(String, ComboBox, GetComboBoxEditText, Handle()); }
void ComboBox::SetEditText(const String& text) { API->ComboBox.SetComboBoxEditText(Handle(), text.c_str()); }
bool ComboBox::IsAutoCompletionEnabled() const { return API->ComboBox.GetComboBoxAutoCompletionEnabled(Handle()); }
void ComboBox::EnableAutoCompletion(bool on) { API->ComboBox.SetComboBoxAutoCompletionEnabled(Handle(), on); }

// Both variables are left to the host, so a caller should initialise them in case it writes
// nothing.
void ComboBox::GetIconSize(int& w, int& h) const { API->ComboBox.GetComboBoxIconSize(Handle(), &w, &h); }
void ComboBox::SetIconSize(int width, int height) { API->ComboBox.SetComboBoxIconSize(Handle(), width, height); }
int ComboBox::MaxVisibleItemCount() const { return API->ComboBox.GetComboBoxMaxVisibleItemCount(Handle()); }
void ComboBox::SetMaxVisibleItemCount(int count) { API->ComboBox.SetComboBoxMaxVisibleItemCount(Handle(), count); }
int ComboBox::MinItemCharWidth() const { return API->ComboBox.GetComboBoxMinItemCharWidth(Handle()); }
void ComboBox::SetMinItemCharWidth(int width) { API->ComboBox.SetComboBoxMinItemCharWidth(Handle(), width); }
// Showing and hiding are one host setter with opposite flags.
void ComboBox::ShowList() { API->ComboBox.SetComboBoxListVisible(Handle(), true); }
void ComboBox::HideList() { API->ComboBox.SetComboBoxListVisible(Handle(), false); }

OVL_DEFINE_EVENT(ComboBox, ItemSelected, ItemHandler, SetComboBoxItemSelectedEventRoutine)
OVL_DEFINE_EVENT(ComboBox, ItemHighlighted, ItemHandler, SetComboBoxItemHighlightedEventRoutine)
OVL_DEFINE_EVENT(ComboBox, EditTextUpdated, EditHandler, SetComboBoxEditTextUpdatedEventRoutine)

} // namespace ovl
