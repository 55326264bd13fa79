#include "module/VelquorEngine.h"
#include "support/HostTest.h"
#include "support/Images.h"

namespace ovl {
namespace {

using testing::ElementsAre;

using Engine = HostTest;

TEST_F(Engine, GradientsKeepTheirSign)
{
    DImage gx, gy;
    VelquorEngine::GetGradient(NumberedImage<DoublePixelTraits>(5, 4), gx, gy); // rises by 1 in x and by 10 in y
    EXPECT_EQ(gx.Pixel(2, 1), -2);
    EXPECT_EQ(gy.Pixel(2, 1), -20);
}

TEST_F(Engine, SumsCoverTheirWindowAndSkipEmptyPixels)
{
    const auto constant = [](double value) { return DImage(10, 7).Fill(value); };
    const DImage gx = constant(1), gy = constant(2);
    DImage moving = constant(3), reference = constant(2);
    moving.Pixel(3, 2) = 0;
    reference.Pixel(2, 1) = NAN;

    // Columns 3 to 5 of rows 2 and 3.
    DVector V(2);
    VelquorEngine::BuildTargetData(V, moving, reference, gx, gy, 0);
    EXPECT_THAT(V, ElementsAre(5, 10));

    // About (2, 1), the sum of 2 (x - 2) - (y - 1) is 350 - 140, of which 1 falls on the empty pixels.
    V = DVector(3);
    VelquorEngine::BuildTargetData(V, moving, reference, gx, gy, 0);
    EXPECT_THAT(V, ElementsAre(68, 136, 209));
}

TEST_F(Engine, StopsAtTheIterationLimits)
{
    // The moving image is flat, so no estimate changes the difference and each correction is like the last.
    std::mt19937 random;
    const DImage moving = DImage(200, 200).Fill(1.0), reference = RandomImage<DoublePixelTraits>(random, 40, 40);
    double dx = 80, dy = 80, rotation = 0;
    VelquorEngine::RegisterFrames(moving, reference, dx, dy);
    EXPECT_THAT(hostConsole.TakeText(), testing::StartsWith("Iterations: 30\n"));
    VelquorEngine::RegisterFrames(moving, reference, dx = 80, dy = 80, rotation);
    EXPECT_THAT(hostConsole.TakeText(), testing::StartsWith("Iterations: 50\n"));
}

} // namespace
} // namespace ovl
