#pragma once

#include "standin/Property.h"

namespace standin {

/// Rows of 0xAARRGGBB words.
struct Picture {
    Picture() = default;
    Picture(int32 width, int32 height);

    /// Rejects the current call for a place outside the picture.
    uint32& At(int32 x, int32 y);

    int32 width = 0, height = 0, format = 0;
    std::vector<uint32> pixels;
    std::string source; ///< The path that it was loaded from, if any.
};

struct Bitmap : Object, Picture {
    explicit Bitmap(Picture picture) : Object("Bitmap"), Picture(std::move(picture)) {}
};

struct CursorShape {
    int32 code = 0;
    Pair hotSpot{};
};

struct Cursor : Object, CursorShape {
    explicit Cursor(CursorShape shape) : Object("Cursor"), CursorShape(shape) {}
};

/// Bitmaps and cursors. The only files are the interface images under ":/process-interface/". Several threads may
/// work on the rows of one bitmap. Logical operations and transformations are only recorded.
class Bitmaps : public Service {
public:
    explicit Bitmaps(Host& host);

    Pair pointerPosition{};

private:
    void BindCursors(Host& host);
};

} // namespace standin
