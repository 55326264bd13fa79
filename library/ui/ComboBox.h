#pragma once

#include "ui/Bitmap.h"
#include "ui/Control.h"

namespace ovl {

/// A drop-down list, optionally with an editable field. Indexes count from 0 and reach the host unchecked.
class ComboBox : public Control {
public:
    explicit ComboBox(Control& parent = Null());

    int NumberOfItems() const;
    int CurrentItem() const;
    void SetCurrentItem(int index);
    /// How the host searches, and what it answers for no match, is its own affair.
    int FindItem(const String& text, int from, bool exact, bool caseSensitive) const;
    /// The index `NumberOfItems()` appends.
    void InsertItem(int index, const String& text, const Bitmap& icon = Bitmap::Null());
    void RemoveItem(int index);
    void Clear();
    String ItemText(int index) const;
    void SetItemText(int index, const String& text);
    Bitmap ItemIcon(int index) const; ///< Null when there is none.
    void SetItemIcon(int index, const Bitmap& icon);

    bool IsEditEnabled() const;
    void EnableEdit(bool on = true);
    String EditText() const;
    void SetEditText(const String& text);
    bool IsAutoCompletionEnabled() const;
    void EnableAutoCompletion(bool on = true);

    /// The host writes both; what it leaves unwritten keeps the caller's value.
    void GetIconSize(int& width, int& height) const;
    void SetIconSize(int width, int height);
    int MaxVisibleItemCount() const;
    void SetMaxVisibleItemCount(int count);
    int MinItemCharWidth() const;
    void SetMinItemCharWidth(int width);
    void ShowList();
    void HideList();

    /// The item's index.
    using ItemHandler = EventHandler<ComboBox&, int>;
    using EditHandler = EventHandler<ComboBox&>;

    void OnItemSelected(ItemHandler handler, Control& receiver);
    void OnItemHighlighted(ItemHandler handler, Control& receiver);
    void OnEditTextUpdated(EditHandler handler, Control& receiver);
};

} // namespace ovl
