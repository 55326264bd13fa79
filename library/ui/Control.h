#pragma once

#include "foundation/Flags.h"
#include "foundation/Rectangle.h"
#include "foundation/String.h"
#include "host/UIObject.h"

#include <concepts>
#include <memory>

namespace ovl {

class Control;
class Cursor;
class EventTable;
class Font;
class Sizer;

/// The other bits are the host's.
namespace FocusStyle {
enum mask_type : uint32 { NoFocus = 0 };
}
using FocusStyles = Flags<FocusStyle::mask_type>;

/// A member function of any class derived from `Control`, or null: `button.OnClick(&Panel::Clicked, panel)`.
template <typename... Parameters>
struct EventHandler {
    using Function = void (Control::*)(Parameters...);

    EventHandler(std::nullptr_t = nullptr) {}

    template <typename Receiver>
    EventHandler(void (Receiver::*member)(Parameters...)) : function(static_cast<Function>(member))
    {
    }

    // GCC's check looks for a Control at the adjusted address, and so rejects a receiver with an earlier base.
    __attribute__((no_sanitize("vptr"))) void operator()(Control& receiver, Parameters... arguments) const
    {
        const Function member = function;
        (receiver.*member)(arguments...);
    }

    Function function = nullptr;
};

/// A host control: a plain container, and the base of every other kind. The host keeps the object's address, so it can
/// be neither copied nor moved. Use it in the root thread.
///
/// Each operation is one host call. A refusal raises `APIFunctionError` from constructors, text getters, event
/// registrations and `DisplayPixelRatio`; otherwise it goes unnoticed, and results are 0 or null objects.
/// Coordinates are in the host's pixels and are not scaled.
class Control : public UIObject {
public:
    /// Without a parent, until a sizer gives it one.
    Control() : Control(Null(), 0) {}
    Control(Control& parent, uint32 flags);
    explicit Control(AdoptHandle handle) : UIObject(handle) {}
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;
    /// Withdraws all event handlers, the Destroy handler included, before the host control is released.
    ~Control() override;

    static Control& Null() { return NullObject<Control>(); }

    /// Controls are never cloned: the first does nothing and the second raises `Error`.
    void SetUnique() override {}
    void* CloneHandle() const override;

    // State

    virtual bool IsEnabled() const;
    virtual void Enable(bool on = true);
    bool IsVisible() const;
    void Show();
    void Hide();
    bool IsFocused() const;
    void Focus(bool on = true);
    FocusStyles FocusStyle() const;
    void SetFocusStyle(FocusStyles style);
    bool IsUnderMouse() const;
    bool IsMouseTrackingEnabled() const;
    void EnableMouseTracking(bool on = true);
    bool IsTrackViewActive() const;
    void SetTrackViewActive(bool on = true);
    bool IsRealTimePreviewActive() const;
    void SetRealTimePreviewActive(bool on = true);

    // Windows

    bool IsWindow() const;
    bool IsActiveWindow() const;
    bool IsModal() const;
    bool IsMaximized() const;
    bool IsMinimized() const;
    void ActivateWindow();
    String WindowTitle() const;
    void SetWindowTitle(const String& title);
    double WindowOpacity() const; ///< 1 when the host does not say.
    void SetWindowOpacity(double opacity);

    // Geometry. In a size limit, -1 leaves that dimension as it was.

    double DisplayPixelRatio() const;
    Rect FrameRect() const;
    Rect ClientRect() const;
    Rect VisibleRect() const;
    Rect ChildrenRect() const;
    void SetClientRect(int x0, int y0, int x1, int y1);
    Point Position() const;
    void Move(int x, int y);
    void Resize(int width, int height);
    void AdjustToContents();
    void GetMinSize(int& width, int& height) const;
    void GetMaxSize(int& width, int& height) const;
    void SetMinSize(int width, int height);
    void SetMaxSize(int width, int height);
    void SetFixedSize(int width, int height);
    bool IsHorizontalExpansionEnabled() const;
    bool IsVerticalExpansionEnabled() const;
    void EnableExpansion(bool horizontal, bool vertical);
    ovl::Sizer Sizer() const;
    void SetSizer(ovl::Sizer& sizer);

    void GlobalToLocal(int& x, int& y) const;
    void LocalToGlobal(int& x, int& y) const;
    void ParentToLocal(int& x, int& y) const;
    void LocalToParent(int& x, int& y) const;
    void ControlToLocal(const Control& other, int& x, int& y) const;
    void LocalToControl(const Control& other, int& x, int& y) const;

    // The tree. A query gives the object that created the control found, or `Null()`.

    Control& Parent() const;
    void SetParent(Control& parent);
    Control& Window() const;
    Control& ChildByPos(int x, int y) const;
    bool IsAncestorOf(const Control& other) const;
    Control& FocusedChild() const;
    Control& ChildToFocus() const;
    void SetChildToFocus(Control& child);
    Control& NextSiblingToFocus() const;
    void SetNextSiblingToFocus(Control& sibling);
    void BringToFront();
    void SendToBack();
    void StackUnder(Control& other);

    // Painting

    bool CanUpdate() const;
    void EnableUpdates(bool on = true);
    void Update();
    void Update(int x0, int y0, int x1, int y1);
    void Repaint();
    void Repaint(int x0, int y0, int x1, int y1);
    void Restyle();
    void Scroll(int dx, int dy);
    void Scroll(int dx, int dy, int x0, int y0, int x1, int y1);

    // Appearance

    ovl::Cursor Cursor() const;
    void SetCursor(const ovl::Cursor& cursor);
    void SetCursorToParent();
    ovl::Font Font() const;
    void SetFont(const ovl::Font& font);
    String StyleSheet() const;
    void SetStyleSheet(const String& text);
    String InfoText() const;
    void SetInfoText(const String& text);
    String ToolTip() const;
    void SetToolTip(const String& text);

    uint32 BackgroundColor() const;
    void SetBackgroundColor(uint32 color);
    uint32 ForegroundColor() const;
    void SetForegroundColor(uint32 color);
    uint32 CanvasColor() const;
    void SetCanvasColor(uint32 color);
    uint32 AlternateCanvasColor() const;
    void SetAlternateCanvasColor(uint32 color);
    uint32 TextColor() const;
    void SetTextColor(uint32 color);
    uint32 ButtonColor() const;
    void SetButtonColor(uint32 color);
    uint32 ButtonTextColor() const;
    void SetButtonTextColor(uint32 color);
    uint32 HighlightColor() const;
    void SetHighlightColor(uint32 color);
    uint32 HighlightedTextColor() const;
    void SetHighlightedTextColor(uint32 color);

    // The host's one tool-tip window

    static void ShowToolTip(int x, int y, const String& text, const Control& control = Null(), const Rect& rect = {});
    static void HideToolTip();
    static String ToolTipText();

    // Events. The handler is called on `receiver`, which must be of the handler's class and outlive the registration.
    // It gets the sender first and must let no exception escape. A registration replaces the one before, and a null
    // handler removes it. An alias raises `Error`; after any failure the old handler stays.

    using Handler = EventHandler<Control&>;
    /// Whether to close; preset to true.
    using CloseHandler = EventHandler<Control&, bool&>;
    using MoveHandler = EventHandler<Control&, const Point&, const Point&>;
    using ResizeHandler = EventHandler<Control&, int, int, int, int>;
    using PaintHandler = EventHandler<Control&, const Rect&>;
    /// The key, the modifiers, and whether the key is taken; preset to false.
    using KeyHandler = EventHandler<Control&, int, unsigned, bool&>;
    /// The position, the buttons held and the modifiers.
    using MouseHandler = EventHandler<Control&, const Point&, unsigned, unsigned>;
    /// As `MouseHandler`, with the button concerned or the wheel's delta after the position.
    using MouseValueHandler = EventHandler<Control&, const Point&, int, unsigned, unsigned>;
    /// The child may be under construction or destruction, so that only its address is of use.
    using ChildHandler = EventHandler<Control&, Control&>;

    void OnDestroy(Handler handler, Control& receiver);
    void OnShow(Handler handler, Control& receiver);
    void OnHide(Handler handler, Control& receiver);
    void OnClose(CloseHandler handler, Control& receiver);
    void OnGetFocus(Handler handler, Control& receiver);
    void OnLoseFocus(Handler handler, Control& receiver);
    void OnEnter(Handler handler, Control& receiver);
    void OnLeave(Handler handler, Control& receiver);
    void OnMove(MoveHandler handler, Control& receiver);
    void OnResize(ResizeHandler handler, Control& receiver);
    void OnPaint(PaintHandler handler, Control& receiver);
    void OnKeyPress(KeyHandler handler, Control& receiver);
    void OnKeyRelease(KeyHandler handler, Control& receiver);
    void OnMouseMove(MouseHandler handler, Control& receiver);
    void OnMouseDoubleClick(MouseHandler handler, Control& receiver);
    void OnMousePress(MouseValueHandler handler, Control& receiver);
    void OnMouseRelease(MouseValueHandler handler, Control& receiver);
    void OnMouseWheel(MouseValueHandler handler, Control& receiver);
    void OnChildCreate(ChildHandler handler, Control& receiver);
    void OnChildDestroy(ChildHandler handler, Control& receiver);

protected:
    /// Without a handle, for a subclass that obtains its own.
    explicit Control(std::nullptr_t) : UIObject(nullptr) {}

private:
    friend class EventTable;

    std::shared_ptr<EventTable> m_events; ///< Null until the first registration.
};

} // namespace ovl
