#pragma once

#include "foundation/Point.h"
#include "host/UIObject.h"

namespace ovl {

class Bitmap;

/// The host's code for one of its standard cursor shapes.
using StdCursor = int32;

/// A shape of the mouse pointer. Copies share the host object.
class Cursor : public UIObject {
public:
    // A constructor raises `APIFunctionError` when the host makes no cursor.

    explicit Cursor(StdCursor shape);
    /// The hot spot is the pixel of the bitmap that marks the pointer's position.
    Cursor(const Bitmap& bitmap, const Point& hotSpot) : Cursor(bitmap, hotSpot.x, hotSpot.y) {}
    Cursor(const Bitmap& bitmap, int hotSpotX, int hotSpotY);

    explicit Cursor(AdoptHandle handle) : UIObject(handle) {}

    static Cursor& Null() { return NullObject<Cursor>(); }

    Point HotSpot() const;

    /// Where the pointer is, in global coordinates.
    static Point Position();
    static void SetPosition(int x, int y);

    void* CloneHandle() const override;
};

} // namespace ovl
