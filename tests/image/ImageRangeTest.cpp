/*
 * Tests the operations that look at or change the range of sample values: truncating, normalizing
 * and finding the extremes. They work on the selection or a given region, skip NaN and detach
 * shared pixels before writing. Normalizing builds on the extremes, so it passes over the samples
 * twice. The last test follows the progress monitor through these passes and aborts one between
 * channels.
 */
#include "foundation/Exception.h"
#include "support/HostTest.h"
#include "support/Images.h"
#include "support/ProgressLog.h"

namespace ovl {
namespace {

using testing::ElementsAre;
using testing::IsNan;
using testing::Pair;
using testing::Pointwise;
using ImageRangeTest = HostTest;

template <typename P>
auto ExtremesOf(const GenericImage<P>& image, const Rect& rect = {}, int first = -1, int last = -1, int threads = 0)
{
    // The starting value of -99 would show if the call left its results unset.
    std::pair<typename P::sample, typename P::sample> extremes{-99, -99};
    image.GetExtremeSampleValues(extremes.first, extremes.second, rect, first, last, threads);
    return extremes;
}

TEST_F(ImageRangeTest, TruncateLimitsOnlyTheSelectionOfItsOwnPixels)
{
    Image image = RowOf<float>({-1, 0.5, NAN, 2, 7});
    const Image copy = image;
    image.SelectRectangle({4, 1});
    // The limits are given in reverse and are put in order. The selection covers the first four
    // samples, so 7 stays, and NaN passes through.
    EXPECT_THAT(Samples(image.Truncate(1, 0)), ElementsAre(0, 0.5, IsNan(), 1, 7));
    EXPECT_EQ(copy.Pixel(0, 0), -1);
}

TEST_F(ImageRangeTest, ExtremesRespectTheRegionAndRangeClipping)
{
    const DImage image = NumberedImage<DoublePixelTraits>(4, 3, 3);
    EXPECT_THAT(ExtremesOf(image), Pair(0, 223));
    EXPECT_THAT(ExtremesOf(image, {3, 9, 1, 1}, 1, 1), Pair(111, 122));
    EXPECT_THAT(ExtremesOf(image, {4, 0, 9, 9}), Pair(0, 0));
    // The clipping limits are themselves excluded: 1 and 200 both occur in the image, but the
    // extremes are 2 and 123.
    image.SetRangeClipping(1, 200);
    EXPECT_THAT(ExtremesOf(image), Pair(2, 123));
    image.SetRangeClipping(300, 400);
    EXPECT_THAT(ExtremesOf(image), Pair(0, 0));
}

TEST_F(ImageRangeTest, ExtremesSkipNaNWithAnyNumberOfThreads)
{
    Image image(1024, 9);
    image.Status().DisableInitialization(); // A run would start the monitors' own thread.
    // The first column is all NaN, so each row starts with one. A search that took its first
    // sample as the starting extreme would never get away from it.
    image.Fill(0.5).Fill(NAN, {1, 9});
    image.Pixel(5, 2) = -3;
    image.Pixel(1023, 8) = 4;
    for (int threads = 1; threads <= 4; ++threads) {
        const long before = host.api.Thread.StartThread.Calls();
        EXPECT_THAT(ExtremesOf(image, {}, -1, -1, threads), Pair(-3, 4));
        // With one thread the work is done by the caller, and no thread is started.
        EXPECT_EQ(host.api.Thread.StartThread.Calls() - before, threads > 1 ? threads : 0);
    }
    EXPECT_THAT(ExtremesOf(image, {1, 9}), Pair(0, 0));
}

TEST_F(ImageRangeTest, NormalizeStretchesOnlyWhatLeavesTheRange)
{
    const struct {
        // For {-1, 1, 3} the result is (x + 1) / 4. Equal samples cannot be stretched and are
        // limited to the bounds instead, so 1.5 becomes 1.
        std::vector<double> before;
        double lower, upper;
        std::vector<double> after;
    } cases[] = {
        {{0.2, 0.8}, 0, 1, {0.2, 0.8}},   {{-1, 1, 3}, 0, 1, {0, 0.5, 1}}, {{-1, 1, 3}, 4, 2, {2, 3, 4}},
        {{1.5, 1.5}, 0, 1, {1, 1}},       {{-0.5, -0.5}, 0, 1, {0, 0}},    {{0, 2}, 0.5, 0.5, {0.5, 0.5}},
        {{NAN, 0, 2}, 0, 1, {NAN, 0, 1}},
    };
    for (const auto& c : cases) {
        DImage image = RowOf(c.before);
        const DImage copy = image;
        EXPECT_THAT(Samples(image.Normalize(c.lower, c.upper)), Pointwise(testing::NanSensitiveDoubleEq(), c.after));
        // Compares the second sample, as the first is NaN in one case and NaN is not equal to
        // itself.
        EXPECT_EQ(copy.Pixel(1, 0), c.before[1]);
    }
}

TEST_F(ImageRangeTest, ReportsProgressAndStopsAfterAChannel)
{
    ProgressLog log;
    Image image = NumberedImage(4, 2, 3);
    image.Status().SetCallback(&log);
    // The last region lies outside the image, so it starts no run. Each run counts 4 * 2 * 3 = 24
    // samples.
    image.Truncate(0, 500).Normalize(0, 1).Truncate(0, 1, {9, 9, 10, 10});
    EXPECT_THAT(log.runs, ElementsAre(Pair("Truncating samples", 24), Pair("Normalizing samples", 24),
                                      Pair("Computing extreme sample values", 24)));

    // Normalize counts two passes of 24 although the samples are already in range. That leaves 8
    // of the 56, exactly one channel for the aborted call below.
    image.Status().Initialize("Enclosing", 56);
    image.Status().DisableInitialization();
    image.Normalize(0, 1);
    EXPECT_EQ(image.Status().Count(), 48);

    log.abort = true;
    EXPECT_THROW(image.Truncate(2, 3), ProcessAborted);
    // The first channel was already raised to 2 when the abort came, and the second was not
    // touched.
    EXPECT_EQ(image.Pixel(3, 1, 0), 2);
    EXPECT_LT(image.Pixel(0, 0, 1), 1);
}

} // namespace
} // namespace ovl
