#include "process/ImageWindow.h"

#include "image/ImageVariant.h"
#include "standin/Windows.h"
#include "support/HostTest.h"
#include "support/Raises.h"
#include "ui/Bitmap.h"

#include <cstring>

namespace ovl {
namespace {

using testing::ElementsAre;

// The members initialise in order: the host window must exist before the wrapper can look it up by
// its id. The image is 4 x 3 pixels, which the coordinates in the tests below rely on.
struct ImageWindows : HostTest {
    standin::Windows& windows = host.Get<standin::Windows>();
    standin::ImageWindow& hostWindow = windows.Create("frame", {4, 3});
    ImageWindow window = ImageWindow::WindowById("frame");
};

TEST_F(ImageWindows, AWindowOutlivesItsWrappersUntilItIsClosed)
{
    // The temporary wrapper is gone at the end of this statement, yet the window stays open and
    // active. The id "frame" is already taken by the fixture, so the new window becomes "frame1".
    ImageWindow(5, 2, 4, 16, false, true, true, "frame").Show();
    ImageWindow created = ImageWindow::ActiveWindow();
    EXPECT_EQ(created.MainView().Id(), "frame1");
    EXPECT_TRUE(created.IsVisible());
    EXPECT_EQ(ImageWindow::AllWindows(true), (Array<ImageWindow>{window, created}));
    {
        const ImageVariant image = created.MainView().Image();
        EXPECT_EQ(std::tuple(image->Width(), image->Height(), image->NumberOfChannels(), image->IsColor(),
                             image.BitsPerSample()),
                  std::tuple(5, 2, 4, true, 16));
        // While this lock is held, Close returns false and the window stays. The inner block ends
        // the lock before the next attempt, which then succeeds.
        const ViewLock lock(created.MainView());
        EXPECT_FALSE(created.Close());
    }
    EXPECT_TRUE(created.Close());
    // The wrapper itself remains usable after the close: it answers with a null view instead of
    // raising, and the id no longer finds a window.
    EXPECT_TRUE(created.MainView().IsNull());
    EXPECT_EQ(ImageWindow::WindowById("frame1"), ImageWindow::Null());

    EXPECT_REFUSED(ImageWindow(5, 2, 1, 12, false, false, true, "odd"), "CreateImageWindow");
}

TEST_F(ImageWindows, OpeningGivesEveryWindowOfTheFileOrNone)
{
    // The host function delivers the windows through the callback before its result is known. For
    // "cut.tif" two windows have already arrived when it returns false, and Open must still raise
    // instead of returning them.
    host.api.ImageWindow.LoadImageWindows = [&](const char16_t* path, const char* id, auto, auto,
                                                abi::EnumerationCallback callback, void* data) {
        callback(windows.Create(id, {1, 1}).Lend(), data);
        callback(windows.Create(id, {1, 1}).Lend(), data);
        return String(path) == "two.tif";
    };
    const Array<ImageWindow> opened = ImageWindow::Open("two.tif", "page", false, true);
    EXPECT_EQ(opened, (Array{ImageWindow::WindowById("page"), ImageWindow::WindowById("page1")}));
    EXPECT_REFUSED(ImageWindow::Open("cut.tif", "", false, true), "LoadImageWindows");
}

TEST_F(ImageWindows, PreviewsShowAPartOfTheImageInItsFormat)
{
    // The sample is set at (2, 1), outside the first place of preview "a" but at the top left
    // corner of its later one. It is read back through the preview after the move.
    hostWindow.Image().SetSample(2, 1, 0, 0.2);
    const View first = window.CreatePreview(0, 0, 2, 1, "a"), second = window.CreatePreview(0, 0, 1, 1, "b");
    // The right edge 5 lies beyond the width of 4, and the refusal comes back as a null view, not
    // as an error.
    EXPECT_TRUE(window.CreatePreview(0, 0, 5, 1, "outside").IsNull());
    EXPECT_EQ(window.Previews(), (Array<View>{first, second}));

    // Moving and renaming keep the identity of the preview: the view taken before the change
    // equals the one found under the new id. The old id then gives the rectangle of -1s.
    window.ModifyPreview("a", 2, 1, 4, 3, "c");
    EXPECT_EQ(window.PreviewById("c"), first);
    EXPECT_EQ(window.PreviewRect("c"), Rect(2, 1, 4, 3));
    EXPECT_EQ(window.PreviewRect("a"), Rect(-1, -1, -1, -1));

    window.SetSampleFormat(8, false);
    int bits = 0;
    bool isFloat = true;
    window.GetSampleFormat(bits, isFloat);
    EXPECT_EQ(std::pair(bits, isFloat), std::pair(8, false));
    // The change to 8-bit integers converts the existing samples: 0.2 * 255 = 51.
    EXPECT_EQ(first.Image().As<UInt8PixelTraits>().PixelData()[0], 51);

    // The current view and the selected preview are separate states. Deleting "b", the current
    // view, makes the main view current, while the selected preview is still the first one.
    window.SelectView(second);
    window.SelectPreview(first);
    EXPECT_EQ(window.CurrentView(), second);
    window.DeletePreview("b");
    EXPECT_EQ(window.CurrentView(), window.MainView());
    EXPECT_EQ(window.SelectedPreview(), first);
    EXPECT_FALSE(window.IsValidView(second));
    window.DeletePreviews();
    EXPECT_EQ(window.NumberOfPreviews(), 0);
}

TEST_F(ImageWindows, Masks)
{
    ImageWindow mask(4, 3, 1, 8, false, false, false, "mask");
    EXPECT_TRUE(window.IsMaskCompatible(mask));
    window.SetMask(mask, true);
    EXPECT_EQ(window.Mask(), mask);
    EXPECT_TRUE(window.IsMaskInverted());
    EXPECT_TRUE(mask.HasMaskReferences());
    // The call on the mask takes it away from the window that uses it, so the window's own mask
    // becomes null.
    mask.RemoveMaskReferences();
    EXPECT_TRUE(window.Mask().IsNull());
    // A negative count must read as no references, so a plain test for nonzero would be wrong
    // here.
    host.api.ImageWindow.GetMaskReferenceCount = [](auto) { return -1; };
    EXPECT_FALSE(mask.HasMaskReferences());
}

TEST_F(ImageWindows, AnUnansweredQueryGivesZerosButLeavesTheCallersVariablesAlone)
{
    // The variables start at 7 or true, so a value that was written can be told from one that was
    // left alone. The sample format and the flags are reset to 0 and false; sizes, resolutions,
    // brush colours and selection flags keep their 7.
    const ImageWindow& none = ImageWindow::Null();
    int bits = 7, width = 7, height = 7, viewWidth = 7, viewHeight = 7;
    bool isFloat = true, flag = true, defaultFlag = true;
    uint32 flags = 7, colorA = 7, colorB = 7;
    double x = 7, y = 7, defaultX = 7, defaultY = 7;
    // These two queries are static and have no null window to fail on, so the host is told to
    // refuse them.
    host.api.ImageWindow.GetDefaultResolution.Refuse();
    host.api.ImageWindow.GetTransparencyBackgroundBrush.Refuse();
    none.GetSampleFormat(bits, isFloat);
    none.GetViewportSize(width, height);
    none.GetResolution(x, y, flag);
    ImageWindow::GetDefaultResolution(defaultX, defaultY, defaultFlag);
    ImageWindow::GetBackgroundBrush(colorA, colorB);
    View::Null().GetSize(viewWidth, viewHeight);
    EXPECT_THAT((std::vector{none.SelectionRect(&flags), none.VisibleViewportRect(), none.ViewportUpdateRect()}),
                testing::Each(Rect()));
    EXPECT_EQ(none.ViewportPosition(), Point());
    EXPECT_THAT(std::tuple(bits, isFloat, flag, defaultFlag, none.TransparencyColor()),
                testing::FieldsAre(0, false, false, false, 0));
    EXPECT_THAT(std::tuple(width, height, viewWidth, viewHeight, flags, colorA, colorB, x, y, defaultX, defaultY),
                testing::FieldsAre(7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7));

    window.SetResolution(300, 150, true);
    window.GetResolution(x, y, flag);
    EXPECT_THAT(std::tuple(x, y, flag), testing::FieldsAre(300, 150, true));
    EXPECT_REFUSED(none.DisplayPixelRatio(), "GetImageWindowDisplayPixelRatio");
}

TEST_F(ImageWindows, ViewportCallsKeepTheirConventions)
{
    // The recorded calls show the exact arguments. The 99 does not reach the host, which gets 0 in
    // its place, and the yes-or-no queries pass null for the outputs they do not need.
    EXPECT_THAT(host.Record([&] {
        window.ViewportBitmap(1, 2, 3, 4, 99);
        window.IsSelection();
        window.HasPendingUpdates();
        window.TransparencyMode();
    }),
                ElementsAre("GetViewportBitmap(<module>, <ImageWindow>, 1, 2, 3, 4, 0)",
                            "GetViewportSelection(<ImageWindow>, null, null, null, null, null)",
                            "GetViewportUpdateRect(<ImageWindow>, null, null, null, null)",
                            "GetImageWindowTransparencyMode(<ImageWindow>, null)"));

    host.api.ImageWindow.ImageScalarToViewport = [](auto, int32* value) { *value *= 2; };
    // The count is in points, not in doubles. Reversing all 2 * 2 doubles turns 1, 2, 3, 4 into 4,
    // 3, 2, 1, which only gives the expected points if the array is passed as adjacent x, y pairs
    // and changed in place.
    host.api.ImageWindow.ViewportToImageArrayD = [](auto, double* points, size_t count) {
        std::reverse(points, points + 2 * count);
    };
    EXPECT_EQ(window.ImageScalarToViewport(7), 14);
    DPoint points[] = {{1, 2}, {3, 4}};
    window.ViewportToImage(points, 2);
    EXPECT_THAT(points, ElementsAre(DPoint(4, 3), DPoint(2, 1)));
}

TEST_F(ImageWindows, KeywordsAreTrimmedAndReadWithinTheirBuffers)
{
    using testing::FieldsAre;
    Array<FITSHeaderKeyword> keywords = {{" OBJECT ", " 'M 31' ", "  "}, {"GAIN", "2", "e/ADU"}};
    hostWindow.keywords = {{"OLD", "", ""}};
    // The new list replaces the old one, so index 0 is now OBJECT. The blanks reach the host as
    // given; trimming happens on reading.
    window.SetKeywords(keywords);
    EXPECT_EQ(hostWindow.keywords.at(0)[1], " 'M 31' ");

    // The second keyword is refused, which leaves an entry of three empty strings and keeps the
    // array's length.
    host.api.ImageWindow.GetImageWindowKeyword.Refuse(2);
    window.GetKeywords(keywords);
    EXPECT_THAT(std::vector(keywords.begin(), keywords.end()),
                ElementsAre(FieldsAre("OBJECT", "'M 31'", ""), FieldsAre("", "", "")));

    // Fills 80 bytes of each buffer and writes no terminator. Reading must stop after 80
    // characters by itself.
    host.api.ImageWindow.GetImageWindowKeyword = [](auto, auto, auto... buffers) {
        (std::memset(buffers, 'x', 80), ...);
    };
    window.GetKeywords(keywords);
    const IsoString full('x', 80);
    EXPECT_THAT(keywords[0], FieldsAre(full, full, full));
}

TEST_F(ImageWindows, AWorkingSpaceIsTheWindowsOwnOrTheGlobalOne)
{
    // The luminance weights are scaled to a sum of 1 on the way to the host: 1, 2, 1 becomes 0.25,
    // 0.5, 0.25.
    const float x[] = {0.64f, 0.21f, 0.15f}, y[] = {0.33f, 0.71f, 0.06f}, Y[] = {1, 2, 1};
    const RGBColorSystem wide(1.8f, false, {x, 3}, {y, 3}, {Y, 3});
    RGBColorSystem read = RGBColorSystem::sRGB();
    window.SetRGBWS(wide);
    EXPECT_THAT(hostWindow.Image().workingSpace,
                testing::FieldsAre(1.8f, 0, testing::ElementsAreArray(x), testing::ElementsAreArray(y),
                                   ElementsAre(0.25f, 0.5f, 0.25f)));
    EXPECT_FALSE(window.UsingGlobalRGBWS());
    window.GetRGBWS(read);
    EXPECT_EQ(read.Parameters().rgbToXYZ, wide.Parameters().rgbToXYZ);

    // A failed read raises and leaves the caller's space as it was, still with gamma 1.8.
    EXPECT_THROW(ImageWindow::Null().GetRGBWS(read), Error);
    EXPECT_EQ(read.Gamma(), 1.8f);

    window.UseGlobalRGBWS();
    window.GetRGBWS(read);
    EXPECT_TRUE(read.IsSRGB());
    // The window follows the global space at this point, so changing the global one changes what
    // the window uses.
    ImageWindow::SetGlobalRGBWS(wide);
    EXPECT_EQ(hostWindow.Image().workingSpace.gamma, 1.8f);
    ImageWindow::GetGlobalRGBWS(read);
    EXPECT_FALSE(read.IsSRGB());
}

TEST_F(ImageWindows, FileInfoPutsTheFixedFlagAmongTheHosts)
{
    // The low four bits, 0110, stay in place and the fixed flag enters at bit 4. The upper four,
    // 1001, move up to bits 5 to 8, and the two low bits of the second byte, 10, land in bits 9
    // and 10. The other six bits of that byte are dropped.
    host.api.ImageWindow.GetImageWindowFileInfo = [](auto, abi::FileInfoRecord* record) {
        *record = {16, 0b1001'0110, 0b1111'1110, {}, 2, 3, 4, 5, 6, 7, 8};
    };
    const ImageFileInfo info = window.FileInfo();
    EXPECT_EQ(info.flags, 0b10'1001'1'0110u);
    EXPECT_EQ(std::tie(info.valueA, info.constantZero, info.constantOne, info.valueB, info.valueC, info.valueD,
                       info.valueE, info.valueF, info.valueG, info.valueK),
              std::tuple(16, 0, 1, 2, 3, 4, 5, 6, 7, 8));
}

TEST_F(ImageWindows, PathsAndSwapDirectories)
{
    EXPECT_EQ(window.FilePath(), "");
    hostWindow.filePath = u"/images/\u00E4.tif";
    EXPECT_EQ(ImageWindow::WindowByFilePath(window.FilePath()), window);

    const Array<String> directories = {"/a", "/bb"};
    EXPECT_TRUE(ImageWindow::SetSwapDirectories(directories));
    // A list with an empty path is refused and the earlier directories stay in force.
    EXPECT_FALSE(ImageWindow::SetSwapDirectories({""}));
    EXPECT_EQ(ImageWindow::SwapDirectories(), directories);
    // Two directories took five calls, which fits two calls for each and one that finds the end. A
    // refusal of the fourth call, in the middle of the second directory, raises instead of
    // returning a shortened list.
    EXPECT_EQ(host.api.ImageWindow.GetSwapDirectory.Calls(), 5);
    host.api.ImageWindow.GetSwapDirectory.Refuse(4);
    EXPECT_REFUSED(ImageWindow::SwapDirectories(), "GetSwapDirectory");
}

} // namespace
} // namespace ovl
