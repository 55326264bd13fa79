#include "ui/Frame.h"

#include "ui/EventTable.h"

namespace ovl {

Frame::Frame(Control& parent) : Control(nullptr) { OVL_CREATE_CONTROL(Frame, CreateFrame, parent); }

FrameStyle Frame::Style() const { return API->Frame.GetFrameStyle(Handle()); }
void Frame::SetStyle(FrameStyle style) { API->Frame.SetFrameStyle(Handle(), style); }
int Frame::LineWidth() const { return API->Frame.GetFrameLineWidth(Handle()); }
void Frame::SetLineWidth(int width) { API->Frame.SetFrameLineWidth(Handle(), width); }
int Frame::BorderWidth() const { return API->Frame.GetFrameBorderWidth(Handle()); }

} // namespace ovl
