/*
 * Checks the kernel classes without an image: resizing, sharing of coefficients between clones,
 * splitting a kernel into a row and a column, and the shape of Gaussian kernels. Gaussian() builds
 * a filter from deviation, cut-off, axis ratio and angle, and Values() copies a container so that
 * it can be compared as a whole. A Gaussian's size and deviation determine each other through the
 * cut-off, so several expected numbers follow from that one relation.
 */
#include "foundation/Exception.h"
#include "support/HostTest.h"
#include "transform/GaussianFilter.h"

namespace ovl {
namespace {

using testing::ElementsAre, testing::FloatNear, testing::Pointwise;
using Filter = HostTest;

// The product of the column 1, 2, 1 and the row 1, 2, 1, so it is separable until a coefficient
// changes.
constexpr float binomial[] = {1, 2, 1, 2, 4, 2, 1, 2, 1};

std::vector<float> Values(const auto& container)
{
    return {container.Begin(), container.End()};
}

GaussianFilter Gaussian(float sigma, float epsilon, float rho = 1, float theta = 0)
{
    GaussianFilter filter;
    filter.Initialize(sigma, epsilon, rho, theta);
    return filter;
}

TEST_F(Filter, ResizesToAnOddSizeOfZerosAndKeepsItsName)
{
    // Even sizes grow to the next odd one, anything else below 3 becomes 3, and only 0 empties the
    // filter.
    for (const auto& [asked, size] : {std::pair{4, 5}, {7, 7}, {1, 3}, {-7, 3}, {0, 0}}) {
        KernelFilter kernel(binomial, 3);
        kernel.Rename(" \t a b\r\n");
        kernel.Flip();
        kernel.Resize(asked);
        EXPECT_EQ(Values(kernel.Coefficients()), std::vector<float>(size * size));
        EXPECT_FALSE(kernel.IsFlipped());
        EXPECT_EQ(kernel.Name(), "a b");

        SeparableFilter separable;
        separable.Resize(asked);
        EXPECT_EQ(Values(separable.RowFilter()), std::vector<float>(size));
        EXPECT_EQ(Values(separable.ColumnFilter()), std::vector<float>(size));
    }
    // Without data the coefficients are zero, and the constructor, unlike Resize, keeps an even
    // size.
    EXPECT_EQ(Values(KernelFilter(nullptr, 2).Coefficients()), std::vector<float>(4));
}

TEST_F(Filter, CloneSharesCoefficientsUntilWrittenAndKeepsItsClass)
{
    GaussianFilter filter = Gaussian(1, 0.01f, 0.5f, 1);
    filter.Flip();
    const auto clone = filter.Clone();
    EXPECT_EQ(clone->Coefficients().Begin(), filter.Coefficients().Begin());
    EXPECT_TRUE(clone->IsFlipped());
    EXPECT_EQ(dynamic_cast<GaussianFilter&>(*clone).Rho(), 0.5f);

    // Writing gives the filter coefficients of its own. The clone keeps the central 1 of the 7 x 7
    // Gaussian.
    filter[3][3] = 7;
    EXPECT_EQ((*clone)[3][3], 1);
    filter.Clear();
    EXPECT_TRUE(filter.IsEmpty());
    EXPECT_EQ(filter.Rho(), 0.5f);
}

TEST_F(Filter, SeparatesARankOneKernelIntoRowAndColumnOfEqualWeight)
{
    const float sobel[] = {-0.25, 0, 0.25, -0.5, 0, 0.5, -0.25, 0, 0.25};
    const KernelFilter kernel(sobel, 3, "Sobel");
    const SeparableFilter parts = kernel.AsSeparableFilter(0.001f);
    ASSERT_FALSE(parts.IsEmpty());
    EXPECT_EQ(parts.Name(), "Sobel");
    const FVector &row = parts.RowFilter(), &column = parts.ColumnFilter();
    for (int i = 0; i < 9; ++i)
        EXPECT_NEAR(column[i / 3] * row[i % 3], sobel[i], 1e-6);
    // The norm of the kernel, the square root of 0.75, is the product of both norms, so each part
    // has about 0.93.
    EXPECT_NEAR(std::hypot(row[0], row[1], row[2]), std::hypot(column[0], column[1], column[2]), 1e-6);
    EXPECT_TRUE(kernel.IsSeparable());
}

TEST_F(Filter, IsNotSeparableWhenEmptyOrOffByOneCoefficient)
{
    EXPECT_FALSE(KernelFilter().IsSeparable());
    // An error of 0.01 fails a tolerance of 0.001 but passes 0.1. NaN must fail both.
    for (const float corner : {1.01f, NAN}) {
        KernelFilter kernel(binomial, 3, "Named");
        kernel[2][2] = corner;
        const SeparableFilter parts = kernel.AsSeparableFilter(0.001f);
        EXPECT_TRUE(parts.IsEmpty() && parts.Name().IsEmpty()) << corner;
        EXPECT_EQ(kernel.AsSeparableFilter(0.1f).IsEmpty(), std::isnan(corner));
    }
}

TEST_F(Filter, GaussianTakesItsSizeFromSigmaAndEpsilonOrSigmaFromItsSize)
{
    // The half width is sigma * sqrt(-2 ln |epsilon|): 0.01 gives 6.07, so 6 taps on each side of
    // the centre and a size of 13. From 1 upwards, or at 0, the minimum of 3 applies.
    for (const auto& [epsilon, size] : {std::pair{0.01f, 13}, {-0.1f, 9}, {0.001f, 15}, {1, 3}, {0, 3}, {2, 3}})
        EXPECT_EQ(Gaussian(2, epsilon).Size(), size) << epsilon;

    GaussianFilter filter = Gaussian(5, -0.01f, 1.7f, -1);
    // A refused call must leave the earlier parameters, which were already brought into range: rho
    // 1.7 to 1 and theta -1 to 0.
    EXPECT_THROW(filter.Initialize(1e12f, 0.5f, 0, 1), Error);
    EXPECT_THAT((std::array{filter.Sigma(), filter.Epsilon(), filter.Rho(), filter.Theta()}),
                ElementsAre(5, 0.01f, 1, 0));
    filter.Resize(12);
    // The size becomes 13, and sigma is chosen so that the kernel falls to epsilon at its edge: 6
    // / sqrt(-2 ln 0.01) = 1.977.
    EXPECT_NEAR(filter.Sigma(), 1.977, 0.001);
    EXPECT_NEAR(filter[0][6], 0.01, 1e-7);
}

TEST_F(Filter, GaussianFollowsItsTurnedEllipse)
{
    for (const auto& [rho, theta] : {std::pair{1.0f, 0.0f}, {1, 1}, {0.5f, 0}, {0.5f, 0.6f}}) {
        const GaussianFilter filter = Gaussian(2, 0.01f, rho, theta);
        std::vector<float> expected;
        for (int y = -6; y <= 6; ++y)
            for (int x = -6; x <= 6; ++x) {
                // Distances along and across the turned axis, each in units of its own deviation.
                // The peak is 1, as nothing is normalized.
                const double along = (x * std::cos(theta) - y * std::sin(theta)) / 2;
                const double across = (x * std::sin(theta) + y * std::cos(theta)) / (2 * rho);
                expected.push_back(std::exp(-(along * along + across * across) / 2));
            }
        EXPECT_THAT(Values(filter.Coefficients()), Pointwise(FloatNear(1e-6), expected)) << rho << " " << theta;

        // Only the round shape counts as separable, although an ellipse along the axes, such as
        // (0.5, 0), could be factored too.
        EXPECT_EQ(filter.IsSeparable(), rho == 1);
        const SeparableFilter parts = filter.AsSeparableFilter(0);
        // The middle row serves as both factors because the centre is 1. For other shapes the
        // range is empty, as the parts must be.
        EXPECT_EQ(Values(parts.RowFilter()), std::vector<float>(filter[6], filter[6] + (rho == 1 ? 13 : 0)));
        EXPECT_TRUE(parts.RowFilter() == parts.ColumnFilter());
    }
    EXPECT_TRUE(GaussianFilter().AsSeparableFilter(0).IsEmpty());
}

TEST_F(Filter, GaussianWithoutDeviationIsAPointOrALine)
{
    const float side = std::exp(-0.5);
    EXPECT_THAT(Values(Gaussian(0, 0.01f).Coefficients()), ElementsAre(0, 0, 0, 0, 1, 0, 0, 0, 0));
    // With rho 0 only taps on the axis itself remain. Epsilon 0.5 gives a half width of 1.18,
    // hence one tap per side.
    EXPECT_THAT(Values(Gaussian(1, 0.5f, 0).Coefficients()), ElementsAre(0, 0, 0, side, 1, side, 0, 0, 0));
    EXPECT_THAT(Values(Gaussian(1, 0.5f, 0, std::numbers::pi / 2).Coefficients()),
                ElementsAre(0, side, 0, 0, 1, 0, 0, side, 0));
}

} // namespace
} // namespace ovl
