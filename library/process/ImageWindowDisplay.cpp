/*
 * Passes display modes, transparency, interactive selections and dynamic sessions on to the host.
 * Codes travel as integers and are cast back to the enumerations without a range check. Static
 * methods send no window handle, as what they read or set belongs to no single window. Where one
 * host function reports several things, separate methods call it and leave out the outputs they do
 * not need. The progress of a selection is kept by the host, not in these objects.
 */
#include "process/ImageWindow.h"

#include "host/API.h"
#include "host/OutParameters.h"
#include "ui/Bitmap.h"

namespace ovl {

int ImageWindow::CursorTolerance()
{
    return API->ImageWindow.GetCursorTolerance();
}

ImageMode::value_type ImageWindow::CurrentMode()
{
    // The enumeration names no values but has `int32` as its fixed base, so every `int32` code is
    // a valid value and survives the cast.
    return ImageMode::value_type(API->ImageWindow.GetImageWindowMode());
}

void ImageWindow::SelectMode(ImageMode::value_type mode)
{
    API->ImageWindow.SetImageWindowMode(mode);
}

DisplayChannel::value_type ImageWindow::CurrentChannel() const
{
    return DisplayChannel::value_type(API->ImageWindow.GetImageWindowDisplayChannel(Handle()));
}

void ImageWindow::SelectChannel(DisplayChannel::value_type channel)
{
    API->ImageWindow.SetImageWindowDisplayChannel(Handle(), channel);
}

MaskMode::value_type ImageWindow::MaskMode() const
{
    // A name before `::` is looked up among namespaces, types and templates only, so the method
    // called `MaskMode` does not hide the namespace here. The same holds in `TransparencyMode`.
    return MaskMode::value_type(API->ImageWindow.GetImageWindowMaskMode(Handle()));
}

void ImageWindow::SetMaskMode(MaskMode::value_type mode)
{
    API->ImageWindow.SetImageWindowMaskMode(Handle(), mode);
}

BackgroundBrush::value_type ImageWindow::GetBackgroundBrush(uint32& colorA, uint32& colorB)
{
    // The brush is the return value, while the colours are written straight into the caller's
    // variables. Initialise them first if they are read regardless of the outcome.
    return BackgroundBrush::value_type(API->ImageWindow.GetTransparencyBackgroundBrush(&colorA, &colorB));
}

void ImageWindow::SetBackgroundBrush(BackgroundBrush::value_type brush, uint32 colorA, uint32 colorB)
{
    API->ImageWindow.SetTransparencyBackgroundBrush(brush, colorA, colorB);
}

TransparencyMode::value_type ImageWindow::TransparencyMode() const
{
    // Null skips the colour, which the host function would write beside the mode it returns.
    return TransparencyMode::value_type(API->ImageWindow.GetImageWindowTransparencyMode(Handle(), nullptr));
}

uint32 ImageWindow::TransparencyColor() const
{
    // The same host function again, now for its output, with the returned mode dropped. Reading
    // both mode and colour therefore takes two calls.
    return ReadValue<uint32>(API->ImageWindow.GetImageWindowTransparencyMode, Handle());
}

void ImageWindow::SetTransparencyMode(TransparencyMode::value_type mode, uint32 color)
{
    API->ImageWindow.SetImageWindowTransparencyMode(Handle(), mode, color);
}

void ImageWindow::BeginSelection(int x, int y, uint32 flags)
{
    API->ImageWindow.BeginViewportSelection(Handle(), x, y, flags);
}

void ImageWindow::ModifySelection(int x, int y, uint32 flags)
{
    API->ImageWindow.ModifyViewportSelection(Handle(), x, y, flags);
}

void ImageWindow::UpdateSelection()
{
    API->ImageWindow.UpdateViewportSelection(Handle());
}

void ImageWindow::CancelSelection()
{
    API->ImageWindow.CancelViewportSelection(Handle());
}

void ImageWindow::EndSelection()
{
    API->ImageWindow.EndViewportSelection(Handle());
}

Rect ImageWindow::SelectionRect(uint32* flags) const
{
    Rect r;
    // `flags` may be null and is handed on as it is. The host's answer is dropped, so ask
    // `IsSelection` to learn whether the rectangle stands for a selection.
    API->ImageWindow.GetViewportSelection(Handle(), &r.x0, &r.y0, &r.x1, &r.y1, flags);
    return r;
}

bool ImageWindow::IsSelection() const
{
    // With null for all outputs, only the host's yes or no remains.
    return API->ImageWindow.GetViewportSelection(Handle(), nullptr, nullptr, nullptr, nullptr, nullptr);
}

bool ImageWindow::IsDynamicSessionActive()
{
    return ActiveDynamicInterface() != nullptr;
}

ProcessInterface* ImageWindow::ActiveDynamicInterface()
{
    // The cast has no run-time check: it relies on the host holding the address of a
    // `ProcessInterface`. The result is a plain pointer, null when no session is active, and the
    // caller does not own it.
    return static_cast<ProcessInterface*>(API->ImageWindow.GetActiveDynamicInterface());
}

bool ImageWindow::TerminateDynamicSession(bool flag)
{
    return API->ImageWindow.TerminateDynamicSession(flag);
}

void ImageWindow::SetDynamicCursor(const char* const* xpm, int hotX, int hotY)
{
    // No length is passed, because XPM data states its own dimensions in its first string.
    API->ImageWindow.SetDynamicCursorXPM(Handle(), xpm, hotX, hotY);
}

void ImageWindow::SetDynamicCursor(const Bitmap& cursor, int hotX, int hotY)
{
    API->ImageWindow.SetDynamicCursor(Handle(), cursor.Handle(), hotX, hotY);
}

Bitmap ImageWindow::DynamicCursorBitmap() const
{
    return Bitmap(AdoptHandle(API->ImageWindow.GetDynamicCursorBitmap(Handle())));
}

Point ImageWindow::DynamicCursorHotSpot() const
{
    return ReadPoint(API->ImageWindow.GetDynamicCursorHotSpot, Handle());
}

} // namespace ovl
