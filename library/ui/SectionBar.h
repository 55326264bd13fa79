#pragma once

#include "ui/Button.h"
#include "ui/Label.h"
#include "ui/Sizer.h"

namespace ovl {

/// The heading of a collapsible section. A click on the bar or on its button hides or shows the section and fits the
/// window's height to its contents; an optional check box in the title enables and disables the section. A toggle lets
/// the host run its pending events, whose handlers may destroy the section, its window or the bar: the toggle then goes
/// on without what has gone.
class SectionBar : public Control {
public:
    explicit SectionBar(Control& parent = Null());
    ~SectionBar() override;

    void SetTitle(const String& title) { m_title.SetText(title); }

    /// Links a section, or none for a control without a handle. The bar takes over the section's Show and Hide events.
    /// It does not own the section; either may be destroyed first.
    void SetSection(Control& section);

    /// A new check box is checked; removing it also removes the Check handler. Either change enables the section.
    void EnableTitleCheckBox(bool enable = true);
    /// Raises no Check event, and does nothing without a check box.
    void SetChecked(bool checked = true);

    /// The button stays enabled, and the section stays disabled while the check box is unchecked.
    void Enable(bool on = true) override;
    bool IsEnabled() const override { return m_title.IsEnabled(); }

    // The bar raises these events itself, and reports what their handlers throw. A receiver without a handle removes
    // the handler.

    /// The section; true just before it is toggled, and false once the window has been fitted.
    using ToggleHandler = EventHandler<SectionBar&, Control&, bool>;
    /// Whether the check box is now checked.
    using CheckHandler = EventHandler<SectionBar&, bool>;

    void OnToggleSection(ToggleHandler handler, Control& receiver);
    /// Has no effect without a check box.
    void OnCheck(CheckHandler handler, Control& receiver);

private:
    template <typename HandlerType>
    struct Listener {
        void operator()(auto&&... arguments) const
        {
            if (receiver != nullptr)
                handler(*receiver, arguments...);
        }

        HandlerType handler;
        Control* receiver = nullptr;
    };

    template <typename HandlerType>
    Listener<HandlerType> Listen(HandlerType handler, Control& receiver) const;

    /// Null when none is linked or it has been destroyed.
    Control* Section() const { return m_section.lock().get(); }
    void EnableSection(bool enable);
    void Toggle();
    void RaiseToggle(bool starting);
    void SetIcon(bool sectionVisible);

    void ButtonClick(Button& sender, bool checked);
    void MousePress(Control& sender, const Point& position, int button, unsigned buttons, unsigned modifiers);
    void ControlShow(Control& sender);
    void ControlHide(Control& sender);

    Listener<ToggleHandler> m_onToggle;
    Listener<CheckHandler> m_onCheck;
    std::weak_ptr<Control> m_section;
    VerticalSizer m_column;
    HorizontalSizer m_titleRow;
    Label m_title;
    ToolButton m_button;
    std::unique_ptr<CheckBox> m_checkBox;
};

} // namespace ovl
