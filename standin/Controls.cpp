/*
 * Keeps the tree of controls and answers the Control group of host functions from it. A bound
 * function finds its `Control` by handle, in the root thread, and calls a method that changes the
 * state first and then fires the registered event. `SetParent` and `Show` both end in
 * `UpdateVisibility`, which derives `visible` for a whole subtree. Sizers refer to controls and
 * controls to sizers, so both sides are kept in step when either link changes. Focus is held once
 * for the host, in `Controls`.
 */
#include "standin/Controls.h"

#include <utility>

namespace standin {
namespace {

Control& FindControl(Handle handle)
{
    Host& host = Host::Current();
    host.RequireRootThread();
    return host.Find<Control>(handle);
}

ControlAddress AddressOf(const Control* control)
{
    return control != nullptr ? control->address : nullptr;
}

/// A negative extent leaves that dimension as it was.
void Merge(Pair& limit, int32 width, int32 height)
{
    // Both old values are read before the assignment: {100, 50} merged with -1 and 80 becomes
    // {100, 80}.
    limit = {width < 0 ? limit[0] : width, height < 0 ? limit[1] : height};
}

void BindEvents(Host& host)
{
// The name is pasted into both the setter and the member, so `Show` ties `SetShowEventRoutine` to
// `Control::onShow`. An event added here needs both names to match.
#define STANDIN_EVENT(name) BindEvent(host.api.Control.Set##name##EventRoutine, &Control::on##name)
    STANDIN_EVENT(Destroy), STANDIN_EVENT(Show), STANDIN_EVENT(Hide), STANDIN_EVENT(Close);
    STANDIN_EVENT(GetFocus), STANDIN_EVENT(LoseFocus), STANDIN_EVENT(Enter), STANDIN_EVENT(Leave);
    STANDIN_EVENT(Move), STANDIN_EVENT(Resize), STANDIN_EVENT(Paint);
    STANDIN_EVENT(KeyPress), STANDIN_EVENT(KeyRelease), STANDIN_EVENT(MouseMove), STANDIN_EVENT(MouseDoubleClick);
    STANDIN_EVENT(MousePress), STANDIN_EVENT(MouseRelease), STANDIN_EVENT(Wheel);
    STANDIN_EVENT(ChildCreate), STANDIN_EVENT(ChildDestroy);
#undef STANDIN_EVENT
}

} // namespace

bool Control::Reach()
{
    // `visible` already includes the ancestors, while `IsEnabled` walks up to them at each call.
    const bool reachable = visible && IsEnabled();
    if (!reachable)
        Host::Current().NoteFault(std::string("the user cannot reach a hidden or disabled ") + type);
    return reachable;
}

void Control::ClickMouse(int32 button, Pair at)
{
    // Checked once for the pair, so a press handler that hides the control still gets the release.
    if (Reach()) {
        Fire(onMousePress, at[0], at[1], button, button, 0);
        Fire(onMouseRelease, at[0], at[1], button, 0, 0);
    }
}

bool Control::Close()
{
    // `Fire` gives 0 without a routine, which would read as a refusal; the null test lets a window
    // without a handler close.
    if (!Reach() || (onClose.routine != nullptr && !Fire(onClose)))
        return false;
    Show(false);
    return true;
}

void Control::Show(bool show)
{
    shown = show;
    UpdateVisibility();
}

// The whole subtree changes before the first event, so that no handler sees it half done.
void Control::UpdateVisibility()
{
    // Parents come before their children in this list, so `parent->visible` is already up to date
    // when a child is tested. The test also stores the new value, and only controls whose
    // visibility changed stay in the list.
    std::vector<Control*> changed = FindAll();
    changed.insert(changed.begin(), this);
    std::erase_if(changed, [](Control* control) {
        const bool now = !control->IsHidden() && (control->parent == nullptr || control->parent->visible);
        return std::exchange(control->visible, now) == now;
    });
    for (Control* control : changed)
        control->Fire(control->visible ? control->onShow : control->onHide);
}

void Control::SetParent(Control* newParent)
{
    if (newParent == parent)
        return;
    // Looks for a cycle before anything changes: if B is inside A, moving A into B meets A on the
    // way up from B.
    for (const Control* ancestor = newParent; ancestor != nullptr; ancestor = ancestor->parent)
        if (ancestor == this)
            Host::Current().Reject("a control inside itself");
    // A sizer may only hold children of the control it is set on. When the sizer itself adopts the
    // control, both parents are equal and the item stays.
    if (container != nullptr && container->ParentControl() != newParent)
        container->Remove(*this);
    if (Control* old = std::exchange(parent, newParent)) {
        std::erase(old->children, this);
        old->Fire(old->onChildDestroy, address);
    }
    if (newParent != nullptr) {
        newParent->children.push_back(this);
        newParent->Fire(newParent->onChildCreate, address);
    }
    // Needed last, since the default depends on the parent: a control with `shown` unset becomes
    // hidden when it loses its parent.
    UpdateVisibility();
}

void Control::Move(Pair newPosition)
{
    if (const Pair old = std::exchange(position, newPosition); old != position)
        Fire(onMove, position[0], position[1], old[0], old[1]);
}

Pair Control::Limited(Pair wanted) const
{
    // The minimum is applied last and wins when the limits cross: with 50 as minimum and 40 as
    // maximum, a wanted 45 becomes 50.
    for (const int axis : {0, 1})
        wanted[axis] = std::max(std::min(wanted[axis], maxSize[axis]), minSize[axis]);
    return wanted;
}

void Control::Resize(Pair newSize)
{
    // Compares the size after limiting, so a request that the limits cancel out fires no event.
    if (const Pair old = std::exchange(size, Limited(newSize)); old != size)
        Fire(onResize, size[0], size[1], old[0], old[1]);
}

Pair Control::PreferredSize() const
{
    // Without a sizer, the text decides: "Cancel" in the default font of 12 pixels asks for 36 by
    // 12.
    return Limited(sizer != nullptr ? sizer->PreferredSize() : Pair{font.Width(text), font.PixelSize()});
}

void Control::Focus(bool focus)
{
    Control*& holder = Host::Current().Get<Controls>().focus;
    // Returns when the control already has the focus, or when it gives up a focus it does not
    // hold, so another holder is never disturbed.
    if (focus == (holder == this))
        return;
    // The holder is replaced before either event, so a handler that asks for the focus sees the
    // new state.
    if (Control* old = std::exchange(holder, focus ? this : nullptr))
        old->Fire(old->onLoseFocus);
    if (focus)
        Fire(onGetFocus);
}

void Control::Paint()
{
    if (visible)
        Fire(onPaint, 0, 0, size[0], size[1]);
}

void Control::OnReleased()
{
    // Fired first, while the parent, children and sizer are still linked and the handler can reach
    // them.
    Fire(onDestroy);
    Focus(false);
    // `SetParent` alone would not do this for a control without a parent, because it returns
    // early, and the sizer would keep its pointer.
    if (container != nullptr)
        container->Remove(*this);
    // Otherwise a control that was shown explicitly would count as a visible window once it has no
    // parent.
    shown = false;
    SetParent(nullptr);
    // Each call erases the child from `children`, which is what ends the loop.
    while (!children.empty())
        children.back()->SetParent(nullptr);
    // The sizer no longer counts this control as a reason to stay alive.
    if (sizer != nullptr)
        std::exchange(sizer, nullptr)->owner = nullptr;
}

Controls::Controls(Host& host)
{
    host.api.Control.CreateControl = [](Handle module, ControlAddress address, Handle parent, uint32) {
        return &Create<Control>(module, address, parent);
    };
    BindState(host);
    BindGeometry(host);
    BindTree(host);
    BindSizers(host);
    BindEvents(host);
}

void Controls::BindState(Host& host)
{
    auto& api = host.api.Control;
    STANDIN_PROPERTY(api, ControlUpdatesEnabled, Control::updatesEnabled);
    STANDIN_PROPERTY(api, RealTimePreviewActive, Control::realTimePreviewActive);
    STANDIN_PROPERTY(api, WindowTitle, Control::windowTitle);
    STANDIN_PROPERTY(api, WindowToolTip, Control::toolTip);
    // Reads the inherited state but sets only the control's own flag: a child enabled under a
    // disabled parent still answers false.
    api.GetControlEnabled = [](Handle h) { return FindControl(h).IsEnabled(); };
    api.SetControlEnabled = [](Handle h, Bool on) { FindControl(h).enabled = on; };
    api.GetControlVisible = [](Handle h) { return FindControl(h).visible; };
    api.SetControlVisible = [](Handle h, Bool on) { FindControl(h).Show(on); };
    api.GetControlFocus = [this](Handle h) { return &FindControl(h) == focus; };
    api.SetControlFocus = [](Handle h, Bool on) { FindControl(h).Focus(on); };
    api.RepaintControl = [](Handle h) { FindControl(h).Paint(); };

    // Lends a new `Font` with a copy of the style. Changing it does not affect the control until
    // it is passed to `SetControlFont`, which copies the style back.
    api.GetControlFont = [&host](Handle h) { return host.Create<Font>(FindControl(h).font).Lend(); };
    api.SetControlFont = [&host](Handle h, Handle font) { FindControl(h).font = host.Find<Font>(font); };
    api.GetControlCursor = [&host](Handle h) {
        const auto& cursor = FindControl(h).cursor;
        return cursor ? host.Create<Cursor>(*cursor).Lend() : nullptr;
    };
    api.SetControlCursor = [&host](Handle h, Handle cursor) { FindControl(h).cursor = host.Find<Cursor>(cursor); };
    api.SetControlCursorToParent = [](Handle h) { FindControl(h).cursor.reset(); };
}

void Controls::BindGeometry(Host& host)
{
    auto& api = host.api.Control;
    api.GetControlDisplayPixelRatio = [this](Handle h, double* ratio) {
        // Called only for its checks of thread and handle; the ratio is the same for all controls.
        FindControl(h);
        *ratio = pixelRatio;
        return true;
    };
    BindGetter(api.GetControlPosition, &Control::position);
    api.SetControlPosition = [](Handle h, int32 x, int32 y) { FindControl(h).Move({x, y}); };
    api.SetControlSize = [](Handle h, int32 width, int32 height) { FindControl(h).Resize({width, height}); };
    api.AdjustControlToContents = [](Handle h) { FindControl(h).Resize(FindControl(h).PreferredSize()); };

    // No window has a frame, so both rectangles are the control's place in its parent.
    const auto rectangle = [](Handle h, int32* x0, int32* y0, int32* x1, int32* y1) {
        const Control& control = FindControl(h);
        *x1 = (*x0 = control.position[0]) + control.size[0];
        *y1 = (*y0 = control.position[1]) + control.size[1];
    };
    api.GetFrameRect = rectangle;
    api.GetClientRect = rectangle;
    api.SetClientRect = [](Handle h, int32 x0, int32 y0, int32 x1, int32 y1) {
        FindControl(h).Move({x0, y0});
        // The corners become a size: (10, 20) to (110, 70) gives 100 by 50, still subject to the
        // limits.
        FindControl(h).Resize({x1 - x0, y1 - y0});
    };

    // Takes one or more pointers to limit members, so the same body sets the minimum, the maximum
    // or both.
    const auto setLimits = [](auto... limits) {
        return [=](Handle h, int32 width, int32 height) {
            Control& control = FindControl(h);
            (Merge(control.*limits, width, height), ...);
            // Applies the new limits to the present size: a width of 200 under a new maximum of
            // 150 shrinks to 150 and fires `onResize`.
            control.Resize(control.size);
        };
    };
    BindGetter(api.GetControlMinSize, &Control::minSize);
    BindGetter(api.GetControlMaxSize, &Control::maxSize);
    api.SetControlMinSize = setLimits(&Control::minSize);
    api.SetControlMaxSize = setLimits(&Control::maxSize);
    api.SetControlFixedSize = setLimits(&Control::minSize, &Control::maxSize);
}

void Controls::BindTree(Host& host)
{
    auto& api = host.api.Control;
    api.GetControlParent = [](Handle h) { return AddressOf(FindControl(h).parent); };
    api.SetControlParent = [](Handle h, Handle parent) {
        FindControl(h).SetParent(parent != nullptr ? &FindControl(parent) : nullptr);
    };
    api.GetControlWindow = [](Handle h) { return FindControl(h).Window().address; };
    api.GetWindowState = [](Handle h, Bool*, Bool*, Bool*, Bool*) { return FindControl(h).parent == nullptr; };
    api.GetControlAncestry = [](Handle h, Handle descendant) {
        // `FindAll` leaves out the control itself, so a control is not its own descendant.
        return std::ranges::count(FindControl(h).FindAll(), &FindControl(descendant)) != 0;
    };

    api.GetControlSizer = [](Handle h) {
        Sizer* sizer = FindControl(h).sizer;
        return sizer != nullptr ? sizer->Lend() : nullptr;
    };
    api.SetControlSizer = [&host](Handle h, Handle sizerHandle) {
        Control& control = FindControl(h);
        Sizer& sizer = host.Find<Sizer>(sizerHandle);
        // Setting the same sizer on the same control again is allowed.
        if (sizer.container != nullptr || (sizer.owner != nullptr && sizer.owner != &control))
            host.Reject("a sizer that is in use elsewhere");
        if (Sizer* old = std::exchange(control.sizer, &sizer))
            old->owner = nullptr;
        // Must follow the clearing above, which hits this very sizer when it is set again, and
        // precede `AdoptControls`, which finds the parent through `owner`.
        sizer.owner = &control;
        sizer.AdoptControls();
    };
}

} // namespace standin
