/*
 * Checks zooming by whole factors: negative ones shrink the image by merging blocks of pixels,
 * positive ones repeat each pixel. Every mode is compared with a plain loop over the same noise,
 * and separate cases cover values beyond the nominal range and factors that change nothing,
 * overflow or leave no pixels. The selection algorithm for medians is tested by itself.
 */
#include "transform/IntegerResample.h"
#include "Support.h"
#include "transform/QuickSelect.h"

#include <numeric>

namespace ovl {
namespace {

using namespace IntegerResampleMode;
using testing::ElementsAre;

template <typename P>
struct Zoom : HostTest {
};
TYPED_TEST_SUITE(Zoom, RealPixelTypes);

TYPED_TEST(Zoom, EqualsANaiveLoop)
{
    using P = TypeParam;
    const GenericImage<P> source = Noise<P>(23, 17, 2);
    for (const int z : {2, 3, 4, 5}) {
        for (const value_type mode : {Average, Median, Maximum, Minimum, value_type(7)}) {
            GenericImage<P> image = source;
            IntegerResample(-z, mode).Apply(image);
            // Division drops the incomplete blocks at the right and bottom: 23 columns by 5 leave
            // 4.
            EXPECT_EQ(ShapeOf(image), (Shape{23 / z, 17 / z, 2, ColorSpace::Gray}));
            EXPECT_TRUE(HasSamples(
                image,
                [&](int x, int y, int c) {
                    std::vector<double> block;
                    for (int i = 0; i < z * z; ++i)
                        block.push_back(source.Pixel(x * z + i % z, y * z + i / z, c));
                    const double mean = std::accumulate(block.begin(), block.end(), 0.0) * (1.0 / (z * z));
                    std::sort(block.begin(), block.end());
                    // An even block averages its two middle samples, ranks 1 and 2 of four. In an
                    // odd block both indices are the same.
                    const double median = (block[z * z / 2] + block[(z * z - 1) / 2]) / 2;
                    // The unknown mode 7 has to act as the average.
                    return Stored<P>(std::array{mean, median, block.back(), block.front()}[mode == 7 ? 0 : mode]);
                }))
                << "mode " << mode << " by " << z;
        }

        GenericImage<P> image = source;
        IntegerResample(z).Apply(image);
        EXPECT_EQ(ShapeOf(image), (Shape{23 * z, 17 * z, 2, ColorSpace::Gray}));
        EXPECT_TRUE(HasSamples(image, [&](int x, int y, int c) { return source.Pixel(x / z, y / z, c); }));
    }
}

using ZoomEdges = HostTest;

TEST_F(ZoomEdges, ExtremesStartFromTheNominalRange)
{
    // The left block holds -1 to -4, yet its maximum is 0. The right one holds 2 to 5, yet its
    // minimum is 1.
    const Image source = ImageOf<FloatPixelTraits>(4, {-1, -2, 2, 3, -3, -4, 4, 5});
    Image largest = source, smallest = source;
    IntegerResample(-2, Maximum).Apply(largest);
    IntegerResample(-2, Minimum).Apply(smallest);
    EXPECT_THAT(Samples(largest), ElementsAre(0, 5));
    EXPECT_THAT(Samples(smallest), ElementsAre(-4, 1));
}

TEST_F(ZoomEdges, TrivialAndHugeFactorsLeaveTheImageOrEmptyIt)
{
    const Image source = NumberedImage(7, 5);
    Image image = source;
    for (const int zoom : {-1, 0, 1})
        IntegerResample(zoom).Apply(image);
    // Seven columns times this factor exceed an int.
    EXPECT_THROW(IntegerResample(INT_MAX / 6).Apply(image), Error);
    EXPECT_THROW(IntegerResample(INT_MAX / 7).Apply(image), Error); // The sides fit, but not the bytes.
    // Equal addresses show that the image still shares the pixels of source. The const access
    // avoids requesting a writable buffer.
    EXPECT_EQ(std::as_const(image).PixelData(), source.PixelData());

    // A block of 6 is higher than the 5 rows, so no whole block remains. INT_MIN has no positive
    // counterpart in an int.
    for (const int zoom : {-6, INT_MIN}) {
        image = source;
        IntegerResample(zoom, Median).Apply(image);
        EXPECT_EQ(ShapeOf(image), Shape());
    }
}

TEST(QuickSelect, StaysInsideItsRangeWithNaNsAndRefusesARankOutsideIt)
{
    // Each bit of the mask puts a NaN in one of seven places, so all 128 patterns are tried with
    // every rank.
    for (int nans = 0; nans < 128; ++nans)
        for (long k = -1; k <= 7; ++k) {
            // A shuffle of 0 to 6, in which the element of rank k is k itself.
            std::vector<float> values{5, 1, 6, 3, 0, 4, 2};
            for (int i = 0; i < 7; ++i)
                if (nans >> i & 1)
                    values[i] = NAN;
            const auto found = __ovl_quick_select__(values.begin(), values.end(), k, static_cast<float*>(nullptr));
            // A rank outside the range yields the end. With NaNs only the position is checked, as
            // they have no order.
            ASSERT_EQ(found - values.begin(), k < 0 ? 7 : k);
            if (nans == 0 && found != values.end()) {
                EXPECT_EQ(*found, k);
            }
        }
}

} // namespace
} // namespace ovl
