#include "linear/Algebra.h"

#include "host/APIError.h"
#include "support/HostTest.h"
#include "support/Raises.h"

namespace ovl {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;
using testing::Pointwise;

template <typename T = double>
GenericMatrix<T> MatrixOf(int rows, std::initializer_list<double> elements)
{
    return {elements.begin(), rows, int(elements.size()) / rows};
}

std::vector<double> Listed(const auto& container)
{
    return {container.Begin(), container.End()};
}

using Algebra = HostTest;

TEST(Inverse, ClosedForms)
{
    EXPECT_THAT(MatrixOf(1, {4}).Inverse(), ElementsAre(0.25));
    EXPECT_THAT(MatrixOf(2, {1, 2, 3, 4}).Inverse(), ElementsAre(-2, 1, 1.5, -0.5));
    EXPECT_THAT(MatrixOf(3, {1, 2, 3, 0, 1, 4, 5, 6, 0}).Inverse(), ElementsAre(-24, 18, 5, 20, -15, -4, -5, 4, 1));
    EXPECT_THAT(MatrixOf(2, {0x1p-500, 0, 0, 0x1p-500}).Inverse(), ElementsAre(0x1p500, 0, 0, 0x1p500));
}

TEST(Inverse, RefusesSingularAndNonSquareMatrices)
{
    for (const DMatrix& a : {MatrixOf(1, {-0.0}), MatrixOf(2, {1, 2, 2, 4}), MatrixOf(3, {1, 2, 3, 1, 2, 3, 5, 6, 0}),
                             MatrixOf(2, {1, 2, NAN, 4})})
        EXPECT_RAISES(a.Inverse(), Error, "Invalid matrix inversion: Singular matrix.");
    for (const DMatrix& a : {DMatrix(), DMatrix(1.0, 2, 3)})
        EXPECT_RAISES(a.Inverse(), Error, "Invalid matrix inversion: Non-square or empty matrix.");
}

TEST_F(Algebra, LargerMatricesAreInvertedByTheHost)
{
    const DMatrix a = MatrixOf(4, {0, 1, 0, 0, 2, 0, 0, 0, 0, 0, 1, 2, 0, 0, 3, 4});
    const DMatrix inverse = a.Inverse(), expected = MatrixOf(4, {0, .5, 0, 0, 1, 0, 0, 0, 0, 0, -2, 1, 0, 0, 1.5, -.5});
    EXPECT_THAT(Listed(inverse), Pointwise(DoubleNear(1e-14), Listed(expected)));
    EXPECT_EQ(a[1][0], 2);
    EXPECT_RAISES(DMatrix(1.0, 4, 4).Inverse(), APIFunctionError,
                  "GaussJordanInPlaceD(): Low-level API function error");
}

TEST_F(Algebra, EliminationChecksShapesAndSparesSharers)
{
    const FMatrix a = MatrixOf<float>(2, {2, 0, 0, 4}), b = MatrixOf<float>(2, {6, 2});
    FMatrix inverse = a, solution = b, wide(1.f, 2, 3), row(1.f, 1, 2), empty;
    InPlaceGaussJordan(inverse, solution);
    EXPECT_THAT(inverse, ElementsAre(0.5, 0, 0, 0.25));
    EXPECT_THAT(solution, ElementsAre(3, 0.5));
    EXPECT_TRUE(a[0][0] == 2 && b[0][0] == 6);

    EXPECT_THROW(InPlaceGaussJordan(wide, solution), Error);
    EXPECT_THROW(InPlaceGaussJordan(inverse, row), Error);
    EXPECT_EQ(host.api.Numerical.GaussJordanInPlaceF.Calls(), 1);
    EXPECT_NO_THROW(InPlaceGaussJordan(empty, empty));
}

template <typename T>
void ExpectDecomposes(const GenericMatrix<T>& a, const std::vector<double>& singularValues)
{
    const GenericSVD<T> svd(a);
    const double tolerance = 100 * std::numeric_limits<T>::epsilon();
    ASSERT_THAT(Listed(svd.w), Pointwise(DoubleNear(tolerance), singularValues));
    ASSERT_TRUE(svd.v.Rows() == a.Cols() && svd.v.Cols() == a.Cols());
    for (int i = 0; i < a.Rows(); ++i)
        for (int j = 0; j < a.Cols(); ++j) {
            double sum = 0;
            for (int k = 0; k < a.Cols(); ++k)
                sum += svd.u[i][k] * svd.w[k] * svd.v[j][k];
            EXPECT_NEAR(sum, a[i][j], tolerance);
        }
}

TEST_F(Algebra, SingularValueDecomposition)
{
    ExpectDecomposes(MatrixOf(2, {3, 2, 2, 2, 3, -2}), {5, 3, 0});
    ExpectDecomposes(MatrixOf<float>(3, {3, 2, 2, 3, 2, -2}), {5, 3});
    ExpectDecomposes(MatrixOf<float>(3, {1, 2, 1, 2, 4, 2, 1, 2, 1}), {6, 0, 0});
    ExpectDecomposes(FMatrix(), {});

    host.api.Numerical.SVDInPlaceF.Refuse();
    EXPECT_RAISES(GenericSVD(FMatrix(1.f, 2, 2)), APIFunctionError, "SVDInPlaceF(): Low-level API function error");
}

} // namespace
} // namespace ovl
