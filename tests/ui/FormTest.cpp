/*
 * Checks the common controls of a form from both sides: through their own methods, and through
 * their peers in the test host, which act as a user would. Listen ties an event to a letter, and
 * Take returns what arrived as lines of that letter and the event's arguments, in order. Several
 * tests rely on setters adding no line. Others replace host functions or refuse calls to see how
 * the controls treat partial or failing answers.
 */
#include "UITest.h"
#include "ui/Button.h"
#include "ui/ComboBox.h"
#include "ui/Edit.h"
#include "ui/GroupBox.h"
#include "ui/Label.h"
#include "ui/Sizer.h"
#include "ui/SpinBox.h"

#include <cmath>

namespace ovl {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A window with one control of each kind, which the tests find as a user would.
class FormTest : public UITest {
protected:
    FormTest()
    {
        // The label and the spin box sit in the group box through this row, so the group becomes
        // the label's parent, and disabling the group cuts off the spin box too.
        row.Add(label);
        row.Add(spinBox);
        group.SetSizer(row);
        // The list type is spelled out because the pointers have different types, from which a
        // bare braced list could not be deduced.
        for (Control* control :
             std::initializer_list<Control*>{&frame, &edit, &group, &first, &second, &checkBox, &tool, &comboBox})
            column.Add(*control);
        window.SetSizer(column);
    }

    standin::Control& form = Peer(window);
    // The sizers are declared before the controls, so they are destroyed after them.
    VerticalSizer column;
    HorizontalSizer row;
    Frame frame;
    Edit edit{"old"};
    GroupBox group{"Group"};
    Label label{"Step:"};
    SpinBox spinBox;
    RadioButton first{"First"}, second{"Second"};
    CheckBox checkBox{"Check"};
    ToolButton tool{"Tool", Bitmap(3, 1)};
    ComboBox comboBox;
};

TEST_F(FormTest, EachKindIsCreatedByItsOwnHostFunction)
{
    std::vector<std::string> kinds;
    for (const standin::Control* control : form.FindAll())
        kinds.push_back(control->type + (' ' + standin::ToUTF8(control->text)));
    EXPECT_THAT(kinds,
                ElementsAre("Frame ", "Edit old", "GroupBox Group", "Label Step:", "SpinBox ", "RadioButton First",
                            "RadioButton Second", "CheckBox Check", "ToolButton Tool", "ComboBox "));
    EXPECT_EQ(&label.Parent(), &group);

    host.api.Label.CreateLabel.Refuse();
    EXPECT_REFUSED(Label(), "CreateLabel");
    host.api.Label.GetLabelText.Refuse(2);
    EXPECT_REFUSED(label.Text(), "GetLabelText");
}

TEST_F(FormTest, ButtonsReportClicksButNotSetters)
{
    window.Listen<'p'>(checkBox, &Button::OnPress);
    window.Listen<'r'>(checkBox, &Button::OnRelease);
    window.Listen<'s'>(checkBox, &Button::OnCheck);
    // All four buttons share the letter c, so the lines alone don't tell who was clicked;
    // lastSender does that for the last one.
    for (Button* button : std::initializer_list<Button*>{&first, &second, &checkBox, &tool})
        window.Listen<'c'>(*button, &Button::OnClick);
    first.SetChecked();
    // State 2 is neither on nor off: it reads back as 2, yet IsChecked is false. The click below
    // then takes it to 1.
    checkBox.SetState(CheckState::value_type(2));
    EXPECT_THAT(window.Take(), IsEmpty());
    EXPECT_EQ(checkBox.State(), 2);
    EXPECT_FALSE(checkBox.IsChecked());

    form.Find<standin::Button>(u"Check").Click();
    form.Find<standin::Button>(u"Tool").Click();
    form.Find<standin::Button>(u"Second").Click();
    // The check box gives the first four lines. The tool button stays unchecked and gives "c 0",
    // and the second radio button gives "c 1". Nothing is reported for the first one, which merely
    // loses its check.
    EXPECT_THAT(window.Take(), ElementsAre("p", "r", "s 1", "c 1", "c 0", "c 1"));
    EXPECT_EQ(window.lastSender, &second);
    EXPECT_TRUE(second.IsChecked());
    EXPECT_FALSE(first.IsChecked());

    EXPECT_FALSE(tool.Icon().IsEmpty());
    tool.SetIcon(Bitmap::Null());
    EXPECT_TRUE(tool.Icon().IsNull());
}

TEST_F(FormTest, AGroupBoxTakesAnyNonZeroValueAsChecked)
{
    group.EnableTitleCheckBox();
    group.SetChecked();
    window.Listen<'c'>(group, &GroupBox::OnCheck);
    auto& peer = form.Find<standin::GroupBox>();
    peer.Click();
    EXPECT_FALSE(group.IsChecked());
    // The low byte of 256 is zero, so a handler that narrowed the value to a byte would report
    // unchecked.
    peer.Fire(peer.onCheck, 256);
    EXPECT_THAT(window.Take(), ElementsAre("c 0", "c 1"));
}

TEST_F(FormTest, AComboBoxKeepsItsItemsAndReportsChoices)
{
    // Inserting at the current number of items appends. The empty text in the middle shows that
    // such an item keeps its place.
    for (const char* text : {"one", "", "three"})
        comboBox.InsertItem(comboBox.NumberOfItems(), text);
    comboBox.SetItemIcon(2, Bitmap(1, 1));
    window.Listen<'h'>(comboBox, &ComboBox::OnItemHighlighted);
    window.Listen<'s'>(comboBox, &ComboBox::OnItemSelected);
    window.Listen<'t'>(comboBox, &ComboBox::OnEditTextUpdated);
    comboBox.SetCurrentItem(1);
    form.Find<standin::ComboBox>().Choose(2);
    form.Find<standin::ComboBox>().Type(u"four");
    // Setting item 1 from code leaves no line; the user's choice of item 2 leaves two, and typing
    // one.
    EXPECT_THAT(window.Take(), ElementsAre("h 2", "s 2", "t"));
    EXPECT_EQ(comboBox.EditText(), "four");

    // Everything behind the removed item moves down by one: the choice, the text "three" and its
    // icon go from index 2 to 1. Typing "four" has not dropped the choice.
    comboBox.RemoveItem(0);
    EXPECT_EQ(comboBox.CurrentItem(), 1);
    EXPECT_EQ(comboBox.FindItem("th", 0, false, true), 1);
    EXPECT_EQ(comboBox.ItemText(0), "");
    EXPECT_EQ(comboBox.ItemText(1), "three");
    EXPECT_TRUE(comboBox.ItemIcon(0).IsNull());
    EXPECT_FALSE(comboBox.ItemIcon(1).IsNull());
}

TEST_F(FormTest, AnEditReportsTyping)
{
    window.Listen<'t'>(edit, &Edit::OnTextUpdated);
    window.Listen<'r'>(edit, &Edit::OnReturnPressed);
    window.Listen<'e'>(edit, &Edit::OnEditCompleted);
    window.Listen<'c'>(edit, &Edit::OnCaretPositionUpdated);
    window.Listen<'s'>(edit, &Edit::OnSelectionUpdated);
    edit.SetText("quiet");
    auto& peer = form.Find<standin::Edit>();
    peer.Type(u"new");
    peer.PressReturn();
    // A null text must reach the listener as an empty string. The event is fired by hand, so the
    // edit's own content remains "new", as the selection shows below.
    peer.Fire(peer.onTextUpdated, nullptr);
    peer.Fire(peer.onCaretPositionUpdated, 1, 2);
    peer.Fire(peer.onSelectionUpdated, 3, 4);
    EXPECT_THAT(window.Take(), ElementsAre("t new", "r", "e", "t ", "c 1 2", "s 3 4"));

    edit.SelectAll();
    EXPECT_EQ(edit.SelectedText(), "new");
}

TEST_F(FormTest, AlignmentIsOneForLeftAndTwoForRight)
{
    // The code is a reference into the peer, so the lambda sees what the host was given and can
    // also change it behind the control's back.
    const auto check = [](auto& control, int32& code) {
        control.SetRightAlignment();
        EXPECT_EQ(code, 2);
        EXPECT_TRUE(control.IsRightAligned());
        control.SetRightAlignment(false);
        EXPECT_EQ(code, 1);
        // A code other than 2 counts as not right-aligned, even one that the setter doesn't use.
        code = 3;
        EXPECT_FALSE(control.IsRightAligned());
    };
    check(edit, form.Find<standin::Edit>().alignment);
    check(spinBox, form.Find<standin::SpinBox>().alignment);
}

TEST_F(FormTest, ASpinBoxReportsTheUsersValueOnlyWhileEnabled)
{
    window.Listen<'v'>(spinBox, &SpinBox::OnValueUpdated);
    window.Listen<'r'>(spinBox, &SpinBox::OnRangeUpdated);
    spinBox.SetRange(2, 5);
    spinBox.SetValue(3);
    auto& peer = form.Find<standin::SpinBox>();
    // Typing 9 into the range 2 to 5 is reported as 5.
    peer.Type(9);
    peer.Fire(peer.onRangeUpdated, 2, 5);
    // The spin box itself is not touched; its disabled parent is enough to make the typing a fault
    // instead of an event.
    group.Enable(false);
    peer.Type(4);
    EXPECT_THAT(window.Take(), ElementsAre("v 5", "r 2 5"));
    EXPECT_THAT(host.TakeFaults(), ElementsAre("the user cannot reach a hidden or disabled SpinBox"));
}

TEST_F(FormTest, ASpinBoxNormalisesItsValueToAnyRange)
{
    // The offset from the low end is rounded first, halves to even, and only then is the low end
    // added. For 1 to 11 at 0.75 the offset 7.5 becomes 8 and the value 9, whereas rounding 8.5
    // would give 8. The value reads back as 8/10. Fractions outside 0 to 1 are clamped, NAN counts
    // as 0, and an empty range reads back as 0. In the last two rows the width doesn't fit in an
    // int.
    const struct {
        int low, high;
        double fraction;
        int value;
        double readBack;
    } cases[] = {{2, 5, 0.5, 4, 2.0 / 3},
                 {2, 5, -0.3, 2, 0},
                 {2, 5, 7, 5, 1},
                 {2, 5, NAN, 2, 0},
                 {0, 10, 0.25, 2, 0.2},
                 {1, 11, 0.75, 9, 0.8},
                 {4, 4, 0.5, 4, 0},
                 {INT_MIN, INT_MAX, 1, INT_MAX, 1},
                 {-2'000'000'000, 2'000'000'000, 0.75, 1'000'000'000, 0.75}};
    for (const auto& c : cases) {
        spinBox.SetRange(c.low, c.high);
        EXPECT_EQ(host.Record([&] { spinBox.SetNormalizedValue(c.fraction); }).back(),
                  "SetSpinBoxValue(<SpinBox>, " + std::to_string(c.value) + ")");
        EXPECT_EQ(spinBox.NormalizedValue(), c.readBack);
    }
}

TEST_F(FormTest, PairsAreWrittenByTheHostAlone)
{
    // The unnamed first parameter is generic, so one lambda fits four host functions with
    // different control types. It leaves the second number unwritten.
    const auto writeFirst = [](auto, int32* first, int32*) { *first = 16; };
    host.api.Button.GetButtonIconSize = writeFirst;
    host.api.ComboBox.GetComboBoxIconSize = writeFirst;
    host.api.SpinBox.GetSpinBoxRange = writeFirst;
    host.api.Edit.GetEditSelection = writeFirst;
    const std::pair<std::function<void(int&, int&)>, Point> cases[] = {
        {[&](int& a, int& b) { tool.GetIconSize(a, b); }, {16, 7}},
        {[&](int& a, int& b) { comboBox.GetIconSize(a, b); }, {16, 7}},
        {[&](int& a, int& b) { spinBox.GetRange(a, b); }, {16, 7}},
        {[&](int& a, int& b) { edit.GetSelection(a, b); }, {16, 0}}};
    for (const auto& [get, expected] : cases) {
        // The 7 shows who writes the second number: it survives in the sizes and the range, but a
        // selection comes back with 0.
        Point p(7, 7);
        get(p.x, p.y);
        EXPECT_EQ(p, expected);
    }

    // A range that the host leaves unwritten counts as 0 to 0.
    host.api.SpinBox.GetSpinBoxRange = [](auto, int32*, int32*) {};
    // With a range of no width the answer is 0 at once, without asking for the value.
    EXPECT_THAT(host.Record([&] { EXPECT_EQ(spinBox.NormalizedValue(), 0); }),
                ElementsAre("GetSpinBoxRange(<SpinBox>, *, *)"));
    EXPECT_EQ(host.Record([&] { spinBox.SetNormalizedValue(1); }).back(), "SetSpinBoxValue(<SpinBox>, 0)");
}

} // namespace
} // namespace ovl
