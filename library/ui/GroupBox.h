#pragma once

#include "ui/Control.h"

namespace ovl {

/// A titled box around other controls, optionally with a check box in its title.
class GroupBox : public Control {
public:
    explicit GroupBox(const String& title = {}, Control& parent = Null());

    String Title() const;
    void SetTitle(const String& title);
    bool HasTitleCheckBox() const;
    void EnableTitleCheckBox(bool on = true);
    bool IsChecked() const;
    void SetChecked(bool on = true);

    /// Whether the box is now checked.
    using CheckHandler = EventHandler<GroupBox&, bool>;

    void OnCheck(CheckHandler handler, Control& receiver);
};

} // namespace ovl
