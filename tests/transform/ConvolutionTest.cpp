/*
 * Compares Convolution with a slow reference that sums pixel by pixel, then pins down high-pass
 * results, weights, thresholds, aborts and refused filters on small images worked out by hand.
 * Convolution changes an image in place, so the tests keep an untouched source or a formula to
 * compare with. Expected values depend on the kernel being turned by 180 degrees: a coefficient
 * left of the centre multiplies the right neighbour.
 */
#include "transform/Convolution.h"
#include "Support.h"

namespace ovl {
namespace {

using testing::DoubleNear, testing::ElementsAre, testing::Pointwise;

// The side is the square root of the count, so the list must hold a square number of coefficients,
// row by row: nine make a 3 x 3 kernel.
KernelFilter Kernel(const std::vector<float>& coefficients)
{
    return KernelFilter(coefficients.data(), int(std::sqrt(coefficients.size())));
}

/// Positive coefficients without any symmetry.
KernelFilter LopsidedKernel(int size)
{
    std::vector<float> coefficients(size * size);
    // Multiples of 7 modulo 11 jump about: the first four coefficients are 0.1, 2.2, 1.0 and 3.1.
    // Being positive, they cannot add up to zero, which keeps these kernels out of the high-pass
    // case.
    for (size_t i = 0; i < coefficients.size(); ++i)
        coefficients[i] = 0.1f + 0.3f * (i * 7 % 11);
    return Kernel(coefficients);
}

/// The convolution at one pixel of `rect`, straight from its definition.
template <typename P>
double NaiveSum(const GenericImage<P>& image, const Rect& rect, const KernelFilter& kernel, int distance, int x, int y,
                int c)
{
    // Rounding up lets an even kernel reach further up and left: two taps 3 apart give a half of 2
    // and read offsets -2 and 1.
    const int n = kernel.Size(), half = ((n - 1) * distance + 1) / 2;
    double sum = 0, weight = 0;
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) {
            // With a single column the reflection below would never end: about column 36 it would
            // swap 35 and 37 for ever. Every tap reads column x instead.
            int row = y - half + i * distance, column = rect.Width() > 1 ? x - half + j * distance : x;
            // Only rows above the image are mirrored, and that about the top of the selection:
            // with y0 = 1, row -1 becomes 2. Rows between the image's top and the selection are
            // read as they are, and below the image the last row repeats.
            row = row < 0 ? 2 * rect.y0 - 1 - row : std::min(row, image.Height() - 1);
            // Columns are mirrored about the selection's outermost columns without repeating them.
            // A narrow selection needs several turns: for columns 5 and 6, column 2 goes to 8, 4
            // and finally 6.
            while (column < rect.x0 || column >= rect.x1)
                column = 2 * (column < rect.x0 ? rect.x0 : rect.x1 - 1) - column;
            const float k = kernel[n - 1 - i][n - 1 - j];
            const auto sample = image.Pixel(column, row, c);
            // A float times a 32-bit integer is computed in float, which keeps 24 significant
            // bits, so the coefficient is widened first.
            sum += P::isInteger && P::bitsPerSample == 32 ? double(k) * sample : k * sample;
            weight += kernel[i][j];
        }
    return sum / weight;
}

template <typename P>
struct TypedConvolving : HostTest {
};
TYPED_TEST_SUITE(TypedConvolving, RealPixelTypes);

TYPED_TEST(TypedConvolving, EqualsANaiveLoopWithAnyNumberOfThreads)
{
    using P = TypeParam;
    const GenericImage<P> source = Noise<P>(37, 30, 3);
    // The whole image, an inner part, the bottom row alone, two columns and the last column alone.
    // The narrow ones force repeated reflection or none at all.
    const Rect selections[] = {source.Bounds(), {3, 1, 24, 27}, {0, 29, 37, 30}, {5, 0, 7, 30}, {36, 4, 37, 20}};
    for (const auto& [size, distance] : {std::pair{1, 1}, {2, 1}, {3, 1}, {4, 1}, {2, 3}, {3, 2}, {7, 1}})
        for (const Rect& rect : selections)
            for (const bool parallel : {false, true}) {
                const KernelFilter kernel = LopsidedKernel(size);
                Convolution convolution(kernel);
                convolution.SetInterlacingDistance(distance);
                convolution.EnableParallelProcessing(parallel);
                GenericImage<P> image = source;
                image.SelectRectangle(rect);
                image.SelectChannelRange(1, 2);
                convolution.Apply(image);
                EXPECT_TRUE(HasSamples(image,
                                       [&](int x, int y, int c) {
                                           // Channel 0 and the pixels around the rectangle must
                                           // come out unchanged.
                                           const bool selected =
                                               c > 0 && x >= rect.x0 && x < rect.x1 && y >= rect.y0 && y < rect.y1;
                                           return selected
                                                      ? Stored<P>(NaiveSum(source, rect, kernel, distance, x, y, c))
                                                      : source.Pixel(x, y, c);
                                       }))
                    << size << " taps " << distance << " apart, from " << rect.x0 << ", " << rect.y0;
            }
}

TYPED_TEST(TypedConvolving, HighPassResultsAreTruncatedRescaledOrRaw)
{
    using P = TypeParam;
    // Twice the fall from left to right: 0, -0.4, -2, -1.2, 1.6, 0.4 and 0.
    const std::vector<double> row{0, 0, 0.2, 1, 0.8, 0.2, 0.6};
    const auto result = [&](bool raw, bool rescale) {
        GenericImage<P> image(7, 3);
        for (int i = 0; i < 21; ++i)
            image.PixelData()[i] = Stored<P>(row[i % 7] * P::maxSample);
        // After the half turn the left neighbour has weight 2 and the right one -2, so x = 4 gives
        // 2 * (1 - 0.2) = 1.6. At both ends the reflected neighbour equals the real one, hence 0.
        Convolution convolution(Kernel({0, 0, 0, -2, 0, 2, 0, 0, 0}));
        convolution.EnableRawHighPass(raw);
        convolution.EnableHighPassRescaling(rescale);
        convolution.Apply(image);
        std::vector<double> values;
        for (int x = 0; x < 7; ++x)
            values.push_back(image.Pixel(x, 1) / double(P::maxSample));
        return values;
    };
    const auto near = [](std::vector<double> values) {
        // Integer samples may be off by half a step, plus a little for rounding. The floor of 1e-6
        // matters for 32-bit samples, whose step is far smaller.
        return Pointwise(DoubleNear(P::isInteger ? std::max(0.51 / P::maxSample, 1e-6) : 1e-6), values);
    };
    const std::vector<double> truncated{0, 0, 0, 0, 1, 0.4, 0}, raw{0, -0.4, -2, -1.2, 1.6, 0.4, 0};
    EXPECT_THAT(result(false, false), near(truncated));
    // Rescaling maps the results' own range, -2 to 1.6, onto 0 to 1: -0.4 becomes (-0.4 + 2) /
    // 3.6.
    EXPECT_THAT(result(false, true), near({2 / 3.6, 1.6 / 3.6, 0, 0.8 / 3.6, 1, 2.4 / 3.6, 2 / 3.6}));
    // Raw wins over rescaling. Integers cannot hold values outside their range, so for them it
    // ends like truncation.
    EXPECT_THAT(result(true, true), near(P::isInteger ? truncated : raw));
}

using Convolving = HostTest;

TEST_F(Convolving, WeightIsTheSumUnlessThatVanishes)
{
    const float sixth = 1.0f / 6;
    EXPECT_EQ(Convolution(Kernel({1, 1, 1, 1, 1, 1, 1, 1, 1})).Weight(), 9);
    EXPECT_EQ(Convolution(Kernel({-1, -1, -1, 1})).Weight(), -2);
    EXPECT_EQ(Convolution(Kernel({1e-10f})).Weight(), 1e-10f);
    EXPECT_EQ(Convolution(Kernel({1e-21f})).Weight(), 1);
    // The terms cancel on paper, 4 + 16 - 20 sixths, but rounding may leave a residue, which must
    // count as zero too.
    EXPECT_EQ(Convolution(Kernel({sixth, 4 * sixth, sixth, 4 * sixth, -20.0f / 6, 4 * sixth, sixth, 4 * sixth, sixth}))
                  .Weight(),
              1);
}

TEST_F(Convolving, AFlippedFilterIsTheSameKernel)
{
    KernelFilter right = Kernel({0, 0, 0, 1, 0, 0, 0, 0, 0});
    for (int flips = 0; flips < 2; ++flips, right.Flip()) {
        const Convolution convolution(right);
        // 16777217 is 2^24 + 1, the first whole number a float cannot hold, so any detour through
        // float would show.
        UInt32Image image = ImageOf<UInt32PixelTraits>(3, {1, 16777217, 4294967295, 0, 0, 0, 0, 0, 0});
        convolution.Apply(image);
        // Each pixel takes its right neighbour, and the last one, by reflection, its left.
        // Flipping the filter must not change that.
        EXPECT_THAT(Samples(image), ElementsAre(16777217, 4294967295, 16777217, 0, 0, 0, 0, 0, 0));
        EXPECT_EQ(convolution.Filter().IsFlipped(), flips == 1);
    }
}

TEST_F(Convolving, ThresholdsDampSmallChangesOnTheirOwnSide)
{
    Convolution takeRight(Kernel({0, 0, 0, 1, 0, 0, 0, 0, 0}));
    const auto result = [&](double low, double high) {
        // The changes are -10, -40, 5, 45 and -45.
        UInt8Image image(5, 3);
        for (int i = 0; i < 15; ++i)
            image.PixelData()[i] = std::array{100, 90, 50, 55, 100}[i % 5];
        takeRight.SetLowThreshold(low);
        takeRight.SetHighThreshold(high);
        takeRight.Apply(image);
        return std::vector<int>(image.ScanLine(0), image.ScanLine(1));
    };
    // The drop of 10 lies below the low threshold of 20 and is scaled by 10 / 20, giving 95. The
    // drop of 40 passes whole.
    EXPECT_THAT(result(20.0 / 255, 0.001), ElementsAre(95, 50, 55, 100, 55));
    // A negative threshold acts as 0 and damps nothing. On the high side the rise of 5 is scaled
    // by 5 / 25, giving 51.
    EXPECT_THAT(result(-0.5, 25.0 / 255), ElementsAre(90, 50, 51, 100, 55));
    // A threshold of 3 is limited to 1, or 255 levels: the rise of 45 shrinks to 45 * 45 / 255,
    // about 8.
    EXPECT_THAT(result(0, 3), ElementsAre(90, 50, 50, 63, 55));
}

TEST_F(Convolving, HighPassOnIntegersSeesOnlyTheSelectionAndSurvivesAnAbort)
{
    ProgressLog log;
    const Convolution fromBelow(Kernel({0, 1, 0, 0, -1, 0, 0, 0, 0}));
    UInt16Image image = NumberedImage<UInt16PixelTraits>(5, 6, 2);
    image.SelectRectangle({1, 2, 4, 5});
    image.SelectChannelRange(1, 1);
    fromBelow.Apply(image);
    const auto expected = [](int x, int y, int c) {
        // The kernel subtracts each pixel from the one below, a difference of 10. The last
        // selected row sees itself repeated instead of row 5, hence 0.
        return c == 1 && x >= 1 && x < 4 && y >= 2 && y < 5 ? (y < 4 ? 10 : 0) : 100 * c + 10 * y + x;
    };
    EXPECT_TRUE(HasSamples(image, expected));

    log.abort = true;
    image.Status().SetCallback(&log);
    EXPECT_THROW(fromBelow.Apply(image), ProcessAborted);
    EXPECT_TRUE(HasSamples(image, expected));
}

TEST_F(Convolving, AWholeImageThatSharesItsPixelsEndsLikeOneThatDoesNot)
{
    const Convolution convolution(LopsidedKernel(3));
    DImage source = Noise<DoublePixelTraits>(9, 20, 3);
    source.SetRGBWorkingSpace(SpaceWithGamma(1.5f));
    DImage copy = source;
    copy.SelectPoint({2, 3});
    copy.SetRangeClipping(0.25, 0.5);
    // The copy goes first, while source still needs the original pixels for its own run. Equal
    // results show that the first run left them alone.
    convolution.Apply(copy);
    convolution.Apply(source);

    EXPECT_EQ(ShapeOf(copy), ShapeOf(source));
    EXPECT_TRUE(HasSamples(copy, [&](int x, int y, int c) { return source.Pixel(x, y, c); }));
    EXPECT_EQ(copy.RGBWorkingSpace().Gamma(), 1.5f);
    EXPECT_EQ(copy.SelectedPoint(), Point(2, 3));
    EXPECT_TRUE(copy.Selections().clipped);
}

TEST_F(Convolving, AKernelBeyondTheImageZeroesTheSelection)
{
    Convolution convolution(LopsidedKernel(3));
    // Three taps 2 apart span 5 rows, more than the image's 4. With INT_MAX the span no longer
    // fits into an int.
    for (const int distance : {2, INT_MAX}) {
        convolution.SetInterlacingDistance(distance);
        Image image = NumberedImage(9, 4);
        image.SelectRectangle({1, 1, 9, 4});
        convolution.Apply(image);
        EXPECT_TRUE(HasSamples(image, [](int x, int y, int) { return x == 0 || y == 0 ? 10 * y + x : 0; }));
    }
}

TEST_F(Convolving, RefusesAnEmptyOrMissingFilter)
{
    const Convolution empty{KernelFilter()};
    Image image = NumberedImage(4, 4);
    EXPECT_RAISES(empty.Apply(image), Error, "Attempt to perform a convolution with an empty kernel filter.");
    // With no pixel selected there is nothing to do, and the empty filter is not reported.
    image.SelectRectangle({1, 1, 1, 3});
    EXPECT_NO_THROW(empty.Apply(image));

    // The constructor clones the filter it is given, so a clone of null has to be refused there.
    struct Uncloneable : KernelFilter {
        std::unique_ptr<KernelFilter> Clone() const override { return nullptr; }
    };
    EXPECT_RAISES(Convolution(Uncloneable()), Error, "Invalid access to uninitialized convolution");
}

} // namespace
} // namespace ovl
