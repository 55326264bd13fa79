#include "UITest.h"
#include "ui/Button.h"
#include "ui/Sizer.h"

namespace ovl {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using ControlTest = UITest;

TEST_F(ControlTest, TheTreeLeadsBackToTheModulesObjects)
{
    // Parents are compared by address below, because the tree must return the module's own objects
    // and not new ones for the same handle.
    Control child(window, 0);
    const CheckBox grandchild("", child);
    EXPECT_EQ(&grandchild.Parent(), &child);
    EXPECT_EQ(&grandchild.Window(), &window);
    EXPECT_EQ(&window.Parent(), &Control::Null());
    EXPECT_TRUE(window.IsAncestorOf(grandchild));
    EXPECT_FALSE(child.IsAncestorOf(window));
    EXPECT_TRUE(window.IsWindow());
    EXPECT_FALSE(child.IsWindow());

    host.api.Control.CreateControl.Refuse();
    EXPECT_REFUSED(Control(), "CreateControl");
    EXPECT_RAISES(child.CloneHandle(), Error, "Cannot clone a Control handle");
}

TEST_F(ControlTest, AsksForOneFlagAtATime)
{
    // The flag is 2 and the function returns false, yet IsModal must be true: any nonzero flag
    // counts, and the return value does not.
    host.api.Control.GetWindowState = [](void*, abi::Bool*, abi::Bool* modal, abi::Bool*, abi::Bool*) {
        standin::Store(modal, 2);
        return false;
    };
    const auto calls = host.Record([&] {
        EXPECT_FALSE(window.IsActiveWindow());
        EXPECT_TRUE(window.IsModal());
        // Each of these must be false, or the || would skip the calls that are expected after it.
        EXPECT_FALSE(window.IsMaximized() || window.IsMinimized() || window.IsVerticalExpansionEnabled());
    });
    EXPECT_THAT(calls, ElementsAre("GetWindowState(<Control>, *, null, null, null)",
                                   "GetWindowState(<Control>, null, *, null, null)",
                                   "GetWindowState(<Control>, null, null, *, null)",
                                   "GetWindowState(<Control>, null, null, null, *)",
                                   "GetControlExpansionEnabled(<Control>, null, *)"));
}

TEST_F(ControlTest, WhatTheHostDoesNotAnswerHasAFixedValue)
{
    const Control& none = Control::Null();
    // Values other than 0 show that the sizes are overwritten even for the null control.
    int width = 7, height = 7;
    none.GetMaxSize(width, height);
    EXPECT_EQ(Point(width, height), Point());
    EXPECT_EQ(none.ClientRect(), Rect());
    EXPECT_EQ(none.WindowOpacity(), 1);
    EXPECT_EQ(none.ToolTip(), "");
    EXPECT_TRUE(none.Sizer().IsNull());
    EXPECT_REFUSED(none.DisplayPixelRatio(), "GetControlDisplayPixelRatio");
}

TEST_F(ControlTest, ChangesReachTheirHandlers)
{
    Control control;
    window.Listen<'s'>(control, &Control::OnShow);
    window.Listen<'h'>(control, &Control::OnHide);
    window.Listen<'f'>(control, &Control::OnGetFocus);
    window.Listen<'l'>(control, &Control::OnLoseFocus);
    window.Listen<'m'>(control, &Control::OnMove);
    window.Listen<'r'>(control, &Control::OnResize);
    window.Listen<'p'>(control, &Control::OnPaint);

    // Moves and resizes report the new values first and then the old ones. The -1 leaves the
    // height alone, so the size becomes 30 x 0. The later Resize changes only the height, because
    // the width stays fixed at 30 and the 5 is ignored. Hiding the window also hides the control
    // in it.
    control.SetParent(window);
    control.Focus();
    window.Focus();
    control.Move(1, 2);
    control.SetFixedSize(30, -1);
    control.Resize(5, 40);
    control.Repaint();
    window.Hide();
    EXPECT_THAT(window.Take(),
                ElementsAre("s", "f", "l", "m 1,2 0,0", "r 30 0 0 0", "r 30 40 30 0", "p 0,0,30,40", "h"));
    EXPECT_EQ(window.lastSender, &control);
    EXPECT_EQ(control.ClientRect(), Rect(1, 2, 31, 42));
}

TEST_F(ControlTest, InputReachesItsHandlers)
{
    window.Listen<'e'>(window, &Control::OnEnter);
    window.Listen<'l'>(window, &Control::OnLeave);
    window.Listen<'m'>(window, &Control::OnMouseMove);
    window.Listen<'d'>(window, &Control::OnMouseDoubleClick);
    window.Listen<'p'>(window, &Control::OnMousePress);
    window.Listen<'r'>(window, &Control::OnMouseRelease);
    window.Listen<'w'>(window, &Control::OnMouseWheel);
    window.Listen<'k'>(window, &Control::OnKeyRelease);

    auto& peer = Peer(window);
    EXPECT_EQ(peer.Fire(peer.onEnter), 1);
    EXPECT_EQ(peer.Fire(peer.onMouseMove, 1, 2, 3, 4), 1);
    peer.Fire(peer.onMouseDoubleClick, 5, 6, 7, 8);
    // The press reports button 2 as held, and the release reports 0 for the buttons that remain.
    peer.ClickMouse(2, {3, 4});
    peer.Fire(peer.onWheel, 1, 2, -120, 3, 4);
    peer.Fire(peer.onKeyRelease, 65, 2);
    peer.Fire(peer.onLeave);
    EXPECT_THAT(window.Take(), ElementsAre("e", "m 1,2 3 4", "d 5,6 7 8", "p 3,4 2 2 0", "r 3,4 2 0 0",
                                           "w 1,2 -120 3 4", "k 65 2 0", "l"));
}

TEST_F(ControlTest, HandlersAnswerThroughTheirFlagAndSeeTheirOwnObject)
{
    // This base comes first, so that the Control part of Receiver does not start at the object's
    // own address. A handler called with an unadjusted pointer would read a wrong wantedKey.
    struct Before {
        virtual ~Before() = default;
        int wantedKey = 65;
    };
    struct Receiver : Before, Control {
        // The flag arrives as true for closing and as false for a key, so a handler that leaves it
        // alone permits the close and does not take the key.
        void Close(Control&, bool& close) { close = close && wantedKey == 0; }
        void Key(Control&, int key, unsigned, bool& taken) { taken = taken || key == wantedKey; }
        void Child(Control&, Control& child) { children.push_back(&child); }
        std::vector<const void*> children;
    } receiver;
    window.OnClose(&Receiver::Close, receiver);
    window.OnKeyPress(&Receiver::Key, receiver);
    window.OnChildCreate(&Receiver::Child, receiver);
    window.OnChildDestroy(&Receiver::Child, receiver);

    auto child = std::make_unique<CheckBox>("", window);
    // Kept for comparison only, since the object is gone by then. Creation and destruction must
    // both report this address.
    const void* address = child.get();
    child.reset();
    EXPECT_THAT(receiver.children, ElementsAre(address, address));

    auto& peer = Peer(window);
    EXPECT_EQ(peer.Fire(peer.onKeyPress, 65, 0), 1);
    EXPECT_EQ(peer.Fire(peer.onKeyPress, 66, 0), 0);
    EXPECT_FALSE(peer.Close());
    receiver.wantedKey = 0;
    EXPECT_TRUE(peer.Close());
}

TEST_F(ControlTest, ARegistrationReplacesTheLastOneUnlessItFails)
{
    LoggingWindow other;
    auto& peer = Peer(window);
    other.Listen<'1'>(window, &Control::OnEnter);
    window.Listen<'2'>(window, &Control::OnEnter);
    host.api.Control.SetEnterEventRoutine.Refuse();
    EXPECT_REFUSED(other.Listen<'3'>(window, &Control::OnEnter), "SetEnterEventRoutine");
    // A second object for the same host control. It may not register handlers, and its attempt
    // must leave the handler '2' in place.
    Control alias{AdoptHandle(peer.Lend())};
    EXPECT_RAISES(other.Listen<'4'>(alias, &Control::OnEnter), Error, "Aliased controls cannot set event handlers.");

    peer.Fire(peer.onEnter);
    EXPECT_THAT(window.Take(), ElementsAre("2"));
    EXPECT_THAT(other.Take(), IsEmpty());

    window.OnEnter(nullptr, Control::Null());
    EXPECT_EQ(peer.onEnter.routine, nullptr);
}

TEST_F(ControlTest, ARoutineToleratesASenderWithoutItsHandler)
{
    // The window listens only so that the host has routines to call. They are then called with one
    // sender that has no handlers and one that has another: show answers 0, and close answers 1,
    // which permits closing.
    window.Listen(window, &Control::OnShow);
    window.Listen(window, &Control::OnClose);
    Control withoutTable, withOtherHandler;
    window.Listen(withOtherHandler, &Control::OnHide);
    for (Control* sender : {&withoutTable, &withOtherHandler}) {
        EXPECT_EQ(Peer(window).onShow.routine(sender, &window), 0);
        EXPECT_EQ(Peer(window).onClose.routine(sender, &window), 1);
    }
    EXPECT_THAT(window.Take(), IsEmpty());
}

TEST_F(ControlTest, DestructionWithdrawsTheRoutinesOfAllItsClasses)
{
    auto box = std::make_unique<CheckBox>("", window);
    window.Listen(*box, &Control::OnDestroy);
    window.Listen(*box, &Button::OnClick);
    auto& peer = Peer<standin::Button>(*box);
    {
        // This second reference keeps the host's button alive, so that peer can still be examined
        // after the box is destroyed.
        const UIObject keepsTheHostControl = *box;
        box.reset();
        EXPECT_EQ(peer.onClick.routine, nullptr);
        EXPECT_EQ(peer.onDestroy.routine, nullptr);
    }

    // A host that does not let go calls the routine while the handle is released.
    box = std::make_unique<CheckBox>();
    window.Listen(*box, &Control::OnDestroy);
    // Refused only after Listen, which sets the same routine and would otherwise fail itself. The
    // destructor must neither throw nor let the late event reach the window.
    host.api.Control.SetDestroyEventRoutine.Refuse();
    box.reset();
    EXPECT_THAT(window.Take(), IsEmpty());
}

TEST_F(ControlTest, NestedSizersAdoptTheirControlsAndLoseDestroyedOnes)
{
    VerticalSizer column;
    HorizontalSizer row;
    Control left, right;
    auto below = std::make_unique<Control>();
    left.SetFixedSize(20, 15);
    right.SetFixedSize(30, 25);
    below->SetFixedSize(10, 40);
    row.SetSpacing(3);
    row.Add(right);
    row.Insert(0, left);
    column.SetMargin(2);
    column.Add(row);
    // Setting the sizer makes the window the parent of the controls that are already nested in it.
    // The one added afterwards is adopted on being added.
    window.SetSizer(column);
    column.Add(*below);

    EXPECT_EQ(&left.Parent(), &window);
    EXPECT_EQ(&row.ParentControl(), &window);
    EXPECT_EQ(row.IndexOf(right), 1);
    EXPECT_EQ(window.Sizer().IndexOf(row), 0);
    window.AdjustToContents();
    // The row is as wide as both controls with their spacing and as high as the taller one. With
    // the margins that makes 57 x 69; the column itself has no spacing.
    EXPECT_EQ(window.ClientRect(), Rect(2 + 20 + 3 + 30 + 2, 2 + 25 + 40 + 2));

    below.reset();
    row.Remove(left);
    EXPECT_EQ(column.NumberOfItems(), 1);
    EXPECT_EQ(row.IndexOf(right), 0);
    EXPECT_RAISES(row.CloneHandle(), Error, "Cannot clone a Sizer handle");
}

TEST_F(ControlTest, ASizerIgnoresNullItems)
{
    VerticalSizer sizer;
    const auto use = [&](auto& none) {
        sizer.Add(none);
        sizer.Remove(none);
        sizer.SetStretchFactor(none, 1);
        sizer.SetAlignment(none, Align::Default);
        EXPECT_EQ(sizer.IndexOf(none), -1);
    };
    EXPECT_THAT(host.Record([&] { use(Control::Null()), use(Sizer::Null()); }), IsEmpty());
}

TEST_F(ControlTest, ASizerScalesLogicalPixels)
{
    VerticalSizer sizer;
    const auto& peer = Peer<standin::Sizer>(sizer);
    pixelRatio = 1.5;
    // Scaling by 1.5 rounds ties to even, so 7.5 becomes 8 and 4.5 becomes 4, and it stops at
    // INT_MAX instead of overflowing.
    for (const auto& [logical, physical] : {std::pair(8, 12), {5, 8}, {3, 4}, {INT_MAX, INT_MAX}}) {
        sizer.SetMargin(logical);
        sizer.SetSpacing(logical);
        sizer.AddSpacing(logical);
        EXPECT_THAT((std::array{peer.margin, peer.spacing, peer.items.back().space}), testing::Each(physical));
    }
    pixelRatio = 2;
    // With false the values are physical pixels and stored as they are. Reading them back as
    // logical ones divides by 2, so 2.5 gives 2 and 3.5 gives 4.
    sizer.SetMargin(5, false);
    sizer.SetSpacing(7, false);
    EXPECT_EQ(sizer.Margin(), 2);
    EXPECT_EQ(sizer.Spacing(), 4);

    host.api.Sizer.GetSizerDisplayPixelRatio.Refuse();
    // Physical values need no pixel ratio, so this call does not meet the refusal. The next one
    // does, and must raise before it changes the margin.
    EXPECT_EQ(sizer.Margin(false), 5);
    EXPECT_REFUSED(sizer.SetMargin(1), "GetSizerDisplayPixelRatio");
    EXPECT_EQ(peer.margin, 5);
}

} // namespace
} // namespace ovl
