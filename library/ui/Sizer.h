#pragma once

#include "host/UIObject.h"

namespace ovl {

class Control;

/// The other codes are the host's.
namespace Align {
enum value_type : int32 { Default };
}

/// A host layout that arranges controls, sizers and spaces in a row or a column. It does not own its items' objects.
/// An item without a handle is ignored, and an index of -1 appends.
///
/// With `autoScale`, a size is in logical pixels: it is multiplied by the display pixel ratio on its way to the host
/// and divided on its way back. `APIFunctionError` is raised when the host makes no sizer or tells no ratio.
class Sizer : public UIObject {
public:
    explicit Sizer(bool vertical);
    explicit Sizer(AdoptHandle handle) : UIObject(handle) {}

    static Sizer& Null() { return NullObject<Sizer>(); }

    /// Sizers are never cloned: the first does nothing and the second raises `Error`.
    void SetUnique() override {}
    void* CloneHandle() const override;

    /// `Control::Null()` when there is none.
    Control& ParentControl() const;
    bool IsVertical() const;
    double DisplayPixelRatio() const;

    int NumberOfItems() const;
    int IndexOf(const Sizer& item) const;   ///< -1 for a null sizer.
    int IndexOf(const Control& item) const; ///< -1 for a null control.

    void Add(Sizer& item, int stretch = 0) { Insert(-1, item, stretch); }
    void Add(Control& item, int stretch = 0, Align::value_type align = Align::Default)
    {
        Insert(-1, item, stretch, align);
    }
    void AddStretch(int stretch) { InsertStretch(-1, stretch); }
    void AddSpacing(int size, bool autoScale = true) { InsertSpacing(-1, size, autoScale); }

    void Insert(int index, Sizer& item, int stretch = 0);
    void Insert(int index, Control& item, int stretch = 0, Align::value_type align = Align::Default);
    void InsertStretch(int index, int stretch);
    void InsertSpacing(int index, int size, bool autoScale = true);

    void Remove(Sizer& item);
    void Remove(Control& item);
    void SetStretchFactor(Sizer& item, int stretch);
    void SetStretchFactor(Control& item, int stretch);
    void SetAlignment(Sizer& item, Align::value_type align);
    void SetAlignment(Control& item, Align::value_type align);

    int Margin(bool autoScale = true) const;
    void SetMargin(int size, bool autoScale = true);
    int Spacing(bool autoScale = true) const;
    void SetSpacing(int size, bool autoScale = true);

private:
    int ToHost(int size, bool autoScale) const;
    int FromHost(int size, bool autoScale) const;
};

class HorizontalSizer : public Sizer {
public:
    HorizontalSizer() : Sizer(false) {}
};

class VerticalSizer : public Sizer {
public:
    VerticalSizer() : Sizer(true) {}
};

} // namespace ovl
