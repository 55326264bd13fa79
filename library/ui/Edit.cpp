/*
 * Wraps the host's text field. The constructor creates the host control, and the properties are
 * then read and written directly through its handle, with nothing cached here, so a getter reports
 * the host's present state. Events take the other direction: the host calls a routine from the
 * dispatcher, which forwards to the handler registered through the matching `On` method.
 */
#include "ui/Edit.h"

#include "host/OutParameters.h"
#include "ui/EventTable.h"
#include "ui/TextAlign.h"

namespace ovl {
namespace {

// No event here needs a routine of its own to pack arguments or carry an answer back, so
// `ForwardEvent` serves them all.
struct EditEventDispatcher {
    static constexpr abi::EventRoutine<> EditCompleted = ForwardEvent<&Edit::OnEditCompleted>;
    static constexpr abi::EventRoutine<> ReturnPressed = ForwardEvent<&Edit::OnReturnPressed>;
    static constexpr abi::TextRoutine TextUpdated = ForwardEvent<&Edit::OnTextUpdated>;
    static constexpr abi::PairRoutine CaretPositionUpdated = ForwardEvent<&Edit::OnCaretPositionUpdated>;
    static constexpr abi::PairRoutine SelectionUpdated = ForwardEvent<&Edit::OnSelectionUpdated>;
};

} // namespace

// `Frame` is built without a handle so that the host creates an edit field, not a plain frame, for
// this object.
Edit::Edit(const String& text, Control& parent) : Frame(nullptr)
{
    OVL_CREATE_CONTROL(Edit, CreateEdit, parent, text.c_str());
}

String Edit::Text() const { return OVL_HOST_TEXT(String, Edit, GetEditText, Handle()); }
void Edit::SetText(const String& text) { API->Edit.SetEditText(Handle(), text.c_str()); }
bool Edit::IsReadOnly() const { return API->Edit.GetEditReadOnly(Handle()); }
void Edit::SetReadOnly(bool on) { API->Edit.SetEditReadOnly(Handle(), on); }
bool Edit::IsModified() const { return API->Edit.GetEditModified(Handle()); }
void Edit::SetModified(bool on) { API->Edit.SetEditModified(Handle(), on); }
bool Edit::IsPasswordMode() const { return API->Edit.GetEditPasswordEnabled(Handle()); }
void Edit::EnablePasswordMode(bool on) { API->Edit.SetEditPasswordEnabled(Handle(), on); }
int Edit::MaxLength() const { return API->Edit.GetEditMaxLength(Handle()); }
void Edit::SetMaxLength(int length) { API->Edit.SetEditMaxLength(Handle(), length); }
// Anything but `Right` reads as false, and `SetRightAlignment(false)` writes `Left`. Saving and
// restoring through this pair would therefore turn any third alignment into `Left`.
bool Edit::IsRightAligned() const { return API->Edit.GetEditAlignment(Handle()) == TextAlign::Right; }

void Edit::SetRightAlignment(bool right)
{
    API->Edit.SetEditAlignment(Handle(), right ? TextAlign::Right : TextAlign::Left);
}

String Edit::SelectedText() const { return OVL_HOST_TEXT(String, Edit, GetEditSelectedText, Handle()); }
void Edit::SelectAll(bool select) { API->Edit.SetEditSelected(Handle(), select); }
void Edit::GetSelection(int& start, int& end) const { ReadPair(API->Edit.GetEditSelection, Handle(), start, end); }
void Edit::SetSelection(int start, int end) { API->Edit.SetEditSelection(Handle(), start, end); }
int Edit::CaretPosition() const { return API->Edit.GetEditCaretPosition(Handle()); }
void Edit::SetCaretPosition(int position) { API->Edit.SetEditCaretPosition(Handle(), position); }

// Caret and selection events share one handler type, so the compiler will not notice if their
// handlers are swapped.
OVL_DEFINE_EVENT(Edit, EditCompleted, EditHandler, SetEditCompletedEventRoutine)
OVL_DEFINE_EVENT(Edit, ReturnPressed, EditHandler, SetReturnPressedEventRoutine)
OVL_DEFINE_EVENT(Edit, TextUpdated, TextHandler, SetTextUpdatedEventRoutine)
OVL_DEFINE_EVENT(Edit, CaretPositionUpdated, PositionHandler, SetCaretPositionUpdatedEventRoutine)
OVL_DEFINE_EVENT(Edit, SelectionUpdated, PositionHandler, SetSelectionUpdatedEventRoutine)

} // namespace ovl
