/*
 * Creates host cursors from a standard shape or a bitmap and reads or moves the pointer, whose
 * position belongs to no cursor object and so goes through the `Global` group.
 */
#include "ui/Cursor.h"

#include "host/OutParameters.h"
#include "ui/Bitmap.h"

namespace ovl {

Cursor::Cursor(StdCursor shape) : UIObject(OVL_CHECKED(Cursor, CreateCursor, ModuleHandle(), shape)) {}

Cursor::Cursor(const Bitmap& bitmap, int hotSpotX, int hotSpotY)
    : UIObject(OVL_CHECKED(Cursor, CreateBitmapCursor, ModuleHandle(), bitmap.Handle(), hotSpotX, hotSpotY))
{
}

// Checked, so a failed clone raises instead of yielding a null handle.
void* Cursor::CloneHandle() const { return OVL_CHECKED(Cursor, CloneCursor, ModuleHandle(), Handle()); }

Point Cursor::HotSpot() const { return ReadPoint(API->Cursor.GetCursorHotSpot, Handle()); }
Point Cursor::Position() { return ReadPoint(API->Global.GetCursorPosition); }
void Cursor::SetPosition(int x, int y) { API->Global.SetCursorPosition(x, y); }

} // namespace ovl
