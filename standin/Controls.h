#pragma once

#include "standin/Bitmaps.h"
#include "standin/Fonts.h"

#include <limits>
#include <optional>
#include <stdexcept>

namespace standin {

struct Sizer;

/// What the module has registered for one event of one control.
template <typename Routine>
struct Event {
    ControlAddress receiver = nullptr;
    Routine routine = nullptr;
};

/// A node of the control tree. One without a parent is a window, which is hidden until it is shown; any other is
/// visible with its parent unless it was hidden. Controls have sizes, but sizers do not place them.
///
/// The module's setters fire no user events. User actions do, and are faults on a hidden or disabled control.
struct Control : Object {
    explicit Control(ControlAddress address, const char* type = "Control") : Object(type), address(address) {}

    /// The descendants of this kind, depth first, siblings in the order in which they joined their parent.
    template <typename Kind = Control>
    std::vector<Kind*> FindAll()
    {
        std::vector<Kind*> found;
        for (Control* child : children) {
            if (auto* match = dynamic_cast<Kind*>(child))
                found.push_back(match);
            std::ranges::copy(child->FindAll<Kind>(), std::back_inserter(found));
        }
        return found;
    }

    /// The first descendant of this kind and, if one is given, with this text. Throws when there is none.
    template <typename Kind = Control>
    Kind& Find(std::optional<std::u16string_view> wanted = {})
    {
        for (Kind* control : FindAll<Kind>())
            if (!wanted || control->text == *wanted)
                return *control;
        throw std::out_of_range("no such control: " + ToUTF8(wanted.value_or(u"")));
    }

    /// Calls the registered routine and gives its answer; 0 without a routine.
    template <typename Result, typename... Parameters>
    Result Fire(Event<Result (*)(ControlAddress, ControlAddress, Parameters...)> event,
                std::type_identity_t<Parameters>... arguments)
    {
        return event.routine != nullptr ? event.routine(address, event.receiver, arguments...) : Result();
    }

    // User actions.

    /// Presses and releases a mouse button, 1 being the left one.
    void ClickMouse(int32 button = 1, Pair at = {});
    /// Asks for a window to be closed; false when its handler refuses.
    bool Close();

    // What the host does for the module. Each fires the events of the change.

    void Show(bool show = true);
    void SetParent(Control* newParent);
    void Move(Pair newPosition);
    /// Keeps within the size limits.
    void Resize(Pair newSize);
    void Focus(bool focus = true);
    void Paint();

    bool IsEnabled() const { return enabled && (parent == nullptr || parent->IsEnabled()); }
    bool IsHidden() const { return !shown.value_or(parent != nullptr); }
    Control& Window() { return parent == nullptr ? *this : parent->Window(); }

    /// The size that its sizer or its text asks for, within the limits.
    Pair PreferredSize() const;

    void OnReleased() override;

    const ControlAddress address;
    Control* parent = nullptr;
    std::vector<Control*> children;
    Sizer* sizer = nullptr;     ///< Lays out the children.
    Sizer* container = nullptr; ///< Has this control as an item.

    std::optional<bool> shown; ///< What was last asked for.
    bool visible = false, enabled = true, updatesEnabled = true, realTimePreviewActive = false;
    Pair position{}, size{}, minSize{}, maxSize{std::numeric_limits<int32>::max(), std::numeric_limits<int32>::max()};
    std::u16string text; ///< A button's, label's or edit's text, or a group box's title.
    std::u16string windowTitle, toolTip;
    FontStyle font;
    std::optional<CursorShape> cursor;

    Event<ControlRoutine<>> onDestroy, onShow, onHide, onClose, onGetFocus, onLoseFocus, onEnter, onLeave;
    Event<GeometryRoutine> onMove, onResize, onPaint;
    Event<KeyRoutine> onKeyPress, onKeyRelease;
    Event<MouseRoutine> onMouseMove, onMouseDoubleClick;
    Event<MouseValueRoutine> onMousePress, onMouseRelease, onWheel;
    Event<ChildRoutine> onChildCreate, onChildDestroy;

protected:
    /// Whether the user can act on the control; notes a fault if not.
    bool Reach();

private:
    Pair Limited(Pair wanted) const;
    void UpdateVisibility();
};

/// A row or a column of items. It lives on without references while a control or another sizer holds it.
struct Sizer : Object {
    /// A control, a sizer or, with neither, a space.
    struct Item {
        Control* control = nullptr;
        Sizer* sizer = nullptr;
        int32 space = 0, stretch = 0;
    };

    explicit Sizer(bool vertical) : Object("Sizer"), vertical(vertical) {}

    bool IsAlive() const override { return references > 0 || owner != nullptr || container != nullptr; }

    /// The control that the outermost sizer is set on.
    Control* ParentControl() const { return container != nullptr ? container->ParentControl() : owner; }

    /// -1 for something that is not an item.
    int32 IndexOf(const Object& object) const;
    /// An index out of range appends. The item leaves the sizer that it was in.
    void Insert(int32 index, Item item);
    void Remove(const Object& object);
    /// Makes the controls of this sizer and of those inside it children of `ParentControl()`, if there is one.
    void AdoptControls();
    Pair PreferredSize() const;

    const bool vertical;
    Control* owner = nullptr;
    Sizer* container = nullptr;
    std::vector<Item> items;
    int32 margin = 0, spacing = 0;
};

/// Plain controls and sizers; `Widgets` adds the particular kinds.
class Controls : public Service {
public:
    explicit Controls(Host& host);

    /// A new control of this kind, with its creation reference.
    template <typename Kind>
    static Kind& Create(ModuleHandle module, ControlAddress address, ControlHandle parent)
    {
        Host& host = Host::Current();
        host.RequireRootThread();
        host.RequireModule(module);
        Control* parentControl = parent != nullptr ? &host.Find<Control>(parent) : nullptr;
        Kind& control = host.Create<Kind>(address);
        control.Lend();
        control.SetParent(parentControl);
        return control;
    }

    double pixelRatio = 1;
    Control* focus = nullptr;

private:
    void BindState(Host& host);
    void BindGeometry(Host& host);
    void BindTree(Host& host);
    void BindSizers(Host& host);
};

template <typename Kind, typename Routine>
void BindEvent(Function<Bool(Handle, ControlAddress, Routine)>& set, Event<Routine> Kind::*event)
{
    set = [event](Handle h, ControlAddress receiver, Routine routine) {
        Host::Current().Find<Kind>(h).*event = {receiver, routine};
        return true;
    };
}

} // namespace standin
