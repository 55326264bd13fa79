/*
 * Checks bicubic interpolation at chosen positions, mostly in images one pixel high or wide so
 * that the four weights can be followed by hand, and then the factory classes that create it. A
 * factory picks the sample type from a pointer, and the object it returns must be initialized with
 * samples and dimensions before it is evaluated. Positions are in pixels, with sample n exactly at
 * n.
 */
#include "support/Raises.h"
#include "transform/BicubicInterpolation.h"
#include "transform/PixelInterpolation.h"

namespace ovl {
namespace {

// The height follows from the number of samples, which must be a multiple of the width.
template <typename T>
auto Spline(float threshold, const std::vector<T>& samples, int width)
{
    auto spline = BicubicPixelInterpolation(threshold).NewInterpolation(samples.data());
    spline->Initialize(samples.data(), width, int(samples.size()) / width);
    return spline;
}

TEST(Bicubic, WeighsFourSamplesAlongEitherAxisWithoutScalingOrClamping)
{
    const std::vector<uint8> samples{200, 250, 255, 100};
    // Halfway the weights are -1, 9, 9 and -1 sixteenths. The first result is about 265, above the
    // largest uint8, and must not be clamped.
    for (const auto& [position, expected] : {std::pair{1.5, (-200 + 9 * 250 + 9 * 255 - 100) / 16.0},
                                             {1.25, (-9 * 200 + 111 * 250 + 29 * 255 - 3 * 100) / 128.0},
                                             {2.0, 255.0}}) {
        EXPECT_EQ((*Spline(1, samples, 4))(position, 0), expected);
        EXPECT_EQ((*Spline(1, samples, 1))(0, position), expected);
    }
}

TEST(Bicubic, FallsBackToTheInnerPairFromTheThresholdOn)
{
    // At 1.5 the inner pair gives 9 and the outer pair -4.5.
    const std::vector<double> valley{36, 8, 8, 36};
    // The outer pair reaches half of the inner one, just short of 0.51, so the plain cubic sum 9 -
    // 4.5 stands.
    EXPECT_EQ((*Spline(0.51f, valley, 4))(1.5, 0), 4.5);
    // At 0.5 the ratio meets the threshold. The inner pair alone remains, divided by its weight: 9
    // / 1.125 = 8.
    EXPECT_EQ((*Spline(0.5f, valley, 4))(1.5, 0), 8);

    const std::vector<float> dot{0, 0, 0, 0, 1, 0, 0, 0, 0};
    EXPECT_EQ((*Spline(1, dot, 3))(0.5, 1), 0.5625);
    // The outer samples are 0, and even a ratio of 0 reaches this threshold: 0.5625 / 1.125 = 0.5.
    EXPECT_EQ((*Spline(0, dot, 3))(0.5, 1), 0.5);

    // Rows come first: both top rows fall back to 8 and 0, and the column is then cubic.
    const std::vector<double> rows{36, 8, 8, 36, 36, 8, 8, 36, 0, 0, 0, 0, 0, 0, 0, 0};
    // In the column of 8, 8, 0 and 0 the outer part is 0.5 against 4.5, a ratio of 0.11, which is
    // below 0.3.
    EXPECT_EQ((*Spline(0.3f, rows, 4))(1.5, 1.5), (-8 + 9 * 8) / 16.0);
}

TEST(Bicubic, MirrorsColumnsRepeatsRowsOrFillsAtTheBorders)
{
    const std::vector<uint16> samples{160, 320, 640};
    const auto half = [](double a, double b, double c, double d) { return (-a + 9 * b + 9 * c - d) / 16; };
    const auto row = Spline(1, samples, 3), column = Spline(1, samples, 1);
    EXPECT_EQ((*row)(0.5, 0), half(160, 160, 320, 640));
    EXPECT_EQ((*row)(1.5, 0), half(160, 320, 640, 640));
    // Beyond the right edge the columns run backwards, 640 and then 320.
    EXPECT_EQ((*row)(2.5, 0), half(320, 640, 640, 320));
    EXPECT_EQ((*column)(0.5, 0.5), half(160, 160, 320, 640));
    // Below the last row 640 simply repeats, unlike the columns above.
    EXPECT_EQ((*column)(0.5, 2.5), half(320, 640, 640, 640));

    column->SetFillValue(16);
    column->EnableBorderFill();
    // With the fill on, both rows past the end read 16 instead of 640.
    EXPECT_EQ((*column)(0, 2.5), half(320, 640, 16, 16));
    // A fractional column in an image one pixel wide has just one real neighbour, the 320.
    EXPECT_EQ((*column)(0.5, 1), half(16, 320, 16, 16));
}

TEST(Bicubic, ReadsNothingOutsideForWildCoordinates)
{
    const std::vector<double> samples{1, 2, 3, 4};
    const auto spline = Spline(0.3f, samples, 2);
    for (const double wild : {double(NAN), HUGE_VAL, -HUGE_VAL, 1e300, -1e300}) {
        EXPECT_TRUE(std::isnan((*spline)(wild, 0))) << wild;
        EXPECT_TRUE(std::isnan((*spline)(0, wild))) << wild;
    }
}

TEST(Bicubic, DoesNotDivideByInnerWeightsThatCancel)
{
    // At -1 the weights are 2, -3, 3 and -1, and at 2 the same in reverse.
    const std::vector<double> samples{0, 0, 1};
    // The position is reckoned from column 0 with an offset of -1, so the neighbours are 0, 0, 0
    // and 1, and the last weight gives -1. The inner weights -3 and 3 add up to 0 and cannot serve
    // as a divisor.
    EXPECT_EQ((*Spline(0.3f, samples, 3))(-1, 0), -1);
    // Here the neighbours are 0, 1, 1 and 0, and the weights 3 and -3 cancel.
    EXPECT_EQ((*Spline(0.3f, samples, 3))(4, 0), 0);
    EXPECT_EQ((*Spline(0.3f, samples, 1))(0, -1), -1);
    EXPECT_EQ((*Spline(0.3f, samples, 1))(1e20, 0), 0);
}

TEST(Bicubic, KeepsItsSamplesWhenInitializationIsRefused)
{
    const std::vector<uint32> samples{4294967295};
    const auto spline = Spline(1, samples, 1);
    EXPECT_RAISES(spline->Initialize(nullptr, 0, 0), Error,
                  "Null data pointer in BidimensionalInterpolation::Initialize()");
    EXPECT_RAISES(spline->Initialize(samples.data(), 1, 0), Error,
                  "Invalid dimensions in BidimensionalInterpolation::Initialize()");
    // Both refused calls must leave the first samples in use. A double holds this largest 32-bit
    // value exactly.
    EXPECT_EQ((*spline)(0, 0), 4294967295);
}

TEST(PixelInterpolation, DescribesItsThresholdAsGivenAndUsesItClamped)
{
    // The text shows the threshold as it was given, while the interpolation limits it to 0 to 1
    // and takes NaN as 0.
    for (const auto& [given, used, text] : {std::tuple{1.5f, 1.0, "1.50"}, {-0.2f, 0.0, "-0.20"}, {NAN, 0.0, "nan"}}) {
        const BicubicSplinePixelInterpolation factory(given);
        EXPECT_EQ(factory.Description(), String("Bicubic spline interpolation, c=") + text);
        const auto spline = factory.NewInterpolation(static_cast<float*>(nullptr));
        EXPECT_EQ(dynamic_cast<BicubicSplineInterpolation<float>&>(*spline).ClampingThreshold(), used);
    }
}

TEST(PixelInterpolation, RefusesSampleTypesByName)
{
    const BicubicPixelInterpolation bicubic;
    const String refusal = String(typeid(bicubic).name()) + ": Not implemented: Interpolate ";
    EXPECT_RAISES(bicubic.NewInterpolation(static_cast<dcomplex*>(nullptr)), NotImplemented,
                  refusal + "64-bit complex images");
    // The qualified call bypasses the bicubic override and reaches the base version, whose message
    // still names the object's real class.
    EXPECT_RAISES(bicubic.PixelInterpolation::NewInterpolation(static_cast<float*>(nullptr)), NotImplemented,
                  refusal + "32-bit floating point images");
    EXPECT_RAISES(bicubic.PixelInterpolation::NewInterpolation(static_cast<uint8*>(nullptr)), NotImplemented,
                  refusal + "8-bit integer images");
}

} // namespace
} // namespace ovl
