/*
 * Wraps the host's pen: getters read through the handle that copies may share, while setters go
 * through `UniqueHandle`, which has to come first so that a change does not reach the other
 * copies.
 */
#include "ui/Pen.h"

#include "host/API.h"

namespace ovl {

Pen::Pen(uint32 color, float width, PenStyle style, PenCap cap, PenJoin join)
    : UIObject(OVL_CHECKED(Pen, CreatePen, ModuleHandle(), color, width, style, cap, join))
{
}

void* Pen::CloneHandle() const { return OVL_CHECKED(Pen, ClonePen, ModuleHandle(), Handle()); }

float Pen::Width() const
{
    float width = 0;
    // The width comes back through the pointer, which leaves the call's own result free to report
    // a refusal.
    OVL_CHECKED(Pen, GetPenWidth, Handle(), &width);
    return width;
}

void Pen::SetWidth(float width) { API->Pen.SetPenWidth(UniqueHandle(), width); }
uint32 Pen::Color() const { return API->Pen.GetPenColor(Handle()); }
void Pen::SetColor(uint32 color) { API->Pen.SetPenColor(UniqueHandle(), color); }
PenStyle Pen::Style() const { return API->Pen.GetPenStyle(Handle()); }
void Pen::SetStyle(PenStyle style) { API->Pen.SetPenStyle(UniqueHandle(), style); }
PenCap Pen::Cap() const { return API->Pen.GetPenCap(Handle()); }
void Pen::SetCap(PenCap cap) { API->Pen.SetPenCap(UniqueHandle(), cap); }
PenJoin Pen::Join() const { return API->Pen.GetPenJoin(Handle()); }
void Pen::SetJoin(PenJoin join) { API->Pen.SetPenJoin(UniqueHandle(), join); }
// Inside the class `Brush` names this method, so the type needs its namespace.
Brush Pen::Brush() const { return ovl::Brush(AdoptHandle(API->Pen.GetPenBrush(Handle()))); }
void Pen::SetBrush(const ovl::Brush& brush) { API->Pen.SetPenBrush(UniqueHandle(), brush.Handle()); }

} // namespace ovl
