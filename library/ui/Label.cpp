/*
 * Wraps the host's label: every getter and setter is one host call on the control's handle, so the
 * host holds the only copy of the text and its layout settings.
 */
#include "ui/Label.h"

#include "ui/EventTable.h"

namespace ovl {

Label::Label(const String& text, Control& parent) : Frame(nullptr)
{
    OVL_CREATE_CONTROL(Label, CreateLabel, parent, text.c_str());
}

String Label::Text() const { return OVL_HOST_TEXT(String, Label, GetLabelText, Handle()); }
void Label::SetText(const String& text) { API->Label.SetLabelText(Handle(), text.c_str()); }
int Label::Margin() const { return API->Label.GetLabelMargin(Handle()); }
void Label::SetMargin(int margin) { API->Label.SetLabelMargin(Handle(), margin); }
// The bits cross unconverted in both directions, so the `TextAlign` values have to be the host's
// own codes.
int Label::TextAlignment() const { return API->Label.GetLabelAlignment(Handle()); }
void Label::SetTextAlignment(int alignment) { API->Label.SetLabelAlignment(Handle(), alignment); }
bool Label::IsWordWrappingEnabled() const { return API->Label.GetLabelWordWrappingEnabled(Handle()); }
void Label::EnableWordWrapping(bool on) { API->Label.SetLabelWordWrappingEnabled(Handle(), on); }
bool Label::IsRichTextEnabled() const { return API->Label.GetLabelRichTextEnabled(Handle()); }
void Label::EnableRichText(bool on) { API->Label.SetLabelRichTextEnabled(Handle(), on); }

} // namespace ovl
