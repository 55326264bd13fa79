/*
 * Implements the base control as a thin layer over the host's function table, `API`. The
 * constructor makes the host control and stores its handle; from then on nearly every method
 * passes `Handle()` to one host function and converts the answer, with helpers that gather out
 * parameters into a `Rect`, a `Point` or a single flag. Queries about the tree come back as host
 * pointers, which `ControlAt` turns into references to existing objects. The destructor withdraws
 * the events first and leaves the handle to the base class. The tool-tip functions at the end are
 * static and use no handle of this object.
 */
#include "ui/Control.h"

#include "foundation/Exception.h"
#include "host/OutParameters.h"
#include "ui/Cursor.h"
#include "ui/EventTable.h"
#include "ui/Font.h"
#include "ui/Sizer.h"

namespace ovl {

// The base starts without a handle because the creating call needs `this`, and `TransferHandle`
// stores the result afterwards. The host thus learns the address while the object is still being
// built: in a class derived through this constructor, the derived part does not exist yet. If the
// host refuses, the exception leaves the constructor and `~Control` does not run.
Control::Control(Control& parent, uint32 flags) : UIObject(nullptr)
{
    TransferHandle(OVL_CHECKED(Control, CreateControl, ModuleHandle(), this, parent.Handle(), flags));
}

Control::~Control()
{
    // This body runs after the destructors of derived classes but before that of `UIObject`, so
    // there is still a handle on which the host can be told to drop its routines.
    EventTable::WithdrawAll(*this);
    m_events.reset(); // for a routine that the host would not give up, and calls while the handle is released
}

void* Control::CloneHandle() const { throw Error("Cannot clone a Control handle"); }

// In the yes-or-no getters, false can mean a refused call as well as a real no, because the host's
// 0 is passed on as it is.
bool Control::IsEnabled() const { return API->Control.GetControlEnabled(Handle()); }
void Control::Enable(bool on) { API->Control.SetControlEnabled(Handle(), on); }
bool Control::IsVisible() const { return API->Control.GetControlVisible(Handle()); }
void Control::Show() { API->Control.SetControlVisible(Handle(), true); }
void Control::Hide() { API->Control.SetControlVisible(Handle(), false); }
bool Control::IsFocused() const { return API->Control.GetControlFocus(Handle()); }
void Control::Focus(bool on) { API->Control.SetControlFocus(Handle(), on); }
// A refused call gives 0, which cannot be told from `NoFocus`.
FocusStyles Control::FocusStyle() const { return API->Control.GetControlFocusStyle(Handle()); }
void Control::SetFocusStyle(FocusStyles style) { API->Control.SetControlFocusStyle(Handle(), style); }
bool Control::IsUnderMouse() const { return API->Control.GetControlUnderMouseStatus(Handle()); }
bool Control::IsMouseTrackingEnabled() const { return API->Control.GetControlMouseTrackingEnabled(Handle()); }
void Control::EnableMouseTracking(bool on) { API->Control.SetControlMouseTrackingEnabled(Handle(), on); }
bool Control::IsTrackViewActive() const { return API->Control.GetTrackViewActive(Handle()); }
void Control::SetTrackViewActive(bool on) { API->Control.SetTrackViewActive(Handle(), on); }
bool Control::IsRealTimePreviewActive() const { return API->Control.GetRealTimePreviewActive(Handle()); }
void Control::SetRealTimePreviewActive(bool on) { API->Control.SetRealTimePreviewActive(Handle(), on); }

// The return value alone says whether this is a window, so the four out parameters are passed as
// null. The four queries below make the same call and pick one out parameter by its position,
// counted from 0: active, modal, maximized, minimized. `ReadFlag<2>`, for instance, reads the
// third.
bool Control::IsWindow() const { return API->Control.GetWindowState(Handle(), nullptr, nullptr, nullptr, nullptr); }
bool Control::IsActiveWindow() const { return ReadFlag<0>(API->Control.GetWindowState, Handle()); }
bool Control::IsModal() const { return ReadFlag<1>(API->Control.GetWindowState, Handle()); }
bool Control::IsMaximized() const { return ReadFlag<2>(API->Control.GetWindowState, Handle()); }
bool Control::IsMinimized() const { return ReadFlag<3>(API->Control.GetWindowState, Handle()); }
void Control::ActivateWindow() { API->Control.ActivateWindow(Handle()); }
String Control::WindowTitle() const { return OVL_HOST_TEXT(String, Control, GetWindowTitle, Handle()); }
void Control::SetWindowTitle(const String& title) { API->Control.SetWindowTitle(Handle(), title.c_str()); }
void Control::SetWindowOpacity(double opacity) { API->Control.SetWindowOpacity(Handle(), opacity); }

double Control::WindowOpacity() const
{
    // The preset survives a call that writes nothing. With 0 instead, a caller that saves and
    // restores the opacity would make the control vanish after a refusal.
    double opacity = 1;
    API->Control.GetWindowOpacity(Handle(), &opacity);
    return opacity;
}

double Control::DisplayPixelRatio() const
{
    double ratio = 0;
    // Checked, unlike the opacity above: a ratio left at 0 would collapse scaled coordinates to
    // nothing or end up as a divisor.
    OVL_CHECKED(Control, GetControlDisplayPixelRatio, Handle(), &ratio);
    return ratio;
}

Rect Control::FrameRect() const { return ReadRect(API->Control.GetFrameRect, Handle()); }
Rect Control::ClientRect() const { return ReadRect(API->Control.GetClientRect, Handle()); }
Rect Control::VisibleRect() const { return ReadRect(API->Control.GetControlVisibleRect, Handle()); }
Rect Control::ChildrenRect() const { return ReadRect(API->Control.GetChildrenRect, Handle()); }
// The arguments are two corners, not a corner and a size; `Resize` is the one that takes a width
// and a height.
void Control::SetClientRect(int x0, int y0, int x1, int y1) { API->Control.SetClientRect(Handle(), x0, y0, x1, y1); }
Point Control::Position() const { return ReadPoint(API->Control.GetControlPosition, Handle()); }
void Control::Move(int x, int y) { API->Control.SetControlPosition(Handle(), x, y); }
void Control::Resize(int width, int height) { API->Control.SetControlSize(Handle(), width, height); }
void Control::AdjustToContents() { API->Control.AdjustControlToContents(Handle()); }
void Control::GetMinSize(int& w, int& h) const { ReadPair(API->Control.GetControlMinSize, Handle(), w, h); }
void Control::GetMaxSize(int& w, int& h) const { ReadPair(API->Control.GetControlMaxSize, Handle(), w, h); }
void Control::SetMinSize(int width, int height) { API->Control.SetControlMinSize(Handle(), width, height); }
void Control::SetMaxSize(int width, int height) { API->Control.SetControlMaxSize(Handle(), width, height); }
void Control::SetFixedSize(int width, int height) { API->Control.SetControlFixedSize(Handle(), width, height); }
// Inside the class, `Sizer` names this member function, so the type has to be written
// `ovl::Sizer`. The result is a new object around the returned handle, and a null object if the
// call is refused.
Sizer Control::Sizer() const { return ovl::Sizer(AdoptHandle(API->Control.GetControlSizer(Handle()))); }
void Control::SetSizer(ovl::Sizer& sizer) { API->Control.SetControlSizer(Handle(), sizer.Handle()); }

// One host call reports both directions; the index picks horizontal (0) or vertical (1).
bool Control::IsHorizontalExpansionEnabled() const
{
    return ReadFlag<0>(API->Control.GetControlExpansionEnabled, Handle());
}

bool Control::IsVerticalExpansionEnabled() const
{
    return ReadFlag<1>(API->Control.GetControlExpansionEnabled, Handle());
}

// Both directions are always written together. To change one, pass the other's present value:
// `EnableExpansion(true, IsVerticalExpansionEnabled())` touches only the horizontal one.
void Control::EnableExpansion(bool horizontal, bool vertical)
{
    API->Control.SetControlExpansionEnabled(Handle(), horizontal, vertical);
}

// The coordinates are converted in place, so a caller that still needs the original point must
// copy it first. As the call's result is dropped, a refusal cannot be told from a conversion that
// changes nothing.
void Control::GlobalToLocal(int& x, int& y) const { API->Control.GlobalToLocal(Handle(), &x, &y); }
void Control::LocalToGlobal(int& x, int& y) const { API->Control.LocalToGlobal(Handle(), &x, &y); }
void Control::ParentToLocal(int& x, int& y) const { API->Control.ParentToLocal(Handle(), &x, &y); }
void Control::LocalToParent(int& x, int& y) const { API->Control.LocalToParent(Handle(), &x, &y); }

// This control's handle goes first here and in `LocalToControl` alike. The direction lies in the
// host function chosen, not in the order of the handles.
void Control::ControlToLocal(const Control& other, int& x, int& y) const
{
    API->Control.ControlToLocal(Handle(), other.Handle(), &x, &y);
}

void Control::LocalToControl(const Control& other, int& x, int& y) const
{
    API->Control.LocalToControl(Handle(), other.Handle(), &x, &y);
}

// Unlike `Sizer()`, `Cursor()` and `Font()`, the tree queries make no new object. The reference is
// to the control object itself and must not be used after that object is destroyed.
Control& Control::Parent() const { return ControlAt(API->Control.GetControlParent(Handle())); }
void Control::SetParent(Control& parent) { API->Control.SetControlParent(Handle(), parent.Handle()); }
Control& Control::Window() const { return ControlAt(API->Control.GetControlWindow(Handle())); }
Control& Control::ChildByPos(int x, int y) const { return ControlAt(API->Control.GetChildByPos(Handle(), x, y)); }
// The order of the handles carries the meaning: the supposed ancestor comes first, the descendant
// second.
bool Control::IsAncestorOf(const Control& c) const { return API->Control.GetControlAncestry(Handle(), c.Handle()); }
Control& Control::FocusedChild() const { return ControlAt(API->Control.GetFocusChildControl(Handle())); }
Control& Control::ChildToFocus() const { return ControlAt(API->Control.GetChildControlToFocus(Handle())); }
void Control::SetChildToFocus(Control& child) { API->Control.SetChildControlToFocus(Handle(), child.Handle()); }
Control& Control::NextSiblingToFocus() const { return ControlAt(API->Control.GetNextSiblingControlToFocus(Handle())); }
void Control::SetNextSiblingToFocus(Control& c) { API->Control.SetNextSiblingControlToFocus(Handle(), c.Handle()); }
void Control::BringToFront() { API->Control.BringControlToFront(Handle()); }
void Control::SendToBack() { API->Control.SendControlToBack(Handle()); }
// This control goes first and the one to lie above it second; swapped, the two would be stacked
// the other way round.
void Control::StackUnder(Control& other) { API->Control.StackControls(Handle(), other.Handle()); }

bool Control::CanUpdate() const { return API->Control.GetControlUpdatesEnabled(Handle()); }
// No count of nested calls is kept here. Code that turns updates off for a while should save
// `CanUpdate()` and restore that value, or it may turn them on too early for its own caller.
void Control::EnableUpdates(bool on) { API->Control.SetControlUpdatesEnabled(Handle(), on); }
void Control::Update() { API->Control.UpdateControl(Handle()); }
void Control::Update(int x0, int y0, int x1, int y1) { API->Control.UpdateControlRect(Handle(), x0, y0, x1, y1); }
void Control::Repaint() { API->Control.RepaintControl(Handle()); }
void Control::Repaint(int x0, int y0, int x1, int y1) { API->Control.RepaintControlRect(Handle(), x0, y0, x1, y1); }
void Control::Restyle() { API->Control.RestyleControl(Handle()); }
void Control::Scroll(int dx, int dy) { API->Control.ScrollControl(Handle(), dx, dy); }

// The distance comes first and the two corners of the affected area last, all as plain integers,
// so the compiler will not notice if they are mixed up.
void Control::Scroll(int dx, int dy, int x0, int y0, int x1, int y1)
{
    API->Control.ScrollControlRect(Handle(), dx, dy, x0, y0, x1, y1);
}

Cursor Control::Cursor() const { return ovl::Cursor(AdoptHandle(API->Control.GetControlCursor(Handle()))); }
void Control::SetCursor(const ovl::Cursor& cursor) { API->Control.SetControlCursor(Handle(), cursor.Handle()); }
void Control::SetCursorToParent() { API->Control.SetControlCursorToParent(Handle()); }
Font Control::Font() const { return ovl::Font(AdoptHandle(API->Control.GetControlFont(Handle()))); }
void Control::SetFont(const ovl::Font& font) { API->Control.SetControlFont(Handle(), font.Handle()); }
String Control::StyleSheet() const { return OVL_HOST_TEXT(String, Control, GetControlStyleSheet, Handle()); }
void Control::SetStyleSheet(const String& text) { API->Control.SetControlStyleSheet(Handle(), text.c_str()); }
String Control::InfoText() const { return OVL_HOST_TEXT(String, Control, GetInfoText, Handle()); }
void Control::SetInfoText(const String& text) { API->Control.SetInfoText(Handle(), text.c_str()); }
String Control::ToolTip() const { return OVL_HOST_TEXT(String, Control, GetWindowToolTip, Handle()); }
void Control::SetToolTip(const String& text) { API->Control.SetWindowToolTip(Handle(), text.c_str()); }

// Colors pass through as the host's plain numbers, with no conversion in either direction. A
// refused read gives 0, which looks like any color with that value.
uint32 Control::BackgroundColor() const { return API->Control.GetControlBackgroundColor(Handle()); }
void Control::SetBackgroundColor(uint32 color) { API->Control.SetControlBackgroundColor(Handle(), color); }
uint32 Control::ForegroundColor() const { return API->Control.GetControlForegroundColor(Handle()); }
void Control::SetForegroundColor(uint32 color) { API->Control.SetControlForegroundColor(Handle(), color); }
uint32 Control::CanvasColor() const { return API->Control.GetControlCanvasColor(Handle()); }
void Control::SetCanvasColor(uint32 color) { API->Control.SetControlCanvasColor(Handle(), color); }
uint32 Control::AlternateCanvasColor() const { return API->Control.GetControlAlternateCanvasColor(Handle()); }
void Control::SetAlternateCanvasColor(uint32 color) { API->Control.SetControlAlternateCanvasColor(Handle(), color); }
uint32 Control::TextColor() const { return API->Control.GetControlTextColor(Handle()); }
void Control::SetTextColor(uint32 color) { API->Control.SetControlTextColor(Handle(), color); }
uint32 Control::ButtonColor() const { return API->Control.GetControlButtonColor(Handle()); }
void Control::SetButtonColor(uint32 color) { API->Control.SetControlButtonColor(Handle(), color); }
uint32 Control::ButtonTextColor() const { return API->Control.GetControlButtonTextColor(Handle()); }
void Control::SetButtonTextColor(uint32 color) { API->Control.SetControlButtonTextColor(Handle(), color); }
uint32 Control::HighlightColor() const { return API->Control.GetControlHighlightColor(Handle()); }
void Control::SetHighlightColor(uint32 color) { API->Control.SetControlHighlightColor(Handle(), color); }
uint32 Control::HighlightedTextColor() const { return API->Control.GetControlHighlightedTextColor(Handle()); }
void Control::SetHighlightedTextColor(uint32 color) { API->Control.SetControlHighlightedTextColor(Handle(), color); }

// The rectangle is unpacked because the host takes loose integers. `control` is a reference even
// when the caller names none: the default is `Null()`, whose handle is then passed on.
void Control::ShowToolTip(int x, int y, const String& text, const Control& control, const Rect& rect)
{
    API->Global.ShowToolTipWindow(x, y, text.c_str(), control.Handle(), rect.x0, rect.y0, rect.x1, rect.y1);
}

void Control::HideToolTip() { API->Global.HideToolTipWindow(); }
// The window belongs to no one control, so the text is asked of the `Global` group without a
// handle. It is still a text getter, and a refusal raises.
String Control::ToolTipText() { return OVL_HOST_TEXT(String, Global, GetToolTipWindowText); }

} // namespace ovl
