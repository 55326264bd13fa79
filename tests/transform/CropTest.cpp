/*
 * Checks how Crop turns margins in several units into whole pixels, where it moves the samples and
 * what it fills in, and that refused or aborted crops leave the image alone. Margins come in the
 * order left, top, right, bottom. Apply and GetNewSizes are run side by side because they may
 * differ by a pixel.
 */
#include "transform/Crop.h"
#include "Support.h"

namespace ovl {
namespace {

using Cropping = HostTest;

TEST_F(Cropping, TurnsMarginsIntoPixels)
{
    using namespace CropMode;
    // Apply rounds each margin by itself, halves to even, while GetNewSizes rounds the resulting
    // side. Two margins of -2.5 on a width of 10 thus give 10 - 2 - 2 = 6 against a predicted 5.
    // Unknown modes count as pixels.
    const struct {
        Crop crop;
        Point applied, predicted;
        double resolution = 72;
        bool metric = false;
    } cases[] = {
        {{}, {10, 4}, {10, 4}},
        {{2.5, 3.5, 0, -1, Pixels}, {12, 7}, {12, 6}},
        {{-0.25, 0, -0.25, 0.5, Relative}, {6, 6}, {5, 6}},
        {{0.5, 0, 0, 0, value_type(7)}, {15, 4}, {15, 4}},
        {{0.5, 0, 0, 0, value_type(-1)}, {15, 4}, {15, 4}},
        {{1, 1, 0, 0, Centimeters}, {38, 61}, {38, 61}},
        {{1, 1, 0, 0, Centimeters}, {20, 24}, {20, 24}, 10, true},
        {{0, 0, 1, 1, Inches}, {82, 148}, {82, 148}, 28.35, true},
        {{0, 0, 1, 1, Inches}, {40, 64}, {40, 64}, 30},
        {{0, 0, 1, 0, Inches}, {74, 4}, {73, 4}, 25, true}, // 63.5, or a little less in single precision
        {{-5, 0, -5, 0, Pixels}, {0, 0}, {0, 4}},
        {{0, -2e9, 0, -2e9, Pixels}, {0, 0}, {10, 0}},
    };
    for (auto [crop, applied, predicted, resolution, metric] : cases) {
        SCOPED_TRACE(testing::Message() << applied.x << " x " << applied.y);
        // Doubling the vertical resolution exposes swapped axes: at 72 per inch, one centimeter is
        // 28 columns but 57 rows.
        crop.SetResolution(resolution, 2 * resolution, metric);
        DComplexImage image = NumberedImage<DComplexPixelTraits>(10, 4);
        crop.Apply(image);
        EXPECT_EQ(Point(image.Width(), image.Height()), applied);
        Point size(10, 4);
        crop.GetNewSizes(size.x, size.y);
        EXPECT_EQ(size, predicted);
    }
}

TEST_F(Cropping, MovesPixelsAndFillsEachSide)
{
    Crop crop(1, -1, -2, 2, CropMode::Pixels);
    // This vector has one component, 0.5, stored as 128. Channel 1 has no fill value and gets 0.
    crop.SetFillValues(DVector(0.5, 1));
    UInt8Image image = NumberedImage<UInt8PixelTraits>(5, 4, 2);
    crop.Apply(image);
    EXPECT_EQ(ShapeOf(image), (Shape{4, 5, 2, ColorSpace::Gray}));
    EXPECT_TRUE(HasSamples(image, [](int x, int y, int c) {
        return x < 1 || y > 2 ? (c == 0 ? 128 : 0) : 100 * c + 10 * (y + 1) + x - 1;
    }));
}

TEST_F(Cropping, BadMarginsAndAbortsLeaveThePixels)
{
    ProgressLog log;
    UInt16Image image = NumberedImage<UInt16PixelTraits>(10, 4);
    // 2e9 fits into an int, but the two margins together do not.
    for (const double margin : {double(NAN), -HUGE_VAL, 1e10, 2e9}) {
        const Crop crop(margin, 0, margin, 0, CropMode::Pixels);
        EXPECT_THROW(crop.Apply(image), Error) << margin;
        int width = 10, height = 4;
        EXPECT_THROW(crop.GetNewSizes(width, height), Error) << margin;
    }
    log.abortAtStart = true;
    image.Status().SetCallback(&log);
    EXPECT_THROW(Crop(1, 1, 1, 1, CropMode::Pixels).Apply(image), ProcessAborted);
    EXPECT_EQ(Samples(image), Samples(NumberedImage<UInt16PixelTraits>(10, 4)));
}

} // namespace
} // namespace ovl
