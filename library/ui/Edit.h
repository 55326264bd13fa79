#pragma once

#include "ui/Frame.h"

namespace ovl {

/// A field for one line of text. Lengths and positions are in the host's units.
class Edit : public Frame {
public:
    explicit Edit(const String& text = {}, Control& parent = Null());

    String Text() const;
    void SetText(const String& text);
    bool IsReadOnly() const;
    void SetReadOnly(bool on = true);
    bool IsModified() const;
    void SetModified(bool on = true);
    bool IsPasswordMode() const;
    void EnablePasswordMode(bool on = true);
    int MaxLength() const;
    void SetMaxLength(int length);
    bool IsRightAligned() const;
    void SetRightAlignment(bool right = true);

    String SelectedText() const;
    void SelectAll(bool select = true);
    void GetSelection(int& start, int& end) const;
    void SetSelection(int start, int end);
    int CaretPosition() const;
    void SetCaretPosition(int position);

    using EditHandler = EventHandler<Edit&>;
    /// The new text, which the handler may keep.
    using TextHandler = EventHandler<Edit&, const String&>;
    using PositionHandler = EventHandler<Edit&, int, int>;

    void OnEditCompleted(EditHandler handler, Control& receiver);
    void OnReturnPressed(EditHandler handler, Control& receiver);
    void OnTextUpdated(TextHandler handler, Control& receiver);
    void OnCaretPositionUpdated(PositionHandler handler, Control& receiver);
    void OnSelectionUpdated(PositionHandler handler, Control& receiver);
};

} // namespace ovl
