/*
 * Tests the life of an image's pixels: how they are allocated, shared between copies, detached on
 * change, cropped, filled and handed over as raw tables. Copies share one block of pixels and
 * working space until one of them changes, and the change must leave the others as they were. The
 * selection belongs to the single image and supplies the region when a call names none. Expected
 * values rely on NumberedImage, where a sample is 100 times its channel plus 10 times y plus x, so
 * a misplaced pixel shows where it came from.
 */
#include "foundation/Exception.h"
#include "support/HostTest.h"
#include "support/Images.h"

#include <climits>
#include <optional>
#include <thread>

namespace ovl {
namespace {

using testing::Each;
using testing::ElementsAre;
using GenericImageTest = HostTest;

// The shape of an image without pixels; operations that leave nothing, such as a crop to no width,
// must end up here and not at a zero-sized RGB image.
constexpr Shape empty = {0, 0, 0, ColorSpace::Gray};

// The const parameter selects the const accessor, so looking up an address is not itself a change
// to the image.
const float* Address(const Image& image, int channel = 0)
{
    return image.PixelData(channel);
}

TEST_F(GenericImageTest, RegionsResolveAgainstTheSelection)
{
    struct Region {
        Rect rect;
        int first, last;
        bool operator==(const Region&) const = default;
    };
    // The selection set below resolves to {1, 2, 5, 8} and channels 1 to 2. An empty rectangle or
    // a channel of -1 falls back on it, reversed corners are put in order, and the result is
    // clipped to the 10 by 8 image. A rectangle that only touches an edge, or a channel index of 3
    // out of three channels, resolves to nothing.
    const std::pair<Region, std::optional<Region>> cases[] = {
        {{{2, 2, 2, 9}, -1, -1}, {{{1, 2, 5, 8}, 1, 2}}},
        {{{9, 7, -3, 2}, 2, 0}, {{{0, 2, 9, 7}, 0, 2}}},
        {{{INT_MIN, INT_MIN, INT_MAX, INT_MAX}, 0, -1}, {{{0, 0, 10, 8}, 0, 2}}},
        {{{10, 0, 20, 5}, 0, 0}, {}},
        {{{-5, -5, 4, 0}, 0, 0}, {}},
        {{{}, 3, 0}, {}},
        {{{}, 0, 3}, {}},
    };
    const Image image(10, 8, 3);
    image.SelectRectangle({5, 20, 1, 2});
    image.SelectChannelRange(7, 1);
    for (auto [region, expected] : cases) {
        const bool resolved = image.ParseSelection(region.rect, region.first, region.last);
        EXPECT_EQ(resolved ? std::optional(region) : std::nullopt, expected);
    }

    Region region{{-1, -1, 1, 1}, -1, -1};
    EXPECT_FALSE(Image().ParseSelection(region.rect, region.first, region.last));
    // A selection wholly outside the image is accepted when set, but then nothing resolves against
    // it.
    image.SelectRectangle({20, 0, 30, 5});
    EXPECT_FALSE(image.ParseSelection(region.rect = {}, region.first = 0, region.last = 0));
}

TEST_F(GenericImageTest, AllocationKeepsTheChannelsWhileTheAreaStays)
{
    Image image = NumberedImage(4, 3, 3);
    const float *first = Address(image), *third = Address(image, 2);
    // Six by two is again 12 pixels, the area of 4 by 3, so the channel blocks can stay and only
    // the geometry and colour space change.
    image.AllocateData(Rect(10, 20, 4, 18), 3, ColorSpace::HSV);
    EXPECT_EQ(ShapeOf(image), (Shape{6, 2, 3, ColorSpace::HSV}));
    EXPECT_EQ(image.SelectedRectangle(), Rect(6, 2));
    image.AllocateData(2, 6, 4).Fill(1, {}, 3, 3);
    EXPECT_EQ(Address(image, 2), third);
    // The samples keep their order in memory, so the last one, formerly at (3, 2), is now at (1,
    // 5).
    EXPECT_EQ(image.Pixel(1, 5, 2), 223);
    EXPECT_EQ(Address(image.AllocateData(12, 1, 1)), first);
    // One pixel more than the old 12 forces a new block, even for a single channel.
    EXPECT_NE(Address(image.AllocateData(13, 1, 1)), first);
    EXPECT_EQ(ShapeOf(image.AllocateData(0, 5, 2, ColorSpace::RGB)), empty);
}

// A unique image keeps its pixels unless the change frees them first; one that shares them lets go of them before the
// change can fail. Neither resets its selection.
TEST_F(GenericImageTest, ARefusedChangeLeavesTheOtherCopiesAndTheSelection)
{
    struct Case {
        std::function<void(DComplexImage&)> change;
        // Whether the pixels survive the refusal when the image is their only user, and when it
        // shares them with another copy.
        bool keepsUnique, keepsShared;
    };
    // The first change asks for RGB with two channels. The second needs 2^60 pixels of 16 bytes, a
    // size that wraps to 0 in 64 bits. The next two have widths that don't fit an int, which is
    // noticed before the pixels are let go, so even a shared image keeps them.
    const Case cases[] = {
        {[](auto& image) { EXPECT_THROW(image.AllocateData(4, 4, 2, ColorSpace::RGB), Error); }, true, false},
        {[](auto& image) { EXPECT_THROW(image.AllocateData(1 << 30, 1 << 30), std::bad_alloc); }, true, false}, // 2^64
        {[](auto& image) { EXPECT_THROW(image.AllocateData(Rect(INT_MIN, 0, INT_MAX, 1)), Error); }, true, true},
        {[](auto& image) { EXPECT_THROW(image.CropBy(INT_MAX, 0, INT_MAX, 0), Error); }, true, true},
        {[](auto& image) { EXPECT_THROW(image.ImportData(image.NewChannels(1, 1, 2), 1, 1, ColorSpace::RGB), Error); },
         false, false},
    };
    for (const Case& refused : cases)
        for (const bool isUnique : {true, false}) {
            SCOPED_TRACE(testing::Message() << &refused - cases << (isUnique ? " unique" : " shared"));
            const auto& [change, keepsUnique, keepsShared] = refused;
            DComplexImage image = NumberedImage<DComplexPixelTraits>(2, 1);
            image.SetRGBWorkingSpace(SpaceWithGamma(1.8f));
            const DComplexImage other = isUnique ? DComplexImage() : image;
            change(image);
            if (isUnique ? keepsUnique : keepsShared) {
                EXPECT_THAT(Samples(image), ElementsAre(dcomplex(0), dcomplex(1)));
                EXPECT_EQ(image.IsUnique(), isUnique);
            } else {
                EXPECT_EQ(ShapeOf(image), empty);
                // An image that was alone still has its own working space after losing its pixels.
                // One that let go of a shared block starts over with the default of 2.2.
                EXPECT_EQ(image.RGBWorkingSpace().Gamma(), isUnique ? 1.8f : 2.2f);
                EXPECT_TRUE(other.IsUnique());
            }
            // The selection still spans the old two pixels, even where the image is now empty.
            EXPECT_EQ(image.SelectedRectangle(), Rect(2, 1));
            if (!isUnique) {
                EXPECT_THAT(Samples(other), ElementsAre(dcomplex(0), dcomplex(1)));
            }
        }
}

TEST_F(GenericImageTest, ACopySharesPixelsUntilItChanges)
{
    // Each change comes with the gamma the changed copy must have afterwards. Writing, cropping
    // and assigning a region keep the working space, whereas importing, allocating or freeing
    // pixels on a shared image starts from the default.
    const std::pair<std::function<void(Image&)>, float> changesAndGammas[] = {
        {[](Image& image) { image.Pixel(0, 0) = 9; }, 1.8f},
        {[](Image& image) { image.Fill(9); }, 1.8f},
        {[](Image& image) { image.CropBy(1, 0, -1, 0); }, 1.8f},
        {[](Image& image) { image.CropBy(5, 0, -5, 0); }, 1.8f},
        {[](Image& image) {
             // Source and target are the same image here, so the region has to be read before the
             // shared pixels are let go.
             image.Assign(image, {1, 1});
         },
         1.8f},
        {[](Image& image) { image.ImportData(image.NewChannels(1, 1, 1), 1, 1, ColorSpace::Gray); }, 2.2f},
        {[](Image& image) { image.SetRGBWorkingSpace(SpaceWithGamma(1)); }, 1},
        {[](Image& image) { image.AllocateData(2, 2); }, 2.2f},
        {[](Image& image) { image.FreeData(); }, 2.2f},
    };
    Image original = NumberedImage(2, 2);
    original.SetRGBWorkingSpace(SpaceWithGamma(1.8f));
    for (const auto& [change, gamma] : changesAndGammas) {
        Image copy = original;
        EXPECT_EQ(Address(copy), Address(original));
        change(copy);
        // The copy has left the shared block altogether, so the original is alone again and the
        // next round starts from the same state.
        EXPECT_TRUE(original.IsUnique());
        EXPECT_THAT(Samples(original), ElementsAre(0, 1, 10, 11));
        EXPECT_EQ(original.RGBWorkingSpace().Gamma(), 1.8f);
        EXPECT_EQ(copy.RGBWorkingSpace().Gamma(), gamma);
    }
}

TEST_F(GenericImageTest, ADetachedCopyWithoutPixelsHasTheDefaultWorkingSpace)
{
    Image original;
    original.SetRGBWorkingSpace(SpaceWithGamma(1.8f));
    Image copy = original;
    // Even without pixels the two images share a block, since it also holds the working space.
    ASSERT_FALSE(copy.IsUnique());
    copy.SetUnique();
    EXPECT_TRUE(original.IsUnique());
    EXPECT_EQ(copy.RGBWorkingSpace().Gamma(), 2.2f);
    EXPECT_EQ(original.RGBWorkingSpace().Gamma(), 1.8f);
}

TEST_F(GenericImageTest, ADetachedArraySharesWholeImagesAndCutsSelectedOnes)
{
    Array<Image> images(3);
    images[0] = images[1] = NumberedImage(2, 2);
    // Selects the right column of this image only; images[0] uses the same pixels but stays
    // unselected.
    images[1].SelectRectangle(Rect(1, 0, 2, 2));

    Array<Image> copy = images;
    // Detaching the array copies its images. A whole image can go on sharing its pixels, but one
    // with a selection is cut to it, which leaves samples 1 and 11.
    copy.SetUnique();

    EXPECT_EQ(std::as_const(copy)[0].PixelData(), std::as_const(images)[0].PixelData());
    EXPECT_THAT(Samples(copy[1]), ElementsAre(1, 11));
    EXPECT_THAT(Samples(images[1]), ElementsAre(0, 1, 10, 11));
    EXPECT_TRUE(copy[2].IsEmpty());
}

TEST_F(GenericImageTest, CopiesDetachInThreadsOfTheirOwn)
{
    Array<Image> images(4);
    images[0] = NumberedImage(64, 64);
    for (Image& image : images)
        image = images[0];
    std::vector<std::jthread> threads;
    // The reference to the element is taken here, before the thread starts, so the thread touches
    // only its own image. All four images share one block at first, and each write has to detach
    // from it while the others do the same.
    for (int i = 0; i < 4; ++i)
        threads.emplace_back([&image = images[i], i] { image.Pixel(1, 1) += i; });
    // Destroying a jthread joins it, so the writes are finished before the samples are read below.
    threads.clear();
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(images[i].Pixel(1, 1), 11 + i);
}

TEST_F(GenericImageTest, AssignmentTakesARegionAndItsColour)
{
    Image source = NumberedImage(4, 3, 4), same;
    source.SetRGBWorkingSpace(SpaceWithGamma(1.8f));
    DImage converted;
    // Runs once with a target of the source's type and once with a DImage, because assignment has
    // to behave alike whether or not samples are converted.
    const auto check = [&](auto& target) {
        EXPECT_EQ(ShapeOf(target.Assign(source, {3, 1, 1, 9})), (Shape{2, 2, 4, ColorSpace::RGB}));
        EXPECT_THAT(Samples(target, 3), ElementsAre(311, 312, 321, 322));
        EXPECT_EQ(target.RGBWorkingSpace().Gamma(), 1.8f);
        // Channels 3 to 1 are put in order as 1 to 3. Although there are three of them, they don't
        // start at channel 0, so the result is gray.
        EXPECT_EQ(ShapeOf(target.Assign(source, {0, 2, 4, 3}, 3, 1)), (Shape{4, 1, 3, ColorSpace::Gray}));
        EXPECT_THAT(Samples(target), ElementsAre(120, 121, 122, 123));
        EXPECT_EQ(ShapeOf(target.Assign(source, {}, 0, 1)), (Shape{4, 3, 2, ColorSpace::Gray}));
        EXPECT_EQ(ShapeOf(target.Assign(source, {4, 0, 5, 1})), empty);
    };
    check(same);
    check(converted);

    source.SelectRectangle({1, 1, 3, 2});
    source.SelectChannelRange(2, 2);
    EXPECT_THAT(Samples(Image(source)), ElementsAre(211, 212));
    // Assigning an image to itself is no empty operation when it has a selection: it cuts the
    // image down, and the selection then covers the new bounds.
    EXPECT_THAT(Samples(source.Assign(source)), ElementsAre(211, 212));
    EXPECT_EQ(source.SelectedRectangle(), Rect(2, 1));
}

TEST_F(GenericImageTest, CroppingMovesThePixelsAndFillsTheRest)
{
    // Each side can lose more than the whole image, lose a part, stay or grow. The index i is read
    // as four base-6 digits, one for each side, which gives 1296 combinations.
    const int margins[] = {-7, -3, -1, 0, 2, 6};
    // Fill values are normalized: 0.2 becomes 51 and 1.5 saturates to 255. The third channel has
    // no value and is filled with 0.
    const double fills[] = {0.2, 1.5};
    const UInt8Image source = NumberedImage<UInt8PixelTraits>(4, 3, 3);
    for (int i = 0; i < 6 * 6 * 6 * 6; ++i) {
        const int left = margins[i % 6], top = margins[i / 6 % 6], right = margins[i / 36 % 6],
                  bottom = margins[i / 216];
        const int width = left + 4 + right, height = top + 3 + bottom;
        UInt8Image image = source;
        image.CropBy(left, top, right, bottom, DVector(fills, 2));
        ASSERT_EQ(ShapeOf(image), width > 0 && height > 0 ? (Shape{width, height, 3, ColorSpace::RGB}) : empty);
        for (int c = 0; c < image.NumberOfChannels(); ++c) {
            std::vector<uint8> expected;
            // The loops run in source coordinates, so x and y outside 4 by 3 mark the pixels that
            // must hold the fill value.
            for (int y = -top; y < 3 + bottom; ++y)
                for (int x = -left; x < 4 + right; ++x)
                    expected.push_back(x >= 0 && x < 4 && y >= 0 && y < 3 ? 100 * c + 10 * y + x
                                                                          : std::array{51, 255, 0}[c]);
            ASSERT_EQ(Samples(image, c), expected) << left << ' ' << top << ' ' << right << ' ' << bottom;
        }
    }
    EXPECT_EQ(ShapeOf(Image().CropBy(1, 1, 1, 1)), empty);
    // The width is 2 + INT_MIN + INT_MAX, which is 1, but adding the right margin first would
    // overflow an int. No source pixel remains, so the sample is 0.
    EXPECT_THAT(Samples(NumberedImage(2, 1).CropBy(INT_MIN, 0, INT_MAX, 0)), ElementsAre(0));
}

TEST_F(GenericImageTest, CroppingReportsProgressAndKeepsTheSelectedChannels)
{
    Image image = NumberedImage(10, 10, 3);
    image.SelectChannelRange(1, 1);
    image.SelectPoint({3, 3});
    image.CropBy(10, 0, -3, 2);
    EXPECT_EQ(image.Status().Info(), "Crop margins: +10, +0, -3, +2");
    EXPECT_EQ(image.Status().Count(), 3 * 17 * 12);
    EXPECT_EQ(image.SelectedRectangle(), Rect(17, 12));
    EXPECT_EQ(image.SelectedPoint(), Point());
    EXPECT_EQ(image.NumberOfSelectedChannels(), 1);

    // All 17 columns are removed and 5 new ones added. With no source pixel left the crop becomes
    // a plain fill, which also resets the channel selection.
    image.CropBy(-17, 0, 5, 0);
    EXPECT_EQ(image.Status().Info(), "Filling image");
    EXPECT_EQ(image.NumberOfSelectedChannels(), 3);
}

TEST_F(GenericImageTest, FillingCountsItsValuesFromTheFirstChannel)
{
    UInt16Image image(3, 2, 3);
    // The integer 7 is stored as it is, while the vector's 0.5 is scaled to 32768. The vector's
    // first value belongs to channel 1, the first one filled, and channel 2 gets 0 because no
    // value is left for it.
    image.Fill(7).Fill(DVector(0.5, 1), {1, 0, 3, 1}, 1, 2);
    EXPECT_THAT(Samples(image, 0), Each(7));
    EXPECT_THAT(Samples(image, 1), ElementsAre(7, 32768, 32768, 7, 7, 7));
    EXPECT_THAT(Samples(image, 2), ElementsAre(7, 0, 0, 7, 7, 7));
    EXPECT_EQ(image.Status().Total(), 4);
    EXPECT_TRUE(image.Status().IsCompleted());
}

TEST_F(GenericImageTest, ATableHasOneOwnerAtATime)
{
    Image image = NumberedImage(2, 2);
    // The caller owns the table from here until ImportData gives it back, this time as one channel
    // of 4 by 1.
    float** table = image.ReleaseData();
    EXPECT_EQ(ShapeOf(image), empty);
    image.ImportData(table, 4, 1, 1, ColorSpace::Gray);

    const Image copy = image;
    // Pixels that another copy still uses cannot be handed out, as both would then own them.
    EXPECT_THROW(image.TakeChannels(), Error);
    // This table is already the image's own, so the call does nothing: the block stays shared and
    // the new geometry is ignored.
    image.ImportData(table, 9, 9, 9, ColorSpace::RGB);
    EXPECT_FALSE(image.IsUnique());
    EXPECT_EQ(ShapeOf(image), (Shape{4, 1, 1, ColorSpace::Gray}));

    EXPECT_EQ(ShapeOf(image.ImportData(nullptr, 1, 1, 1, ColorSpace::Gray)), empty);
    EXPECT_THAT(Samples(copy), ElementsAre(0, 1, 10, 11));
}

} // namespace
} // namespace ovl
