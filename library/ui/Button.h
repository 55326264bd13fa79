#pragma once

#include "ui/Bitmap.h"
#include "ui/Control.h"

namespace ovl {

/// The code of a check box's partial state is the host's.
namespace CheckState {
enum value_type : int32 { Unchecked, Checked };
}

/// What the kinds of button share. Its setters raise no events.
class Button : public Control {
public:
    virtual bool IsPushable() const = 0;
    virtual bool IsCheckable() const = 0;

    String Text() const;
    void SetText(const String& text);
    Bitmap Icon() const; ///< Null when there is none.
    void SetIcon(const Bitmap& icon);
    /// The host writes both; what it leaves unwritten keeps the caller's value.
    void GetIconSize(int& width, int& height) const;
    void SetIconSize(int width, int height);
    bool IsPushed() const;
    void SetPushed(bool on = true);
    bool IsChecked() const { return State() == CheckState::Checked; }
    void SetChecked(bool on = true) { SetState(on ? CheckState::Checked : CheckState::Unchecked); }
    CheckState::value_type State() const;
    void SetState(CheckState::value_type state);

    /// Whether the button is checked after the click.
    using ClickHandler = EventHandler<Button&, bool>;
    using ButtonHandler = EventHandler<Button&>;
    using CheckHandler = EventHandler<Button&, CheckState::value_type>;

    void OnClick(ClickHandler handler, Control& receiver);
    void OnPress(ButtonHandler handler, Control& receiver);
    void OnRelease(ButtonHandler handler, Control& receiver);
    void OnCheck(CheckHandler handler, Control& receiver);

protected:
    Button() : Control(nullptr) {}
};

class RadioButton : public Button {
public:
    explicit RadioButton(const String& text = {}, Control& parent = Null());

    bool IsPushable() const override { return false; }
    bool IsCheckable() const override { return true; }
};

class CheckBox : public Button {
public:
    explicit CheckBox(const String& text = {}, Control& parent = Null());

    bool IsPushable() const override { return false; }
    bool IsCheckable() const override { return true; }

    bool IsTristateMode() const;
    void SetTristateMode(bool on = true);
};

class ToolButton : public Button {
public:
    explicit ToolButton(const String& text = {}, const Bitmap& icon = Bitmap::Null(), bool checkable = false,
                        Control& parent = Null());

    bool IsPushable() const override { return true; }
    bool IsCheckable() const override;
    void SetCheckable(bool on = true);
};

} // namespace ovl
