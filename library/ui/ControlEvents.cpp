/*
 * Turns the host's event callbacks into calls of the registered handlers. The host calls a static
 * routine with raw sender and receiver pointers and loose numbers; the routine packs these into
 * the types the handler expects and passes them to `EventTable::Dispatch`, whose template
 * argument, the registering method, tells which event it is. Events whose arguments need no
 * packing use `ForwardEvent` directly. The macro lines at the end tie each event to its handler
 * type and to the host function that installs the routine.
 */
#include "ui/EventTable.h"

namespace ovl {
namespace {

// Each event has one member here, under the same name that `OVL_DEFINE_EVENT` is given below. A
// new event needs both, besides its declaration in the class.
struct ControlEventDispatcher {
    // The trailing arguments are deduced from the routine type that the constants below are
    // declared with, so one template serves events with and without the extra button or wheel
    // value. The `Point` is a temporary: a handler must copy it to keep it.
    template <auto on, typename... Arguments>
    static int32 Mouse(void* sender, void* receiver, int32 x, int32 y, Arguments... arguments)
    {
        return EventTable::Dispatch<on>(sender, receiver, Point(x, y), arguments...);
    }

    template <auto on>
    static int32 Key(void* sender, void* receiver, uint32 key, uint32 modifiers)
    {
        // The handler answers through this variable, not through `Dispatch`, whose result is
        // dropped. Left unwritten, it tells the host 0, not taken.
        bool taken = false;
        EventTable::Dispatch<on>(sender, receiver, int(key), modifiers, taken);
        return taken;
    }

    template <auto on>
    static int32 Child(void* sender, void* receiver, void* child)
    {
        return EventTable::Dispatch<on>(sender, receiver, ControlAt(child));
    }

    static int32 Close(void* sender, void* receiver)
    {
        // Starts as true so that the window closes unless a handler objects; one that writes false
        // makes the routine return 0.
        bool close = true;
        EventTable::Dispatch<&Control::OnClose>(sender, receiver, close);
        return close;
    }

    // The four numbers are paired in order: 1, 2, 3, 4 reach the handler as `Point(1, 2)` and
    // `Point(3, 4)`.
    static int32 Move(void* sender, void* receiver, int32 a, int32 b, int32 c, int32 d)
    {
        return EventTable::Dispatch<&Control::OnMove>(sender, receiver, Point(a, b), Point(c, d));
    }

    static int32 Paint(void* sender, void* receiver, int32 x0, int32 y0, int32 x1, int32 y1)
    {
        return EventTable::Dispatch<&Control::OnPaint>(sender, receiver, Rect(x0, y0, x1, y1));
    }

    // Giving each constant its exact routine type makes the compiler reject a function that does
    // not fit the host's signature.
    static constexpr abi::ControlRoutine<> Destroy = ForwardEvent<&Control::OnDestroy>;
    static constexpr abi::ControlRoutine<> Show = ForwardEvent<&Control::OnShow>;
    static constexpr abi::ControlRoutine<> Hide = ForwardEvent<&Control::OnHide>;
    static constexpr abi::ControlRoutine<> GetFocus = ForwardEvent<&Control::OnGetFocus>;
    static constexpr abi::ControlRoutine<> LoseFocus = ForwardEvent<&Control::OnLoseFocus>;
    static constexpr abi::ControlRoutine<> Enter = ForwardEvent<&Control::OnEnter>;
    static constexpr abi::ControlRoutine<> Leave = ForwardEvent<&Control::OnLeave>;
    static constexpr abi::GeometryRoutine Resize = ForwardEvent<&Control::OnResize>;
    static constexpr abi::KeyRoutine KeyPress = Key<&Control::OnKeyPress>;
    static constexpr abi::KeyRoutine KeyRelease = Key<&Control::OnKeyRelease>;
    static constexpr abi::MouseRoutine MouseMove = Mouse<&Control::OnMouseMove>;
    static constexpr abi::MouseRoutine MouseDoubleClick = Mouse<&Control::OnMouseDoubleClick>;
    static constexpr abi::MouseValueRoutine MousePress = Mouse<&Control::OnMousePress>;
    static constexpr abi::MouseValueRoutine MouseRelease = Mouse<&Control::OnMouseRelease>;
    static constexpr abi::MouseValueRoutine MouseWheel = Mouse<&Control::OnMouseWheel>;
    static constexpr abi::ChildRoutine ChildCreate = Child<&Control::OnChildCreate>;
    static constexpr abi::ChildRoutine ChildDestroy = Child<&Control::OnChildDestroy>;
};

} // namespace

// These define members of `Control` and so stand outside the unnamed namespace. The host's setter
// is spelled out because it does not always follow the event's name: `MouseWheel` uses
// `SetWheelEventRoutine`.
OVL_DEFINE_EVENT(Control, Destroy, Handler, SetDestroyEventRoutine)
OVL_DEFINE_EVENT(Control, Show, Handler, SetShowEventRoutine)
OVL_DEFINE_EVENT(Control, Hide, Handler, SetHideEventRoutine)
OVL_DEFINE_EVENT(Control, Close, CloseHandler, SetCloseEventRoutine)
OVL_DEFINE_EVENT(Control, GetFocus, Handler, SetGetFocusEventRoutine)
OVL_DEFINE_EVENT(Control, LoseFocus, Handler, SetLoseFocusEventRoutine)
OVL_DEFINE_EVENT(Control, Enter, Handler, SetEnterEventRoutine)
OVL_DEFINE_EVENT(Control, Leave, Handler, SetLeaveEventRoutine)
OVL_DEFINE_EVENT(Control, Move, MoveHandler, SetMoveEventRoutine)
OVL_DEFINE_EVENT(Control, Resize, ResizeHandler, SetResizeEventRoutine)
OVL_DEFINE_EVENT(Control, Paint, PaintHandler, SetPaintEventRoutine)
OVL_DEFINE_EVENT(Control, KeyPress, KeyHandler, SetKeyPressEventRoutine)
OVL_DEFINE_EVENT(Control, KeyRelease, KeyHandler, SetKeyReleaseEventRoutine)
OVL_DEFINE_EVENT(Control, MouseMove, MouseHandler, SetMouseMoveEventRoutine)
OVL_DEFINE_EVENT(Control, MouseDoubleClick, MouseHandler, SetMouseDoubleClickEventRoutine)
OVL_DEFINE_EVENT(Control, MousePress, MouseValueHandler, SetMousePressEventRoutine)
OVL_DEFINE_EVENT(Control, MouseRelease, MouseValueHandler, SetMouseReleaseEventRoutine)
OVL_DEFINE_EVENT(Control, MouseWheel, MouseValueHandler, SetWheelEventRoutine)
OVL_DEFINE_EVENT(Control, ChildCreate, ChildHandler, SetChildCreateEventRoutine)
OVL_DEFINE_EVENT(Control, ChildDestroy, ChildHandler, SetChildDestroyEventRoutine)

} // namespace ovl
