/*
 * Fills the host's function table with the bitmap and cursor calls. New pictures come from a given
 * size, from XPM text, from a part of another bitmap or from a few drawn interface images, and
 * they are wrapped as objects that the host finds again by handle. Pixel access goes through
 * Picture::At, which checks the place, and a picture that cannot be made ends in a Refusal.
 */
#include "standin/Bitmaps.h"

#include <cstdio>
#include <map>

namespace standin {
namespace {

/// The interface images: triangles of 16 logical pixels, at each scale that has a sub-directory.
Picture LoadResource(const std::string& path)
{
    const std::string scales[] = {"", "1.5/", "2.0/", "2.5/", "3.0/", "3.5/", "4.0/"};
    // The size grows by 8 with each entry, so the order of the scales matters: "" gives 16 pixels,
    // "1.5/" gives 24 and "4.0/" gives 64.
    for (int32 size = 16; const std::string& scale : scales) {
        const std::string folder = ":/process-interface/" + scale;
        const bool up = path == folder + "contract-vert.png";
        if (up || path == folder + "expand-vert.png") {
            Picture picture(size, size);
            picture.source = path;
            // Two rows share each width, and each pair is one pixel narrower at both sides. At
            // size 16, rows 0 and 1 fill 16 pixels from column 0, and rows 14 and 15 fill 2 from
            // column 7. For the upward triangle the rows are counted from the bottom.
            for (int32 y = 0; y < size; ++y)
                std::fill_n(&picture.At(y / 2, up ? size - 1 - y : y), size - y / 2 * 2, 0xFF000000);
            return picture;
        }
        size += 8;
    }
    throw Refusal();
}

/// Knows the colours "#RRGGBB"; any other is transparent.
Picture ReadXPM(const char* const* lines)
{
    int width = 0, height = 0, colors = 0, keyLength = 0;
    // The increment moves on to the first colour line, and the loop below moves on to the first
    // pixel row.
    if (lines == nullptr || std::sscanf(*lines++, "%d %d %d %d", &width, &height, &colors, &keyLength) != 4)
        throw Refusal();
    std::map<std::string_view, uint32> palette;
    for (; colors > 0; --colors) {
        const std::string_view line = *lines++;
        unsigned rgb = 0;
        // With a key of one character, ". c #FF8000" gives 0xFFFF8000, while ". c None" does not
        // match and gives 0. The view reaches to the end of the line's text, so its data is still
        // terminated for sscanf.
        const bool opaque = std::sscanf(line.substr(keyLength).data(), " c #%6x", &rgb) == 1;
        palette[line.substr(0, keyLength)] = opaque ? 0xFF000000 | rgb : 0;
    }
    Picture picture(width, height);
    for (int y = 0; y < height; ++y) {
        const std::string_view row = lines[y];
        for (int x = 0; x < width; ++x) {
            // Each pixel takes keyLength characters: with two, pixel 3 is read from characters 6
            // and 7. A key that the palette lacks refuses the whole image.
            const auto color = palette.find(row.substr(size_t(x) * keyLength, keyLength));
            if (color == palette.end())
                throw Refusal();
            picture.At(x, y) = color->second;
        }
    }
    return picture;
}

} // namespace

Picture::Picture(int32 width, int32 height) : width(width), height(height)
{
    // The product is formed in 64 bits, since 65536 by 65536 would not fit in 32. A side of zero
    // is allowed and gives an empty picture.
    if (width < 0 || height < 0 || int64(width) * height > 1 << 28)
        throw Refusal();
    // New pixels are zero, which is fully transparent.
    pixels.resize(size_t(width) * height);
}

uint32& Picture::At(int32 x, int32 y)
{
    // The column needs its own check: x equal to width would otherwise reach the first pixel of
    // the next row.
    if (x < 0 || x >= width || y < 0 || y >= height)
        Host::Current().Reject("a place outside the bitmap");
    return pixels[size_t(y) * width + x];
}

Bitmaps::Bitmaps(Host& host)
{
    auto& api = host.api.Bitmap;
    const auto find = [&host](Handle h) -> Picture& { return host.Find<Bitmap>(h); };
    // Being constexpr, it can be called in the lambdas without a capture.
    constexpr auto create = CreateValue<Bitmap, Picture>;

    api.CreateEmptyBitmap = [](Handle module) { return create(module, {}); };
    api.CreateBitmap = [](Handle module, int32 width, int32 height, void*) { return create(module, {width, height}); };
    api.CreateBitmapXPM = [](Handle module, const char* const* xpm) { return create(module, ReadXPM(xpm)); };
    api.CreateBitmapFromFile8 = [](Handle module, const char* path) { return create(module, LoadResource(path)); };
    api.CreateBitmapFromFile = [](Handle module, const char16_t* path) {
        return create(module, LoadResource(ToUTF8(path)));
    };
    api.LoadBitmap = [=](Handle h, const char16_t* path) {
        // The image is loaded before anything is assigned, so a refused path leaves the old
        // picture whole. Success replaces size, format and source too.
        find(h) = LoadResource(ToUTF8(path));
        return true;
    };
    api.CloneBitmap = [=](Handle module, Handle h) { return create(module, find(h)); };
    api.CloneBitmapRect = [=](Handle module, Handle h, int32 x0, int32 y0, int32 x1, int32 y1) {
        // The right and bottom edges are exclusive: from (2, 3) to (10, 8) makes 8 by 5 pixels.
        // Reversed edges give a negative size and are refused, and a part outside the source is
        // rejected by At.
        Picture part(x1 - x0, y1 - y0), &whole = find(h);
        for (int32 y = y0; y < y1; ++y)
            for (int32 x = x0; x < x1; ++x)
                part.At(x - x0, y - y0) = whole.At(x, y);
        return create(module, std::move(part));
    };

    api.IsEmptyBitmap = [=](Handle h) { return find(h).pixels.empty(); };
    api.GetBitmapDimensions = [=](Handle h, int32* width, int32* height) {
        *width = find(h).width;
        *height = find(h).height;
        return true;
    };
    api.GetBitmapFormat = [=](Handle h) { return find(h).format; };
    api.SetBitmapFormat = [=](Handle h, int32 format) { find(h).format = format; };
    // Rows lie one after another without padding, so the pointer serves for the full width. It
    // holds only until the pixels are replaced, as LoadBitmap does.
    api.GetBitmapScanLine = [=](Handle h, int32 y) { return &find(h).At(0, y); };
    api.GetBitmapPixel = [=](Handle h, int32 x, int32 y) { return find(h).At(x, y); };
    api.SetBitmapPixel = [=](Handle h, int32 x, int32 y, uint32 value) { find(h).At(x, y) = value; };
    api.FillBitmap = [=](Handle h, int32 x0, int32 y0, int32 x1, int32 y1, uint32 value) {
        Picture& picture = find(h);
        // Unlike the single-pixel calls, a fill is clipped: columns -5 to 10 fill 0 to 9.
        for (int32 y = std::max(y0, 0); y < std::min(y1, picture.height); ++y)
            for (int32 x = std::max(x0, 0); x < std::min(x1, picture.width); ++x)
                picture.At(x, y) = value;
    };
    BindCursors(host);
}

void Bitmaps::BindCursors(Host& host)
{
    auto& api = host.api.Cursor;
    constexpr auto create = CreateValue<Cursor, CursorShape>;

    api.CreateCursor = [](Handle module, int32 code) { return create(module, {.code = code}); };
    api.CreateBitmapCursor = [&host](Handle module, Handle bitmap, int32 x, int32 y) {
        host.Find<Bitmap>(bitmap);
        // Only the hot spot is recorded, and the code stays 0.
        return create(module, {.hotSpot = {x, y}});
    };
    api.CloneCursor = [&host](Handle module, Handle h) { return create(module, host.Find<Cursor>(h)); };
    BindGetter<Cursor>(api.GetCursorHotSpot, &Cursor::hotSpot);
    // The position is only stored in this object, which must therefore outlive the calls.
    host.api.Global.SetCursorPosition = [this](int32 x, int32 y) { pointerPosition = {x, y}; };
    host.api.Global.GetCursorPosition = [this](int32* x, int32* y) {
        *x = pointerPosition[0];
        *y = pointerPosition[1];
    };
}

} // namespace standin
