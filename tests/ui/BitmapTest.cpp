#include "ui/Bitmap.h"

#include "UITest.h"
#include "ui/Cursor.h"

namespace ovl {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using BitmapTest = UITest;

const char* const icon = ":/process-interface/expand-vert.png";

Point SizeOf(const Bitmap& bitmap)
{
    // Starting from -1 tells dimensions that were written from those left untouched.
    Point size(-1, -1);
    bitmap.GetDimensions(size.x, size.y);
    return size;
}

TEST_F(BitmapTest, IsMadeFromSizesImagesAndFiles)
{
    // Format 0 needs no second call, while any other value is set after creation, as 5 shows.
    EXPECT_THAT(host.Record([] { Bitmap(3, 2, 0), Bitmap(3, 2, 5); }),
                ElementsAre("CreateBitmap(<module>, 3, 2, null)", "CreateBitmap(<module>, 3, 2, null)",
                            "SetBitmapFormat(<Bitmap>, 5)"));

    // The header means 3 columns, 2 rows, 2 colours and 2 characters per pixel. Right and bottom
    // of the rectangle are exclusive, so the part holds columns 1 and 2 of the last row: one
    // transparent pixel and one opaque.
    const char* const xpm[] = {"3 2 2 2", "aa c #102030", ".. c None", "aa....", "....aa"};
    const Bitmap drawn(xpm), part(drawn, Rect(1, 1, 3, 2));
    EXPECT_EQ(SizeOf(part), Point(2, 1));
    EXPECT_THAT(std::vector(part.ScanLine(0), part.ScanLine(0) + 2), ElementsAre(0, 0xFF102030));

    EXPECT_EQ(SizeOf(Bitmap(String(icon))), Point(16, 16));
    EXPECT_EQ(SizeOf(Bitmap(IsoString(icon))), Point(16, 16));
    EXPECT_REFUSED(Bitmap("missing.png"), "CreateBitmapFromFile8");
    EXPECT_REFUSED(Bitmap(String()), "CreateBitmapFromFile");
}

TEST_F(BitmapTest, ANullBitmapIsEmptyWithoutAskingTheHost)
{
    const auto calls = host.Record([] {
        EXPECT_TRUE(Bitmap::Null().IsEmpty());
        EXPECT_EQ(SizeOf(Bitmap::Null()), Point());
    });
    EXPECT_THAT(calls, IsEmpty());
    EXPECT_TRUE(Bitmap().IsEmpty());
    EXPECT_FALSE(Bitmap(1, 1).IsEmpty());
}

TEST_F(BitmapTest, ARefusedSizeRaisesAndLeavesTheCallersValues)
{
    Point size(-1, -1);
    host.api.Bitmap.GetBitmapDimensions.Refuse();
    EXPECT_REFUSED(Bitmap(3, 2).GetDimensions(size.x, size.y), "GetBitmapDimensions");
    EXPECT_EQ(size, Point(-1, -1));
}

TEST_F(BitmapTest, EveryWriterDetachesACopyExactlyOnce)
{
    // Static storage lets the lambdas below use these without a capture, which they need to
    // convert to function pointers.
    static constexpr Rect area(1, 2, 3, 4);
    static constexpr Point place(5, 6);
    const std::pair<void (*)(Bitmap&), const char*> writers[] = {
        {[](Bitmap& b) { b.ScanLine(1); }, "GetBitmapScanLine(<Bitmap>, 1)"},
        {[](Bitmap& b) { b.SetPixel(1, 2, 7); }, "SetBitmapPixel(<Bitmap>, 1, 2, 7)"},
        {[](Bitmap& b) { b.Fill(area, 7); }, "FillBitmap(<Bitmap>, 1, 2, 3, 4, 7)"},
        {[](Bitmap& b) { b.XorRect(area, 7); }, "XorBitmapRect(<Bitmap>, 1, 2, 3, 4, 7)"},
        {[](Bitmap& b) { b.SetAlpha(area, 7); }, "SetBitmapAlpha(<Bitmap>, 1, 2, 3, 4, 7)"},
        {[](Bitmap& b) { b.ReplaceColor(area, 7, 8); }, "ReplaceBitmapColor(<Bitmap>, 1, 2, 3, 4, 7, 8)"},
        {[](Bitmap& b) { b.Copy(place, b, area); }, "CopyBitmap(<Bitmap>, 5, 6, <Bitmap>, 1, 2, 3, 4)"},
    };
    const Bitmap original(4, 4);
    for (const auto& [write, call] : writers) {
        Bitmap copy = original;
        // The first write clones the shared picture. By the second the copy has its own, so no
        // further clone may appear.
        EXPECT_THAT(host.Record([&, write = write] { write(copy), write(copy); }),
                    ElementsAre("CloneBitmap(<module>, <Bitmap>)", call, call));
        EXPECT_EQ(original.Pixel(1, 2), 0u) << call;
    }
}

TEST_F(BitmapTest, ARefusedCloneRaisesAndKeepsThePicture)
{
    const Bitmap original(1, 1);
    Bitmap copy = original;
    host.api.Bitmap.CloneBitmap.Refuse();
    EXPECT_REFUSED(copy.SetPixel(0, 0, 7), "CloneBitmap");
    EXPECT_EQ(copy.Handle(), original.Handle());
    EXPECT_EQ(original.Pixel(0, 0), 0u);
}

TEST_F(BitmapTest, OnlyLoadingAFileLeavesTheCopiesAlone)
{
    const Bitmap original(2, 2);
    Bitmap copy = original;
    // The format change goes to the shared picture, so the original reports 3 as well.
    copy.SetPixelFormat(3);
    copy.Load("data", 4, "PNG");
    // This refusal hits one call only. The first load fails and keeps the shared handle, and the
    // next one succeeds with a handle of its own.
    host.api.Bitmap.CreateEmptyBitmap.Refuse();
    EXPECT_FALSE(copy.Load(icon));
    EXPECT_EQ(copy.Handle(), original.Handle());
    EXPECT_EQ(original.PixelFormat(), 3);

    EXPECT_TRUE(copy.Load(icon));
    EXPECT_EQ(copy.RefCount(), 1u);
    EXPECT_EQ(SizeOf(copy), Point(16, 16));
    EXPECT_EQ(SizeOf(original), Point(2, 2));
    EXPECT_FALSE(copy.Load("missing.png"));
}

TEST_F(BitmapTest, ScalesToRoundedSizesAndGivesNullWhenRefused)
{
    std::vector<Point> asked;
    host.api.Bitmap.ScaledBitmap = [&](void*, int width, int height, abi::Bool) {
        asked.emplace_back(width, height);
        return nullptr;
    };
    const Bitmap bitmap(5, 3);
    // Ties round to even: 5 * 1.5 = 7.5 gives 8, but 3 * 1.5 = 4.5 gives 4. A width of 5e10 is
    // limited to INT_MAX, and scaling to one side keeps the other.
    EXPECT_TRUE(bitmap.Scaled(1.5, false).IsNull());
    bitmap.Scaled(1e10, 2, false);
    bitmap.ScaledToWidth(20, false);
    bitmap.ScaledToHeight(20, false);
    EXPECT_THAT(asked, ElementsAre(Point(8, 4), Point(INT_MAX, 6), Point(20, 3), Point(5, 20)));

    host.api.Bitmap.GetBitmapDimensions.Refuse();
    EXPECT_REFUSED(bitmap.Scaled(2, false), "GetBitmapDimensions");
}

TEST_F(BitmapTest, SeveralThreadsWriteTheRowsOfOneBitmap)
{
    Bitmap bitmap(8, 64);
    {
        // Each thread writes every fourth row, so no two share one. The bitmap has no copies, so
        // ScanLine need not clone it meanwhile. The end of this block joins the threads before the
        // pixels are read.
        std::vector<std::jthread> threads;
        for (int first = 0; first < 4; ++first)
            threads.emplace_back([&, first] {
                for (int y = first; y < 64; y += 4)
                    std::fill_n(bitmap.ScanLine(y), 8, y);
            });
    }
    for (int y = 0; y < 64; ++y)
        EXPECT_EQ(bitmap.Pixel(7, y), unsigned(y));
}

TEST_F(BitmapTest, MakesACursorThatAControlKeeps)
{
    EXPECT_TRUE(window.Cursor().IsNull());
    // The cursor and its bitmap are temporaries, so the next line reads what the window kept.
    window.SetCursor(Cursor(Bitmap(8, 8), Point(3, 5)));
    EXPECT_EQ(window.Cursor().HotSpot(), Point(3, 5));
    EXPECT_EQ(Cursor::Null().HotSpot(), Point());
    EXPECT_REFUSED(Cursor(Bitmap::Null(), 0, 0), "CreateBitmapCursor");

    Cursor::SetPosition(7, 9);
    EXPECT_EQ(Cursor::Position(), Point(7, 9));
}

} // namespace
} // namespace ovl
