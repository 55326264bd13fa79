/*
 * Connects a clickable heading with the section it folds. Clicks on the button, the check box and
 * the bar itself all meet in `ButtonClick`, which either toggles the section or enables and
 * disables it. The section's Show and Hide events come back to `ControlShow` and `ControlHide`, so
 * the icon also follows changes made elsewhere. The section is held only by a weak pointer, and
 * has to be looked up again through `Section` after any step that can run other handlers.
 */
#include "ui/SectionBar.h"

#include "foundation/Exception.h"
#include "foundation/Guarded.h"
#include "foundation/Math.h"
#include "interface/ProcessInterface.h"
#include "ui/EventTable.h"
#include "ui/UIScaling.h"

#include <memory>

namespace ovl {
namespace {

constexpr int buttonSize = 17; // logical pixels
constexpr int leftButton = 1;
// Given for one dimension of a size, it leaves that dimension's limit alone, so that width and
// height can be set separately.
constexpr int asItWas = -1;
constexpr int unlimited = std::numeric_limits<int>::max();

/// Unlike `Guarded` alone, it stops a `FatalError` too, and shows it.
void Contained(auto work)
{
    try {
        Guarded(work);
    } catch (const Exception& fatal) {
        // Showing the message may throw as well, so it gets a guard of its own.
        Guarded([&] { fatal.Show(); });
    }
}

// The lock ends with this expression, so the pointer does not keep the control alive. Ask again
// after every call that may run handlers.
Control* Alive(const std::weak_ptr<Control>& watched) { return watched.lock().get(); }

/// The outermost ancestor, watched; none for a control without a parent.
std::weak_ptr<Control> WindowAround(const Control& control)
{
    Control* window = nullptr;
    // The walk stops at the first null parent. For a section in a panel in a dialog, `window` is
    // first the panel and then the dialog, which is the result.
    for (Control* next = &control.Parent(); !next->IsNull(); next = &next->Parent())
        window = next;
    return window != nullptr ? EventTable::Watch(*window) : std::weak_ptr<Control>();
}

/// Keeps a window from being painted while it exists, or until the window goes.
class UpdatePause {
public:
    explicit UpdatePause(std::weak_ptr<Control> watched) : m_window(std::move(watched))
    {
        if (Control* window = Alive(m_window))
            window->EnableUpdates(false);
    }

    // A copy would switch the updates on again when the first of the two is destroyed.
    UpdatePause(const UpdatePause&) = delete;

    ~UpdatePause()
    {
        if (Control* window = Alive(m_window))
            window->EnableUpdates(true);
    }

private:
    std::weak_ptr<Control> m_window;
};

/// While it exists, a window's width is fixed and its height is free. Afterwards each is fixed only if it was before,
/// unless the window has gone.
class HeightOnly {
public:
    explicit HeightOnly(Control& window)
        : m_window(EventTable::Watch(window)), m_widthWasFixed(IsFixed(window, &Point::x))
    {
        // Fixing the width makes the fit that follows change only the height. `m_widthWasFixed`
        // has to be read before this, since afterwards the width always counts as fixed.
        if (!m_widthWasFixed)
            window.SetFixedSize(window.ClientRect().Width(), asItWas);
        m_heightWasFixed = IsFixed(window, &Point::y);
        if (m_heightWasFixed) {
            // A window fixed at 400 x 300 now has a height range from 0 to unlimited, while its
            // width stays at 400.
            window.SetMinSize(asItWas, 0);
            window.SetMaxSize(asItWas, unlimited);
        }
    }

    HeightOnly(const HeightOnly&) = delete;

    ~HeightOnly()
    {
        Control* window = Alive(m_window);
        if (window == nullptr)
            return;
        if (!m_widthWasFixed) {
            window->SetMinSize(0, asItWas);
            window->SetMaxSize(unlimited, asItWas);
        }
        // The height is fixed at its new value, not at the one it had before the fit.
        if (m_heightWasFixed)
            window->SetFixedSize(asItWas, window->ClientRect().Height());
    }

private:
    static bool IsFixed(const Control& window, int Point::*dimension)
    {
        Point least, most;
        window.GetMinSize(least.x, least.y);
        window.GetMaxSize(most.x, most.y);
        // A dimension is fixed when its limits meet: a least and a greatest width of 400 leave no
        // choice, while 0 and 400 do.
        return least.*dimension == most.*dimension;
    }

    std::weak_ptr<Control> m_window;
    bool m_widthWasFixed, m_heightWasFixed;
};

} // namespace

SectionBar::SectionBar(Control& parent) : Control(parent, 0)
{
    SetObjectId("IWSectionBar");
    SetFocusStyle(FocusStyle::NoFocus);
    SetSizer(m_column);

    m_column.AddSpacing(1);
    m_column.Add(m_titleRow);
    m_column.AddSpacing(1);

    m_titleRow.AddSpacing(4);
    m_titleRow.Add(m_title);
    m_titleRow.AddStretch(100);
    m_titleRow.Add(m_button);
    m_titleRow.AddSpacing(4);

    m_title.SetText("M");
    m_title.SetTextAlignment(TextAlign::Left | TextAlign::VerticalCenter);
    m_title.SetText({});

    SetIcon(true);
    // Converts the logical size to the display's pixels: at a ratio of 2, a side is 34.
    const auto side = [this] { return RoundInt(buttonSize * m_button.DisplayPixelRatio()); };
    m_button.SetFixedSize(side(), side());
    m_button.SetFocusStyle(FocusStyle::NoFocus);
    m_button.OnClick(&SectionBar::ButtonClick, *this);

    AdjustToContents();
    // Only the height is fixed, at what the contents need, so the bar can still stretch with its
    // parent's width.
    SetFixedSize(asItWas, ClientRect().Height());

    OnMousePress(&SectionBar::MousePress, *this);
    OnShow(&SectionBar::ControlShow, *this);
}

SectionBar::~SectionBar()
{
    // The section may outlive the bar, and its events must not reach a destroyed receiver.
    if (Control* section = Section()) {
        EventTable::Withdraw<&Control::OnShow>(*section);
        EventTable::Withdraw<&Control::OnHide>(*section);
    }
}

void SectionBar::SetSection(Control& section)
{
    if (Control* old = Section()) {
        old->OnShow(nullptr, Null());
        old->OnHide(nullptr, Null());
    }
    // The old link is dropped before the new section is looked at. A null control therefore just
    // unlinks, and if the check below throws, the bar is left without a section.
    m_section.reset();
    if (section.IsNull())
        return;
    EventTable::RequireOriginal(section); // An alias could never be unlinked again.
    m_section = EventTable::Watch(section);
    section.OnShow(&SectionBar::ControlShow, *this);
    section.OnHide(&SectionBar::ControlHide, *this);
    SetIcon(section.IsVisible());
}

void SectionBar::EnableTitleCheckBox(bool enable)
{
    // Asking for the state that already holds changes nothing, so an existing box keeps its check
    // mark and its handler.
    if (enable == (m_checkBox != nullptr))
        return;
    if (enable) {
        auto box = std::make_unique<CheckBox>();
        box->SetFocusStyle(FocusStyle::NoFocus);
        box->SetChecked();
        box->OnClick(&SectionBar::ButtonClick, *this);
        // Item 0 of the row is the left spacing and item 1 the title. The box takes place 1, and
        // the gap at 2 then parts it from the title.
        m_titleRow.Insert(1, *box);
        m_titleRow.InsertSpacing(2, 2);
        m_checkBox = std::move(box);
    } else {
        m_onCheck = {};
        m_checkBox.reset();
    }
    // Matches both outcomes: a new box starts checked, and without a box nothing may hold the
    // section disabled.
    EnableSection(true);
}

void SectionBar::SetChecked(bool checked)
{
    if (m_checkBox) {
        EnableSection(checked);
        m_checkBox->SetChecked(checked);
    }
}

void SectionBar::Enable(bool on)
{
    m_title.Enable(on);
    if (m_checkBox)
        m_checkBox->Enable(on);
    if (Control* section = Section())
        section->Enable(on && (!m_checkBox || m_checkBox->IsChecked()));
}

template <typename HandlerType>
SectionBar::Listener<HandlerType> SectionBar::Listen(HandlerType handler, Control& receiver) const
{
    if (handler.function == nullptr || receiver.IsNull())
        return {};
    EventTable::RequireOriginal(*this);
    return {handler, &receiver};
}

void SectionBar::OnToggleSection(ToggleHandler handler, Control& receiver) { m_onToggle = Listen(handler, receiver); }

void SectionBar::OnCheck(CheckHandler handler, Control& receiver)
{
    m_onCheck = Listen(m_checkBox ? handler : nullptr, receiver);
}

void SectionBar::EnableSection(bool enable)
{
    if (Control* section = Section())
        section->Enable(enable);
}

// Other handlers run at every step, and any of them may unlink or destroy the section, destroy its window or destroy
// the bar itself.
void SectionBar::Toggle()
{
    // Taken before the first handler runs, because once the bar is destroyed not even `m_section`
    // may be read.
    const std::weak_ptr<Control> bar = EventTable::Watch(*this);
    RaiseToggle(true);
    Control* section = Alive(bar) != nullptr ? Section() : nullptr;
    if (section == nullptr)
        return;
    {
        const bool wasVisible = section->IsVisible();
        // Found while the section is known to exist, as the event processing below may destroy it.
        const std::weak_ptr<Control> window = WindowAround(*section);
        const UpdatePause pause(window);
        wasVisible ? section->Hide() : section->Show();
        ProcessInterface::ProcessEvents();
        if (Control* alive = Alive(window)) {
            // Destroyed before `pause`, so the window's limits are restored while painting is
            // still held back, and the closing event comes after both.
            const HeightOnly heightOnly(*alive);
            alive->AdjustToContents();
            ProcessInterface::ProcessEvents();
        }
    }
    if (Alive(bar) != nullptr)
        RaiseToggle(false);
}

void SectionBar::RaiseToggle(bool starting)
{
    if (Control* section = Section())
        m_onToggle(*this, *section, starting);
}

void SectionBar::SetIcon(bool sectionVisible)
{
    const char* path = sectionVisible ? ":/process-interface/contract-vert.png" : ":/process-interface/expand-vert.png";
    m_button.SetIcon(Bitmap(UIScaledResource(DisplayPixelRatio(), path)));
}

void SectionBar::ButtonClick(Button& sender, bool checked)
{
    Contained([&] {
        // Nothing of the bar is touched after `Toggle` returns, since the bar may be gone by then.
        if (sender == m_button)
            Toggle();
        else if (m_checkBox && sender == *m_checkBox) {
            // The section changes first, so the Check handler already finds it in its new state.
            EnableSection(checked);
            m_onCheck(*this, checked);
        }
    });
}

void SectionBar::MousePress(Control&, const Point&, int button, unsigned, unsigned)
{
    // The toggle branch ignores the second argument, so false has no meaning here.
    if (button == leftButton)
        ButtonClick(m_button, false);
}

void SectionBar::ControlShow(Control& sender)
{
    Contained([&] {
        if (const Control* section = Section(); section != nullptr && (sender == *section || sender == *this))
            SetIcon(sender == *section || section->IsVisible());
    });
}

void SectionBar::ControlHide(Control& sender)
{
    Contained([&] {
        if (const Control* section = Section(); section != nullptr && sender == *section)
            SetIcon(false);
    });
}

} // namespace ovl
