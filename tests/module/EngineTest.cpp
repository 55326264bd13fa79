#include "module/VelquorEngine.h"
#include "support/HostTest.h"
#include "support/Images.h"

namespace ovl {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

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

/// The sums of `terms(x, y)` over `area`, each row from the left and then the rows from the top.
template <size_t count, typename Terms>
std::array<double, count> SumRowByRow(const Rect& area, Terms terms)
{
    std::array<double, count> total = {};
    for (int y = area.y0; y < area.y1; ++y) {
        std::array<double, count> row = {};
        for (int x = area.x0; x < area.x1; ++x) {
            const std::array<double, count> term = terms(x, y);
            for (size_t k = 0; k < count; ++k)
                row[k] += term[k];
        }
        for (size_t k = 0; k < count; ++k)
            total[k] += row[k];
    }
    return total;
}

TEST_F(Engine, SumsRowByRowWithAnyNumberOfThreads)
{
    // With noise, any other order of the additions shows in the last bits.
    std::mt19937 random;
    constexpr int width = 157, height = 203, cx = width >> 2, cy = height >> 2;
    const auto noise = [&] { return RandomImage<DoublePixelTraits>(random, width, height); };
    const DImage gx = noise(), gy = noise(), moving = noise(), reference = noise();

    const Rect whole(width, height), window(width / 3, height / 3, 2 * width / 3, 2 * height / 3);
    const auto normal = [&](int x, int y) {
        const double a = gx.Pixel(x, y), b = gy.Pixel(x, y), g = (x - cx) * b - (y - cy) * a;
        return std::array{a * a, a * b, b * b, a * g, b * g, g * g};
    };
    const auto target = [&](int x, int y) {
        const double a = gx.Pixel(x, y), b = gy.Pixel(x, y), g = (x - cx) * b - (y - cy) * a;
        const double s = moving.Pixel(x, y), r = reference.Pixel(x, y), d = s != 0 && r != 0 ? s - r : 0;
        return std::array{a * d, b * d, g * d};
    };
    const auto [aa, ab, bb, ag, bg, gg] = SumRowByRow<6>(whole, normal);
    const double normal3[] = {aa, ab, ag, ab, bb, bg, ag, bg, gg};
    const DMatrix M3 = DMatrix(normal3, 3, 3).Inverse();
    const std::array<double, 6> central = SumRowByRow<6>(window, normal);
    const double det = central[0] * central[2] - central[1] * central[1];
    const std::array<double, 3> V3 = SumRowByRow<3>(whole, target), V2 = SumRowByRow<3>(window, target);

    for (const int threads : {1, 8}) {
        SCOPED_TRACE(threads);
        UseThreads(threads);
        DMatrix M(3, 3);
        VelquorEngine::BuildRefData(M, gx, gy, 0);
        EXPECT_THAT(M, ElementsAreArray(M3));
        M = DMatrix(2, 2);
        VelquorEngine::BuildRefData(M, gx, gy, 0);
        EXPECT_THAT(M, ElementsAre(central[2] / det, -central[1] / det, -central[1] / det, central[0] / det));

        DVector V(3);
        VelquorEngine::BuildTargetData(V, moving, reference, gx, gy, 0);
        EXPECT_THAT(V, ElementsAreArray(V3));
        V = DVector(2);
        VelquorEngine::BuildTargetData(V, moving, reference, gx, gy, 0);
        EXPECT_THAT(V, ElementsAre(V2[0], V2[1]));
    }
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
