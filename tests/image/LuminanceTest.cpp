/*
 * Tests the luminance computed from images of each real pixel type and colour space. Results are
 * compared with an independent formula, and must not depend on the number of threads or the
 * region. Images with unusual channel counts or colour spaces are built through the host. The
 * source's selection, working space and progress monitor all take part in the computation, while
 * the result is written to a separate DImage.
 */
#include "foundation/Exception.h"
#include "support/HostTest.h"
#include "support/Images.h"
#include "support/ProgressLog.h"

#include <random>

namespace ovl {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::Pair;

/// Straight from the sRGB standard and the D50 primaries.
double ReferenceLuminance(double R, double G, double B)
{
    const auto linear = [](double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    // The three weights add up to 1, so equal components give just their linearized value.
    return 0.222491 * linear(R) + 0.716888 * linear(G) + 0.060621 * linear(B);
}

template <typename P>
using LuminanceOfType = HostTest;
TYPED_TEST_SUITE(LuminanceOfType, RealPixelTypes);

TYPED_TEST(LuminanceOfType, FollowsTheStandardWhateverTheThreadsAndTheSize)
{
    std::mt19937 random(1);
    const auto image = RandomImage<TypeParam>(random, 200, 131, 3);
    // Brings samples of any type to the range the reference formula expects.
    const auto value = [&](int x, int y, int c) { return double(image.Pixel(x, y, c)) / TypeParam::maxSample; };

    DImage whole, single, part;
    image.GetLuminance(whole);
    ASSERT_EQ(ShapeOf(whole), (Shape{200, 131, 1, ColorSpace::Gray}));
    for (int y = 0; y < 131; ++y)
        for (int x = 0; x < 200; ++x)
            ASSERT_NEAR(whole.Pixel(x, y), ReferenceLuminance(value(x, y, 0), value(x, y, 1), value(x, y, 2)), 1e-7);

    image.GetLuminance(single, {}, 1);
    // Not merely close but identical, so splitting the rows between threads must not change the
    // arithmetic.
    EXPECT_EQ(Samples(single), Samples(whole));
    // The corners are reversed and reach past the image; ordered and clipped, they give the last 7
    // columns and 4 rows, the same piece the crop below leaves.
    image.GetLuminance(part, {999, 999, 193, 127});
    whole.CropBy(-193, -127, 0, 0);
    EXPECT_EQ(Samples(part), Samples(whole));
}

using LuminanceTest = HostTest;

TEST_F(LuminanceTest, ReadsEachColourSpaceInItsOwnWay)
{
    const double gray = ReferenceLuminance(0.5, 0.5, 0.5);
    const struct {
        // An int, so that a value that names no colour space, such as 7, can be tried as well.
        int space;
        std::vector<double> samples;
        // In CIELab a first channel of 0.5 means L = 50, and ((50 + 16) / 116)^3 is 0.184187. An L
        // of 5 lies on the straight part near black, hence 5 / 903.3. Where RGB lacks a channel,
        // the first one is taken as it is.
        double luminance;
    } cases[] = {
        {ColorSpace::Gray, {0.3, 0.9}, 0.3},
        {ColorSpace::CIEXYZ, {0.1, 0.2, 0.3}, 0.2},
        {ColorSpace::CIELab, {0.5, 0.9, 0.1}, 0.184187},
        {ColorSpace::CIELch, {0.05, 0.3, 0.7}, 5 / 903.3},
        {ColorSpace::HSV, {0, 1, 0.5}, ReferenceLuminance(0.5, 0, 0)},
        {ColorSpace::HSV, {1, 1, 0.5}, gray},
        {ColorSpace::HSV, {0.3, NAN, 0.5}, gray},
        {ColorSpace::HSI, {1.0 / 3, 1, 0.5}, ReferenceLuminance(0, 1, 0)},
        {ColorSpace::HSI, {0.3, 0, 0.5}, gray},
        // Only the host can make images like these.
        {7, {0.5}, 0},
        {ColorSpace::RGB, {0.4, 0.6}, 0.4},
        {ColorSpace::CIELab, {0.5}, 0.184187},
        {ColorSpace::CIELab, {0.5, 0.9}, 0.184187},
        {ColorSpace::CIELch, {0.05, 0.3}, 5 / 903.3},
        {ColorSpace::CIEXYZ, {0.4}, 0.4},
    };
    for (const auto& c : cases) {
        standin::SharedImage& shared = NewHostImage<DoublePixelTraits>(1, 1, int(c.samples.size()));
        // Overwrites the colour space directly in the host's record, which allows pairings with
        // the channel count that an image would refuse to allocate.
        shared.colorSpace = c.space;
        for (size_t k = 0; k < c.samples.size(); ++k)
            *shared.Channel<double>(int(k)) = c.samples[k];
        DImage Y;
        DImage(&shared).GetLuminance(Y);
        EXPECT_NEAR(Y.Pixel(0, 0), c.luminance, 1e-6) << "case " << &c - cases;
    }
}

TEST_F(LuminanceTest, TakesTheSelectionAndTheWorkingSpace)
{
    DImage Y;
    const Image gray = NumberedImage(4, 3);
    gray.SelectRectangle({1, 1, 3, 3});
    gray.GetLuminance(Y);
    EXPECT_THAT(Samples(Y), ElementsAre(11, 12, 21, 22));

    Image color(2, 2, 3, ColorSpace::RGB);
    // With a gamma of 3, 0.5 becomes 0.125 for each component, and so for the luminance. The
    // result also takes over the working space.
    color.Fill(0.5).SetRGBWorkingSpace(SpaceWithGamma(3));
    color.GetLuminance(Y);
    EXPECT_THAT(Samples(Y), Each(testing::DoubleNear(0.125, 1e-7)));
    EXPECT_EQ(Y.RGBWorkingSpace().Gamma(), 3);

    // The region starts just right of the two columns. The result of the earlier call must not
    // survive this.
    color.GetLuminance(Y, {2, 0, 5, 5});
    EXPECT_TRUE(Y.IsEmpty());
}

TEST_F(LuminanceTest, ReportsToTheMonitorOfTheSourceAndCanBeAborted)
{
    ProgressLog log;
    DImage Y;
    // One channel is merely transferred, while three need the computation. These are separate
    // loops, and each has to report and stop.
    for (int channels : {1, 3}) {
        const Image image = NumberedImage(64, 64, channels);
        image.Status().SetCallback(&log);
        // The log is shared by both rounds, and the previous one left it aborting.
        log.abort = false;
        image.GetLuminance(Y);
        EXPECT_TRUE(image.Status().IsCompleted());

        // With initialization disabled, GetLuminance counts within this enclosing run, so the log
        // shows its name and not that of the inner step.
        image.Status().Initialize("Enclosing", 4096);
        image.Status().DisableInitialization();
        log.abort = true;
        EXPECT_THROW(image.GetLuminance(Y), ProcessAborted);
    }
    EXPECT_THAT(log.runs, ElementsAre(Pair("Transferring pixel data", 4096), Pair("Enclosing", 4096),
                                      Pair("Computing CIE Y component", 4096), Pair("Enclosing", 4096)));
}

} // namespace
} // namespace ovl
