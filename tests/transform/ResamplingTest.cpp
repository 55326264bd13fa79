/*
 * Checks shifts and rotations of images against a loop that interpolates one pixel at a time. The
 * typed tests hand the fixture a formula for the source position of each pixel, and it compares
 * the transformed noise with that loop sample by sample. Other tests put a formula in place of the
 * spline, so that a result tells which position was read.
 */
#include "Support.h"
#include "transform/Rotation.h"
#include "transform/Translation.h"

namespace ovl {
namespace {

using testing::ElementsAre;

// As a float this is slightly more than pi / 2, so its cosine in double is about -4.4e-8 and not
// 0. A test for c > 0 therefore fails at this angle.
constexpr float quarterTurn = std::numbers::pi / 2;

template <typename P>
struct Resampling : HostTest {
    /// Applies `transformation` with one and with several threads, to pixels that are shared and to some that are not,
    /// and compares with one call of the interpolation at `position(x, y)` for each pixel.
    void ExpectNaiveResult(InterpolatingGeometricTransformation& transformation, int width, int height,
                           const std::function<DPoint(int, int)>& position)
    {
        const GenericImage<P> source = Noise<P>(width, height, 2);
        const double fillValues[] = {0.75, 0};
        // The vector holds only the first of the two values, so channel 1 is expected to be filled
        // with 0.
        transformation.SetFillValues(DVector(fillValues, 1));
        const auto spline = bicubic.NewInterpolation(source.PixelData());
        const auto expected = [&](int x, int y, int c) {
            const DPoint p = position(x, y);
            if (p.x < 0 || p.x >= width || p.y < 0 || p.y >= height)
                return Stored<P>(fillValues[c] * P::maxSample);
            spline->Initialize(source.PixelData(c), width, height);
            // A spline overshoots near black and white. Stored clamps only integer samples, so the
            // real ones must be clamped here.
            return Stored<P>(std::clamp<double>((*spline)(p.x, p.y), 0, P::maxSample));
        };

        for (const bool parallel : {false, true}) {
            GenericImage<P> image = parallel ? source : Noise<P>(width, height, 2);
            transformation.EnableParallelProcessing(parallel);
            transformation.Apply(image);
            Shape shape = ShapeOf(source);
            transformation.GetNewSizes(shape[0], shape[1]);
            EXPECT_EQ(ShapeOf(image), shape);
            EXPECT_TRUE(HasSamples(image, expected)) << width << " x " << height;
        }
    }

    BicubicPixelInterpolation bicubic{0.3f};
};
TYPED_TEST_SUITE(Resampling, RealPixelTypes);

// At width 150 the shift by 1 - 0x1p-50 is exact up to column 7, but 8 + dx rounds to 9. The
// shifts by 150 and -1e300 leave only fill values.
TYPED_TEST(Resampling, TranslationEqualsANaiveLoop)
{
    // Just below 1, x + dx rounds to a whole number from some column on.
    for (const DPoint d :
         {DPoint{1.3, -0.7}, {-2.5, 0}, {0, 3.1}, {1, 1}, {1 - 0x1p-50, 1 - 0x1p-51}, {150, 0}, {0, -1e300}})
        for (const Point size : {Point{150, 21}, {4, 4}, {1, 3}}) {
            SCOPED_TRACE(testing::Message() << d.x << ", " << d.y);
            Translation translation(this->bicubic, d.x, d.y);
            this->ExpectNaiveResult(translation, size.x, size.y,
                                    [&](int x, int y) { return DPoint(x + d.x, y + d.y); });
        }
}

TYPED_TEST(Resampling, RotationEqualsANaiveLoop)
{
    const double cx = 37, cy = 8.5;
    for (const float angle : {0.001f, -0.02f, 0.5f, quarterTurn, 3.1f})
        for (const bool keepFrame : {false, true}) {
            SCOPED_TRACE(testing::Message() << angle << (keepFrame ? " in its frame" : ""));
            const int width = angle < 0.1f ? 200 : 70, height = 23;
            const double s = std::sin(double(angle)), c = std::cos(double(angle));
            // Without the kept frame, the new image starts at the smallest turned x and y of the
            // corner pixels' centres, which lie 0.5 inside the edges. Each term takes the side
            // that makes its product smallest: for c > 0 that is 0.5, otherwise width - 0.5 or
            // height - 0.5.
            DPoint origin;
            if (!keepFrame)
                origin = {cx + c * ((c > 0 ? 0.5 : width - 0.5) - cx) + s * ((s > 0 ? 0.5 : height - 0.5) - cy),
                          cy - s * ((s < 0 ? 0.5 : width - 0.5) - cx) + c * ((c > 0 ? 0.5 : height - 0.5) - cy)};
            Rotation rotation(this->bicubic, angle, cx, cy);
            rotation.KeepFrame(keepFrame);
            this->ExpectNaiveResult(rotation, width, height, [&](int x, int y) {
                const double tx = x + origin.x - cx, ty = y + origin.y - cy;
                return DPoint(cx + c * tx - s * ty, cy + c * ty + s * tx);
            });
        }
}

/// An interpolation for doubles and bytes that answers from a formula and not from the samples.
struct Formula : PixelInterpolation {
    using Function = std::function<double(double, double)>;

    template <typename T>
    struct Channel : BidimensionalInterpolation<T> {
        explicit Channel(Function function) : function(function) {}
        double operator()(double x, double y) const override { return function(x, y); }
        Function function;
    };

    explicit Formula(Function function) : function(function) {}
    String Description() const override { return "Formula"; }
    using PixelInterpolation::NewInterpolation;
    // The pointer only selects the sample type. Without the using-declaration above, these
    // overrides would hide the other overloads of the base.
    Owner<double> NewInterpolation(const double*) const override { return std::make_unique<Channel<double>>(function); }
    Owner<uint8> NewInterpolation(const uint8*) const override { return std::make_unique<Channel<uint8>>(function); }

    Function function;
};

using Interpolating = Resampling<DoublePixelTraits>;

TEST_F(Interpolating, AnyInterpolationServesAndItsResultsAndTheFillValuesSaturate)
{
    // With dx = -1, column 0 lies outside and column x reads entry x - 1. Bytes round ties to
    // even, 127.5 to 128 and 126.5 to 126, and store NaN as 0. Doubles keep NaN and the fill value
    // 1.5, but clamp interpolated results to 1.
    Formula formula([](double x, double) { return std::array{127.5, 126.5, 255.7, -0.2, double(NAN)}.at(size_t(x)); });
    Translation translation(formula, -1, 0);
    translation.SetFillValues(DVector(1.5, 1));
    UInt8Image bytes = Noise<UInt8PixelTraits>(6, 1);
    translation.Apply(bytes);
    EXPECT_THAT(Samples(bytes), ElementsAre(255, 128, 126, 255, 0, 0));

    DImage reals = Noise<DoublePixelTraits>(6, 1);
    translation.Apply(reals);
    EXPECT_THAT(Samples(reals), ElementsAre(1.5, 1, 1, 1, 0, testing::IsNan()));
}

TEST_F(Interpolating, AFailureInAWorkerIsRaised)
{
    Formula formula([](double, double y) { return y < 30 ? 0 : throw Error("No value"); });
    DImage image = Noise<DoublePixelTraits>(10, 40);
    EXPECT_RAISES(Translation(formula, 0.5, 0).Apply(image), Error, "No value");
    EXPECT_TRUE(image.IsEmpty());
}

TEST_F(Interpolating, RotatedBoundsHoldTheWholeFrame)
{
    // The sizes fit rounding the outermost turned pixel centres and counting both ends. For 640 x
    // 480, x runs from -3.63 to 643.63, which gives 644 + 4 + 1 = 649, and y from -5.04 to 485.04,
    // which gives 485 + 5 + 1 = 491.
    const struct {
        Point size, center;
        float angle;
        Point expected;
    } cases[] = {{{100, 100}, {50, 50}, 0, {101, 101}},
                 {{100, 100}, {50, 50}, 0.01f, {101, 101}},
                 {{640, 480}, {320, 240}, 0.017453292f, {649, 491}},
                 {{100, 80}, {50, 40}, quarterTurn, {81, 101}},
                 {{1000, 1000}, {250, 250}, 0.01f, {1010, 1010}}};
    for (const auto& [size, center, angle, expected] : cases) {
        Rotation rotation(bicubic, angle, center.x, center.y);
        Point enlarged = size, kept = size;
        rotation.GetNewSizes(enlarged.x, enlarged.y);
        EXPECT_THAT(enlarged, testing::FieldsAre(expected.x, expected.y));
        rotation.KeepFrame();
        rotation.GetNewSizes(kept.x, kept.y);
        EXPECT_EQ(kept, size);
    }
}

TEST_F(Interpolating, RotationIsCounterClockwiseAndStartsAtTheTurnedCorner)
{
    Formula column([](double x, double) { return x / 1000; });
    DImage image = Noise<DoublePixelTraits>(41, 41);
    // Pixel (20, 10) is 10 above the centre, so it reads column 20 + 10 = 30.
    Rotation inFrame(column, quarterTurn, 20, 20);
    inFrame.KeepFrame();
    inFrame.Apply(image);
    EXPECT_NEAR(image.Pixel(20, 10) * 1000, 30, 1e-5); // What was right of the centre is now above it.

    image.AllocateData(1000, 1000);
    Rotation(column, 0.01f, 250, 250).Apply(image);
    // This is the smallest turned x and y of the corner pixels' centres. Pixel (250, 250) is at
    // the centre plus this origin, and the rotation is applied to that remainder.
    const DPoint origin(-1.982483, -6.982400);
    EXPECT_NEAR(image.Pixel(250, 250) * 1000, 250 + std::cos(0.01) * origin.x - std::sin(0.01) * origin.y, 1e-6);
}

TEST_F(Interpolating, NothingToDoOrBadParametersLeaveTheImageAlone)
{
    const DImage source = Noise<DoublePixelTraits>(8, 8);
    DImage image = source, empty;
    Translation(bicubic, 0, 0).Apply(image);
    // Apply must skip angle 0 itself, because GetNewSizes enlarges 100 x 100 to 101 x 101 even
    // then.
    Rotation(bicubic, 0, 4, 4).Apply(image);
    EXPECT_THROW(Rotation(bicubic, NAN, 4, 4).Apply(image), Error);
    EXPECT_THROW(Rotation(bicubic, 1, 4, HUGE_VAL).Apply(image), Error);
    // Both coordinates are finite, but 1e308 + 0.99 * 1e308 in the formula for the turned frame
    // exceeds the largest double.
    EXPECT_THROW(Rotation(bicubic, 3, 1e308, 1e308).Apply(image), Error);
    EXPECT_THROW(Translation(bicubic, NAN, 0).Apply(image), Error);
    EXPECT_THROW(Translation(bicubic, 1, -HUGE_VAL).Apply(image), Error);
    // Comparing pointers shows that the image still shares the pixels of the source, so nothing
    // was even copied.
    EXPECT_EQ(std::as_const(image).PixelData(), source.PixelData());
    EXPECT_EQ(ShapeOf(image), ShapeOf(source));

    Translation(bicubic, 1, 1).Apply(empty);
    Rotation(bicubic, 1, 0, 0).Apply(empty);
    EXPECT_TRUE(empty.IsEmpty());

    int width = INT_MAX, height = INT_MAX;
    EXPECT_THROW(Rotation(bicubic, 0.5f, 0, 0).GetNewSizes(width, height), Error);
}

} // namespace
} // namespace ovl
