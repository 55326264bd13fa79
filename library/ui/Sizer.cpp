/*
 * Arranges controls and nested sizers in a row or column by passing each operation to the host's
 * sizer. Items are named by their handles, and a null item is turned away before the host is
 * called. Sizes pass through `ToHost` on the way in and `FromHost` on the way out, which convert
 * between logical and display pixels when `autoScale` is set.
 */
#include "ui/Sizer.h"

#include "foundation/Exception.h"
#include "foundation/Math.h"
#include "ui/EventTable.h"

namespace ovl {
namespace {

// Serves the host functions that take the sizer, the item and then the rest. The `Insert` methods
// test for null themselves, because their index stands before the item.
void ForItem(auto function, const Sizer& sizer, const UIObject& item, auto... arguments)
{
    if (!item.IsNull())
        function(sizer.Handle(), item.Handle(), arguments...);
}

} // namespace

Sizer::Sizer(bool vertical) : UIObject(OVL_CHECKED(Sizer, CreateSizer, ModuleHandle(), vertical)) {}

void* Sizer::CloneHandle() const { throw Error("Cannot clone a Sizer handle"); }

Control& Sizer::ParentControl() const { return ControlAt(API->Sizer.GetSizerParentControl(Handle())); }
bool Sizer::IsVertical() const { return API->Sizer.GetSizerOrientation(Handle()); }
int Sizer::NumberOfItems() const { return API->Sizer.GetSizerCount(Handle()); }

double Sizer::DisplayPixelRatio() const
{
    double ratio = 0;
    // The ratio arrives through the pointer, and a refusal raises an error instead of leaving a
    // ratio of 0, by which `FromHost` would divide.
    OVL_CHECKED(Sizer, GetSizerDisplayPixelRatio, Handle(), &ratio);
    return ratio;
}

int Sizer::IndexOf(const Sizer& item) const
{
    // A null item gives -1 without asking the host.
    return item.IsNull() ? -1 : API->Sizer.GetSizerIndex(Handle(), item.Handle());
}

int Sizer::IndexOf(const Control& item) const
{
    return item.IsNull() ? -1 : API->Sizer.GetSizerControlIndex(Handle(), item.Handle());
}

void Sizer::Insert(int index, Sizer& item, int stretch)
{
    if (!item.IsNull())
        API->Sizer.InsertSizer(Handle(), index, item.Handle(), stretch);
}

void Sizer::Insert(int index, Control& item, int stretch, Align::value_type align)
{
    if (!item.IsNull())
        API->Sizer.InsertSizerControl(Handle(), index, item.Handle(), stretch, align);
}

void Sizer::InsertStretch(int index, int stretch) { API->Sizer.InsertSizerStretch(Handle(), index, stretch); }

void Sizer::InsertSpacing(int index, int size, bool autoScale)
{
    API->Sizer.InsertSizerSpacing(Handle(), index, ToHost(size, autoScale));
}

void Sizer::Remove(Sizer& item) { ForItem(API->Sizer.RemoveSizer, *this, item); }
void Sizer::Remove(Control& item) { ForItem(API->Sizer.RemoveSizerControl, *this, item); }

void Sizer::SetStretchFactor(Sizer& item, int stretch)
{
    ForItem(API->Sizer.SetSizerStretchFactor, *this, item, stretch);
}

void Sizer::SetStretchFactor(Control& item, int stretch)
{
    ForItem(API->Sizer.SetSizerControlStretchFactor, *this, item, stretch);
}

void Sizer::SetAlignment(Sizer& item, Align::value_type align)
{
    ForItem(API->Sizer.SetSizerAlignment, *this, item, align);
}

void Sizer::SetAlignment(Control& item, Align::value_type align)
{
    ForItem(API->Sizer.SetSizerControlAlignment, *this, item, align);
}

int Sizer::Margin(bool autoScale) const { return FromHost(API->Sizer.GetSizerMargin(Handle()), autoScale); }
void Sizer::SetMargin(int size, bool autoScale) { API->Sizer.SetSizerMargin(Handle(), ToHost(size, autoScale)); }
int Sizer::Spacing(bool autoScale) const { return FromHost(API->Sizer.GetSizerSpacing(Handle()), autoScale); }
void Sizer::SetSpacing(int size, bool autoScale) { API->Sizer.SetSizerSpacing(Handle(), ToHost(size, autoScale)); }

// At a ratio of 2, a size of 4 is sent as 8, and `FromHost` turns 8 back into 4. Without
// `autoScale` the ratio is not even asked for. Use the same flag for setting and reading: a margin
// set as 8 unscaled reads as 4 when scaled.
int Sizer::ToHost(int size, bool autoScale) const { return autoScale ? RoundInt(size * DisplayPixelRatio()) : size; }
int Sizer::FromHost(int size, bool autoScale) const { return autoScale ? RoundInt(size / DisplayPixelRatio()) : size; }

} // namespace ovl
