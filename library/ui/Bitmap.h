#pragma once

#include "foundation/Rectangle.h"
#include "foundation/String.h"
#include "host/UIObject.h"
#include "image/DisplayModes.h"

namespace ovl {

class ImageVariant;

/// The host's code for a pixel format; a new bitmap has 0.
using BitmapFormat = int32;

/// A host bitmap of 0xAARRGGBB words. Copies share the pixels until one of them is written to; if the host then
/// refuses the clone, `APIFunctionError` is raised and nothing changes. Coordinates reach the host unchecked.
///
/// One thread uses a bitmap at a time, except that several may ask for the scan lines of one that has no copies.
class Bitmap : public UIObject {
public:
    // A constructor raises `APIFunctionError` when the host makes no bitmap.

    Bitmap();
    Bitmap(int width, int height, BitmapFormat format = 0);
    explicit Bitmap(const char* const* xpm);
    explicit Bitmap(const String& filePath);
    explicit Bitmap(const IsoString& filePath) : Bitmap(filePath.c_str()) {}
    explicit Bitmap(const char* filePath);
    /// Decodes `size` bytes in the named file format.
    Bitmap(const void* data, size_t size, const char* format, uint32 flags = 0);
    Bitmap(const Bitmap& source, const Rect& r) : Bitmap(source, r.x0, r.y0, r.x1, r.y1) {}
    Bitmap(const Bitmap& source, int x0, int y0, int x1, int y1);

    explicit Bitmap(AdoptHandle handle) : UIObject(handle) {}

    static Bitmap& Null() { return NullObject<Bitmap>(); }

    /// A new bitmap with the selection of `image` drawn by `ovl::Render`; null when that fails or is stopped. The zoom
    /// is limited to its range. A mask of another size than the image, or a colour mask on a grey image, is left out.
    static Bitmap Render(const ImageVariant& image, int zoom = 1,
                         DisplayChannel::value_type displayChannel = DisplayChannel::Composite, bool showAlpha = false,
                         const ImageVariant* mask = nullptr, MaskMode::value_type maskMode = MaskMode::Replace,
                         bool maskInverted = false, const uint8** LUT = nullptr, bool fastDownsample = false,
                         bool (*callback)() = nullptr);

    /// True for a null bitmap too.
    bool IsEmpty() const;
    /// 0 by 0 for a null bitmap, without asking the host; otherwise the host writes both. Raises `APIFunctionError`.
    void GetDimensions(int& width, int& height) const;

    BitmapFormat PixelFormat() const;
    /// Changes the copies as well.
    void SetPixelFormat(BitmapFormat format);

    uint32 Pixel(int x, int y) const;
    void SetPixel(int x, int y, uint32 value);
    const uint32* ScanLine(int y) const;
    /// Good for writing until the bitmap is copied.
    uint32* ScanLine(int y);

    void Fill(const Rect& r, uint32 value);
    void Or(const Rect& r, uint32 value);
    void And(const Rect& r, uint32 value);
    void Xor(const Rect& r, uint32 value);
    void XorRect(const Rect& r, uint32 value);
    void ReplaceColor(const Rect& r, uint32 replaceThis, uint32 replaceWith);
    void SetAlpha(const Rect& r, uint8 alpha);

    // These bring the area `r` of `source` to the place `p`.

    void Copy(const Point& p, const Bitmap& source, const Rect& r);
    void Or(const Point& p, const Bitmap& source, const Rect& r);
    void And(const Point& p, const Bitmap& source, const Rect& r);
    void Xor(const Point& p, const Bitmap& source, const Rect& r);

    // New bitmaps, which are null when the host refuses. The meaning of `flag` and of the angle is the host's.

    Bitmap Mirrored() const;
    Bitmap MirroredHorizontally() const;
    Bitmap MirroredVertically() const;
    Bitmap ScaledToSize(int width, int height, bool flag) const;
    Bitmap Scaled(double sx, double sy, bool flag) const;
    Bitmap Scaled(double s, bool flag) const { return Scaled(s, s, flag); }
    Bitmap ScaledToWidth(int width, bool flag) const;   ///< Keeps the height.
    Bitmap ScaledToHeight(int height, bool flag) const; ///< Keeps the width.
    Bitmap Rotated(double angle, bool flag) const;
    Bitmap Subimage(int x0, int y0, int x1, int y1) const;

    /// Copies keep the old picture.
    bool Load(const String& filePath);
    /// Copies get the new picture.
    bool Load(const void* data, size_t size, const char* format, uint32 flags = 0);
    bool Save(const String& filePath, int option) const;

    void* CloneHandle() const override;
};

} // namespace ovl
