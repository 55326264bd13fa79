/*
 * Puts a bitmap class over the host's function table; the pixels stay with the host and the object
 * holds a handle. Constructors pass the handle that the host creates on to `UIObject`, and
 * `OVL_CHECKED` raises when there is none. Drawing runs through `Write` or `Blend`, which first
 * give the object pixels of its own, so that copies keep theirs. Mirroring, scaling, rotating and
 * cutting leave this bitmap alone and wrap a new handle.
 */
#include "ui/Bitmap.h"

#include "foundation/Math.h"
#include "host/API.h"

namespace ovl {
namespace {

// Takes ownership of a handle the host has just made. A null handle raises nothing and becomes a
// null bitmap, so callers have to test the result.
Bitmap Adopted(abi::BitmapHandle handle) { return Bitmap(AdoptHandle(handle)); }

Point SizeOf(const Bitmap& bitmap)
{
    Point size;
    bitmap.GetDimensions(size.x, size.y);
    return size;
}

// `SetUnique` comes before `Handle()` because it may replace the handle; one fetched earlier would
// still name the pixels shared with the copies.
void Write(Bitmap& bitmap, auto function, const Rect& r, auto... values)
{
    bitmap.SetUnique();
    function(bitmap.Handle(), r.x0, r.y0, r.x1, r.y1, values...);
}

// Only the target is made unique. A `source` that shared the target's pixels keeps the old handle
// and is read undisturbed; if it is the same object, both arguments name the new handle.
void Blend(Bitmap& bitmap, auto function, const Point& p, const Bitmap& source, const Rect& r)
{
    bitmap.SetUnique();
    function(bitmap.Handle(), p.x, p.y, source.Handle(), r.x0, r.y0, r.x1, r.y1);
}

} // namespace

Bitmap::Bitmap() : UIObject(OVL_CHECKED(Bitmap, CreateEmptyBitmap, ModuleHandle())) {}

Bitmap::Bitmap(int width, int height, BitmapFormat format)
    : UIObject(OVL_CHECKED(Bitmap, CreateBitmap, ModuleHandle(), width, height, nullptr))
{
    // A new bitmap has format 0 already, so the host call is spared. No copies exist yet that the
    // change could reach.
    if (format != 0)
        SetPixelFormat(format);
}

Bitmap::Bitmap(const char* const* xpm) : UIObject(OVL_CHECKED(Bitmap, CreateBitmapXPM, ModuleHandle(), xpm)) {}

Bitmap::Bitmap(const String& filePath)
    : UIObject(OVL_CHECKED(Bitmap, CreateBitmapFromFile, ModuleHandle(), filePath.c_str()))
{
}

Bitmap::Bitmap(const char* filePath) : UIObject(OVL_CHECKED(Bitmap, CreateBitmapFromFile8, ModuleHandle(), filePath)) {}

Bitmap::Bitmap(const void* data, size_t size, const char* format, uint32 flags)
    : UIObject(OVL_CHECKED(Bitmap, CreateBitmapFromData, ModuleHandle(), data, size, format, flags))
{
}

Bitmap::Bitmap(const Bitmap& source, int x0, int y0, int x1, int y1)
    : UIObject(OVL_CHECKED(Bitmap, CloneBitmapRect, ModuleHandle(), source.Handle(), x0, y0, x1, y1))
{
}

void* Bitmap::CloneHandle() const { return OVL_CHECKED(Bitmap, CloneBitmap, ModuleHandle(), Handle()); }

bool Bitmap::IsEmpty() const { return IsNull() || API->Bitmap.IsEmptyBitmap(Handle()); }

void Bitmap::GetDimensions(int& width, int& height) const
{
    if (IsNull())
        width = height = 0;
    else
        OVL_CHECKED(Bitmap, GetBitmapDimensions, Handle(), &width, &height);
}

BitmapFormat Bitmap::PixelFormat() const { return API->Bitmap.GetBitmapFormat(Handle()); }
void Bitmap::SetPixelFormat(BitmapFormat format) { API->Bitmap.SetBitmapFormat(Handle(), format); }
uint32 Bitmap::Pixel(int x, int y) const { return API->Bitmap.GetBitmapPixel(Handle(), x, y); }
void Bitmap::SetPixel(int x, int y, uint32 value) { API->Bitmap.SetBitmapPixel(UniqueHandle(), x, y, value); }
const uint32* Bitmap::ScanLine(int y) const { return API->Bitmap.GetBitmapScanLine(Handle(), y); }
// Constness picks the overload, not use: merely reading through a non-const bitmap also lands here
// and clones shared pixels. A const reference avoids that.
uint32* Bitmap::ScanLine(int y) { return API->Bitmap.GetBitmapScanLine(UniqueHandle(), y); }

void Bitmap::Fill(const Rect& r, uint32 value) { Write(*this, API->Bitmap.FillBitmap, r, value); }
void Bitmap::Or(const Rect& r, uint32 value) { Write(*this, API->Bitmap.OrBitmap, r, value); }
void Bitmap::And(const Rect& r, uint32 value) { Write(*this, API->Bitmap.AndBitmap, r, value); }
void Bitmap::Xor(const Rect& r, uint32 value) { Write(*this, API->Bitmap.XorBitmap, r, value); }
void Bitmap::XorRect(const Rect& r, uint32 value) { Write(*this, API->Bitmap.XorBitmapRect, r, value); }
void Bitmap::SetAlpha(const Rect& r, uint8 alpha) { Write(*this, API->Bitmap.SetBitmapAlpha, r, alpha); }

void Bitmap::ReplaceColor(const Rect& r, uint32 replaceThis, uint32 replaceWith)
{
    Write(*this, API->Bitmap.ReplaceBitmapColor, r, replaceThis, replaceWith);
}

void Bitmap::Copy(const Point& p, const Bitmap& b, const Rect& r) { Blend(*this, API->Bitmap.CopyBitmap, p, b, r); }
void Bitmap::Or(const Point& p, const Bitmap& b, const Rect& r) { Blend(*this, API->Bitmap.OrBitmaps, p, b, r); }
void Bitmap::And(const Point& p, const Bitmap& b, const Rect& r) { Blend(*this, API->Bitmap.AndBitmaps, p, b, r); }
void Bitmap::Xor(const Point& p, const Bitmap& b, const Rect& r) { Blend(*this, API->Bitmap.XorBitmaps, p, b, r); }

Bitmap Bitmap::Mirrored() const { return Adopted(API->Bitmap.MirroredBitmap(Handle(), true, true)); }
Bitmap Bitmap::MirroredHorizontally() const { return Adopted(API->Bitmap.MirroredBitmap(Handle(), true, false)); }
Bitmap Bitmap::MirroredVertically() const { return Adopted(API->Bitmap.MirroredBitmap(Handle(), false, true)); }

Bitmap Bitmap::ScaledToSize(int width, int height, bool flag) const
{
    return Adopted(API->Bitmap.ScaledBitmap(Handle(), width, height, flag));
}

Bitmap Bitmap::Scaled(double sx, double sy, bool flag) const
{
    // Each side is rounded on its own: 101 by 50 at 0.3 gives 30.3 and 15, hence 30 by 15. A side
    // may round to 0, which goes to the host as it is.
    const Point size = SizeOf(*this);
    return ScaledToSize(RoundInt(size.x * sx), RoundInt(size.y * sy), flag);
}

Bitmap Bitmap::ScaledToWidth(int width, bool flag) const { return ScaledToSize(width, SizeOf(*this).y, flag); }
Bitmap Bitmap::ScaledToHeight(int height, bool flag) const { return ScaledToSize(SizeOf(*this).x, height, flag); }

Bitmap Bitmap::Rotated(double angle, bool flag) const
{
    return Adopted(API->Bitmap.RotatedBitmap(Handle(), angle, flag));
}

Bitmap Bitmap::Subimage(int x0, int y0, int x1, int y1) const
{
    return Adopted(API->Bitmap.CloneBitmapRect(ModuleHandle(), Handle(), x0, y0, x1, y1));
}

bool Bitmap::Load(const String& filePath)
{
    // Loading into a shared handle would change the copies too, so a fresh empty bitmap takes its
    // place; a clone would only copy pixels about to be replaced. If the host makes none, the
    // sharing stays as it was. After the swap, a failed load does not bring the old picture back.
    if (RefCount() > 1) {
        const abi::BitmapHandle own = API->Bitmap.CreateEmptyBitmap(ModuleHandle());
        if (own == nullptr)
            return false;
        TransferHandle(own);
    }
    return API->Bitmap.LoadBitmap(Handle(), filePath.c_str());
}

bool Bitmap::Load(const void* data, size_t size, const char* format, uint32 flags)
{
    return API->Bitmap.LoadBitmapData(Handle(), data, size, format, flags);
}

bool Bitmap::Save(const String& filePath, int option) const
{
    return API->Bitmap.SaveBitmap(Handle(), filePath.c_str(), option);
}

} // namespace ovl
