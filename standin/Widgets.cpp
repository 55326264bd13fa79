/*
 * Binds the module's functions for buttons, combo boxes, edits, spin boxes, frames and captions,
 * and plays the user's part on those controls. A bound function finds its control by handle in the
 * current host and works on its fields. The user's actions, such as Click, Choose and Type, first
 * ask Reach and do nothing if it says no; then they change the state and fire events.
 * Button::SetState and SpinBox::SetValue serve both sides and fire nothing themselves, so a value
 * set by the module stays silent.
 */
#include "standin/Widgets.h"

#include <utility>

namespace standin {
namespace {

template <typename Kind>
Kind& Find(Handle handle)
{
    return Host::Current().Find<Kind>(handle);
}

// Has the signature of the table's plain create functions, so an instance can be assigned to them
// directly.
template <typename Kind>
Handle Create(ModuleHandle module, ControlAddress address, Handle parent, uint32)
{
    return &Controls::Create<Kind>(module, address, parent);
}

template <typename Kind>
Handle CreateWithText(ModuleHandle module, ControlAddress address, const char16_t* text, Handle parent, uint32)
{
    Kind& control = Controls::Create<Kind>(module, address, parent);
    // Set afterwards because the constructors of the controls take only an address.
    control.text = text;
    return &control;
}

// A control keeps a copy of its icon, and hands out copies of that.

std::optional<Picture> KeepIcon(BitmapHandle icon)
{
    // A null handle gives no icon, so setting null removes the one the control had.
    return icon != nullptr ? std::optional(Find<Picture>(icon)) : std::nullopt;
}

BitmapHandle LendIcon(const std::optional<Picture>& icon)
{
    return icon ? Host::Current().Create<Bitmap>(*icon).Lend() : nullptr;
}

void BindButtons(Host& host)
{
    auto& api = host.api.Button;
    api.CreateRadioButton = CreateWithText<RadioButton>;
    api.CreateCheckBox = CreateWithText<CheckBox>;
    api.CreateToolButton = [](Handle module, ControlAddress address, const char16_t* text, Handle icon, Bool checkable,
                              Handle parent, uint32 flags) {
        const Handle h = CreateWithText<ToolButton>(module, address, text, parent, flags);
        Find<Button>(h).icon = KeepIcon(icon);
        Find<Button>(h).checkable = checkable;
        return h;
    };
    STANDIN_PROPERTY(api, ButtonText, Button::text);
    STANDIN_PROPERTY(api, ToolButtonCheckable, Button::checkable);
    // Looks for the shared base Button, so one function serves radio buttons, check boxes and tool
    // buttons.
    api.GetButtonChecked = [](Handle h) { return Find<Button>(h).state; };
    api.SetButtonChecked = [](Handle h, int32 state) { Find<Button>(h).SetState(state); };
    api.GetButtonIcon = [](Handle h) { return LendIcon(Find<Button>(h).icon); };
    api.SetButtonIcon = [](Handle h, Handle icon) { Find<Button>(h).icon = KeepIcon(icon); };
    BindEvent(api.SetButtonClickEventRoutine, &Button::onClick);
    BindEvent(api.SetButtonPressEventRoutine, &Button::onPress);
    BindEvent(api.SetButtonReleaseEventRoutine, &Button::onRelease);
    BindEvent(api.SetButtonCheckEventRoutine, &Button::onCheck);
}

ComboBox::Item& FindItem(Handle h, int32 index)
{
    auto& items = Find<ComboBox>(h).items;
    // The cast turns a negative index into a huge one, so a single comparison catches both ends.
    if (size_t(index) >= items.size())
        throw Refusal();
    return items[index];
}

void BindComboBoxes(Host& host)
{
    auto& api = host.api.ComboBox;
    api.CreateComboBox = Create<ComboBox>;
    api.GetComboBoxLength = [](Handle h) { return int32(Find<ComboBox>(h).items.size()); };
    api.GetComboBoxCurrentItem = [](Handle h) { return Find<ComboBox>(h).current; };
    api.SetComboBoxCurrentItem = [](Handle h, int32 index) {
        ComboBox& box = Find<ComboBox>(h);
        // An index outside the list, negative ones included, clears the selection to -1 and is not
        // refused.
        box.current = size_t(index) < box.items.size() ? index : -1;
    };
    api.InsertComboBoxItem = [](Handle h, int32 index, const char16_t* text, Handle icon) {
        ComboBox& box = Find<ComboBox>(h);
        // A negative index becomes huge in the cast and is cut to the size, so with 3 items both
        // -1 and 7 append at 3.
        index = int32(std::min(size_t(index), box.items.size()));
        box.items.insert(box.items.begin() + index, {text, KeepIcon(icon)});
        // The first item to enter an empty box becomes current, as -1 goes to 0. Otherwise the
        // current item keeps its selection: with current 2, an insertion at 2 moves it to 3, and
        // one at 3 leaves it. A cleared selection in a filled box stays -1.
        box.current += box.items.size() == 1 || index <= box.current;
    };
    api.RemoveComboBoxItem = [](Handle h, int32 index) {
        // Called only for its range check, which has to throw before anything is erased.
        FindItem(h, index);
        ComboBox& box = Find<ComboBox>(h);
        box.items.erase(box.items.begin() + index);
        // Of 4 items with current 2, removing item 1 makes it 1, while removing item 2 keeps 2,
        // now the item that followed. If the current item was the last one, the one before it
        // takes over, and removing the only item gives -1.
        box.current -= index < box.current || box.current == std::ssize(box.items);
    };
    api.ClearComboBox = [](Handle h) {
        Find<ComboBox>(h).items.clear();
        Find<ComboBox>(h).current = -1;
    };
    api.FindComboBoxItem = [](Handle h, const char16_t* text, int32 from, Bool exact, Bool) {
        const auto& items = Find<ComboBox>(h).items;
        // A negative start becomes huge and finds nothing. With "Red" and "Reddish", a search for
        // "Red" from 1 gives 1 for a prefix but -1 for an exact match.
        for (size_t i = from; i < items.size(); ++i)
            if (exact ? items[i].text == text : items[i].text.starts_with(text))
                return int32(i);
        return -1;
    };
    api.GetComboBoxItemText = [](Handle h, int32 index, char16_t* text, size_t* length) {
        return AnswerText(FindItem(h, index).text, text, length);
    };
    api.SetComboBoxItemText = [](Handle h, int32 index, const char16_t* text) { FindItem(h, index).text = text; };
    api.GetComboBoxItemIcon = [](Handle h, int32 index) { return LendIcon(FindItem(h, index).icon); };
    api.SetComboBoxItemIcon = [](Handle h, int32 index, Handle icon) { FindItem(h, index).icon = KeepIcon(icon); };
    STANDIN_PROPERTY(api, ComboBoxEditText, ComboBox::text);
    BindEvent(api.SetComboBoxItemSelectedEventRoutine, &ComboBox::onItemSelected);
    BindEvent(api.SetComboBoxItemHighlightedEventRoutine, &ComboBox::onItemHighlighted);
    BindEvent(api.SetComboBoxEditTextUpdatedEventRoutine, &ComboBox::onEditTextUpdated);
}

void BindEdits(Host& host)
{
    auto& api = host.api.Edit;
    api.CreateEdit = CreateWithText<Edit>;
    STANDIN_PROPERTY(api, EditText, Edit::text);
    STANDIN_PROPERTY(api, EditModified, Edit::modified);
    STANDIN_PROPERTY(api, EditAlignment, Edit::alignment);
    STANDIN_PROPERTY(api, EditSelection, Edit::selection);
    api.SetEditSelected = [](Handle h, Bool selected) {
        Edit& edit = Find<Edit>(h);
        // Selects the whole text as {0, size}, or leaves an empty selection at the start.
        edit.selection = {0, selected ? int32(edit.text.size()) : 0};
    };
    api.GetEditSelectedText = [](Handle h, char16_t* text, size_t* length) {
        return AnswerText(Find<Edit>(h).SelectedText(), text, length);
    };
    BindEvent(api.SetEditCompletedEventRoutine, &Edit::onEditCompleted);
    BindEvent(api.SetReturnPressedEventRoutine, &Edit::onReturnPressed);
    BindEvent(api.SetTextUpdatedEventRoutine, &Edit::onTextUpdated);
    BindEvent(api.SetCaretPositionUpdatedEventRoutine, &Edit::onCaretPositionUpdated);
    BindEvent(api.SetSelectionUpdatedEventRoutine, &Edit::onSelectionUpdated);
}

void BindSpinBoxes(Host& host)
{
    auto& api = host.api.SpinBox;
    api.CreateSpinBox = Create<SpinBox>;
    api.GetSpinBoxValue = [](Handle h) { return Find<SpinBox>(h).value; };
    api.SetSpinBoxValue = [](Handle h, int32 value) { Find<SpinBox>(h).SetValue(value); };
    BindGetter(api.GetSpinBoxRange, &SpinBox::range);
    api.SetSpinBoxRange = [](Handle h, int32 minimum, int32 maximum) {
        SpinBox& box = Find<SpinBox>(h);
        box.range = {minimum, maximum};
        // Brings the present value into the new range: 50 becomes 10 when the range is set to 0 to
        // 10.
        box.SetValue(box.value);
    };
    STANDIN_PROPERTY(api, SpinBoxAlignment, SpinBox::alignment);
    BindEvent(api.SetSpinBoxValueUpdatedEventRoutine, &SpinBox::onValueUpdated);
    BindEvent(api.SetSpinBoxRangeUpdatedEventRoutine, &SpinBox::onRangeUpdated);
}

void BindFramesAndCaptions(Functions& api)
{
    api.Frame.CreateFrame = Create<Frame>;
    STANDIN_PROPERTY(api.Frame, FrameStyle, Frame::style);
    STANDIN_PROPERTY(api.Frame, FrameLineWidth, Frame::lineWidth);

    api.Label.CreateLabel = CreateWithText<Label>;
    STANDIN_PROPERTY(api.Label, LabelText, Label::text);
    STANDIN_PROPERTY(api.Label, LabelAlignment, Label::alignment);

    api.GroupBox.CreateGroupBox = CreateWithText<GroupBox>;
    STANDIN_PROPERTY(api.GroupBox, GroupBoxTitle, GroupBox::text);
    STANDIN_PROPERTY(api.GroupBox, GroupBoxCheckable, GroupBox::checkable);
    STANDIN_PROPERTY(api.GroupBox, GroupBoxChecked, GroupBox::checked);
    BindEvent(api.GroupBox.SetGroupBoxCheckEventRoutine, &GroupBox::onCheck);
}

} // namespace

void Button::Click()
{
    if (!Reach())
        return;
    Fire(onPress);
    Fire(onRelease);
    // A radio button always goes to 1; other buttons go from 1 to 0 and from anything else to 1.
    // This is worked out after the press and release events, so a change made by their routines
    // counts.
    const int32 newState = dynamic_cast<RadioButton*>(this) != nullptr || state != 1;
    // A radio button that is already checked stops here, so clicking it again fires no check
    // event, though the click event still follows.
    if (checkable && newState != state) {
        SetState(newState);
        Fire(onCheck, state);
    }
    Fire(onClick, state == 1);
}

void Button::SetState(int32 newState)
{
    // The siblings are cleared directly, without events. The loop also clears this button, which
    // is among its parent's children, so its own state has to be set after it.
    if (newState == 1 && parent != nullptr && dynamic_cast<RadioButton*>(this) != nullptr)
        for (Control* sibling : parent->children)
            if (auto* radio = dynamic_cast<RadioButton*>(sibling))
                radio->state = 0;
    state = newState;
}

void ComboBox::Choose(int32 index)
{
    if (size_t(index) >= items.size())
        return Host::Current().NoteFault("the user cannot choose an item that is not listed");
    if (Reach()) {
        Fire(onItemHighlighted, index);
        // The assignment happens before the call, so this event's routine sees the new current
        // item, while the one for the highlight still saw the old.
        Fire(onItemSelected, current = index);
    }
}

void ComboBox::Type(const std::u16string& newText)
{
    if (Reach()) {
        text = newText;
        Fire(onEditTextUpdated);
    }
}

void Edit::Type(const std::u16string& newText)
{
    if (Reach()) {
        text = newText;
        selection = {};
        modified = true;
        // Fired last, so the routine finds the edit up to date. It gets the caller's string and
        // not the member, which the routine may replace while it still uses its argument.
        Fire(onTextUpdated, newText.c_str());
    }
}

void Edit::PressReturn()
{
    if (Reach()) {
        Fire(onReturnPressed);
        Fire(onEditCompleted);
    }
}

std::u16string Edit::SelectedText() const
{
    // The start is cut to the size because substr throws beyond it, and a reversed pair gives
    // length 0. For "Hello", {1, 3} gives "el", and an end beyond the text is cut by substr.
    return text.substr(std::min(size_t(selection[0]), text.size()), std::max(selection[1] - selection[0], 0));
}

void SpinBox::Type(int32 newValue)
{
    if (!Reach())
        return;
    const int32 old = value;
    SetValue(newValue);
    // Compared after the value is brought into range: at 99 with a range of 0 to 99, typing 150
    // leaves 99 and fires nothing.
    if (value != old)
        Fire(onValueUpdated, value);
}

void GroupBox::Click()
{
    if (Reach() && checkable)
        Fire(onCheck, checked = !checked);
}

// The bound functions capture nothing and find the host through Host::Current() when called, so
// this object has no state to keep.
Widgets::Widgets(Host& host)
{
    BindButtons(host);
    BindComboBoxes(host);
    BindEdits(host);
    BindSpinBoxes(host);
    BindFramesAndCaptions(host.api);
}

} // namespace standin
