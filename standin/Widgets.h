#pragma once

#include "standin/Controls.h"

// The particular kinds of control, with what a user can do to each.

namespace standin {

struct Button : Control {
    using Control::Control;

    /// Presses and releases it, which toggles a checkable button and checks a radio button.
    void Click();
    /// A radio button that is checked unchecks its siblings.
    void SetState(int32 newState);

    int32 state = 0; ///< 0 is unchecked, 1 checked.
    bool checkable = true;
    std::optional<Picture> icon;
    Event<EventRoutine<Bool>> onClick;
    Event<EventRoutine<>> onPress, onRelease;
    Event<EventRoutine<int32>> onCheck;
};

struct RadioButton : Button {
    explicit RadioButton(ControlAddress address) : Button(address, "RadioButton") {}
};

struct CheckBox : Button {
    explicit CheckBox(ControlAddress address) : Button(address, "CheckBox") {}
};

struct ToolButton : Button {
    explicit ToolButton(ControlAddress address) : Button(address, "ToolButton") {}
};

struct ComboBox : Control {
    struct Item {
        std::u16string text;
        std::optional<Picture> icon;
    };

    explicit ComboBox(ControlAddress address) : Control(address, "ComboBox") {}

    /// Highlights the item and selects it.
    void Choose(int32 index);
    /// Replaces the text of the editable field.
    void Type(const std::u16string& newText);

    std::vector<Item> items;
    int32 current = -1;
    Event<EventRoutine<int32>> onItemSelected, onItemHighlighted;
    Event<EventRoutine<>> onEditTextUpdated;
};

struct Frame : Control {
    explicit Frame(ControlAddress address, const char* type = "Frame") : Control(address, type) {}

    int32 style = 0, lineWidth = 0;
};

struct Label : Frame {
    explicit Label(ControlAddress address) : Frame(address, "Label") {}

    int32 alignment = 0;
};

struct Edit : Frame {
    explicit Edit(ControlAddress address) : Frame(address, "Edit") {}

    /// Replaces the text without completing the edit.
    void Type(const std::u16string& newText);
    /// Completes the edit.
    void PressReturn();

    std::u16string SelectedText() const;

    Pair selection{}; ///< From the first character up to, but without, the second.
    int32 alignment = 1;
    bool modified = false;
    Event<EventRoutine<>> onEditCompleted, onReturnPressed;
    Event<TextRoutine> onTextUpdated;
    Event<PairRoutine> onCaretPositionUpdated, onSelectionUpdated;
};

struct SpinBox : Control {
    explicit SpinBox(ControlAddress address) : Control(address, "SpinBox") {}

    /// Enters a value. The event fires when the value, kept within the range, changes.
    void Type(int32 newValue);
    void SetValue(int32 newValue) { value = std::max(std::min(newValue, range[1]), range[0]); }

    int32 value = 0, alignment = 1;
    Pair range{0, 99};
    Event<EventRoutine<int32>> onValueUpdated;
    Event<PairRoutine> onRangeUpdated;
};

struct GroupBox : Control {
    explicit GroupBox(ControlAddress address) : Control(address, "GroupBox") {}

    /// Toggles the check box of the title, if it has one.
    void Click();

    bool checkable = false, checked = false;
    Event<EventRoutine<int32>> onCheck;
};

class Widgets : public Service {
public:
    explicit Widgets(Host& host);
};

} // namespace standin
