/*
 * Passes matrices to the host's elimination and decomposition routines as tables of row pointers,
 * and inverts `double` matrices. Up to order 3 the inverse is the adjugate over the determinant;
 * larger orders are eliminated against an identity. The host writes into the arrays it gets, so
 * they come from the non-const accessors, which detach shared elements first.
 */
#include "linear/Algebra.h"

#include "foundation/Exception.h"
#include "host/API.h"

namespace ovl {
namespace {

template <typename T>
void RequireLinearSystem(const GenericMatrix<T>& A, const GenericMatrix<T>& B)
{
    if (A.Rows() != A.Cols() || B.Rows() != A.Rows())
        throw Error("Invalid Gauss-Jordan elimination: Non-square matrix or mismatched right-hand side.");
}

// For a 5 x 3 `A`, `w` gets 3 elements and `V` becomes 3 x 3, both unset until the host fills
// them.
template <typename T>
void PrepareFactors(const GenericMatrix<T>& A, GenericVector<T>& w, GenericMatrix<T>& V)
{
    w = GenericVector<T>(A.Cols());
    V = GenericMatrix<T>(A.Cols(), A.Cols());
}

template <int n>
DMatrix DividedByDeterminant(const double (&adjugate)[n][n], double determinant)
{
    // A NaN fails both comparisons and is rejected along with 0, while a tiny nonzero determinant
    // passes.
    if (!(determinant < 0 || determinant > 0))
        throw Error("Invalid matrix inversion: Singular matrix.");
    DMatrix inverse(n, n);
    double* element = inverse.Begin();
    // Dividing each element rounds once; multiplying by a stored reciprocal would round twice and
    // could change the last bit.
    for (const auto& row : adjugate)
        for (const double cofactor : row)
            *element++ = cofactor / determinant;
    return inverse;
}

} // namespace

void InPlaceGaussJordan(DMatrix& A, DMatrix& B)
{
    // Checked before `RowTable` detaches anything, so a refused call leaves both arguments as they
    // were.
    RequireLinearSystem(A, B);
    OVL_CHECKED(Numerical, GaussJordanInPlaceD, A.RowTable(), B.RowTable(), A.Rows(), B.Cols());
}

void InPlaceGaussJordan(FMatrix& A, FMatrix& B)
{
    RequireLinearSystem(A, B);
    OVL_CHECKED(Numerical, GaussJordanInPlaceF, A.RowTable(), B.RowTable(), A.Rows(), B.Cols());
}

void InPlaceSVDImplementation(DMatrix& A, DVector& w, DMatrix& V)
{
    PrepareFactors(A, w, V);
    OVL_CHECKED(Numerical, SVDInPlaceD, A.RowTable(), w.Begin(), V.RowTable(), A.Rows(), A.Cols());
}

void InPlaceSVDImplementation(FMatrix& A, FVector& w, FMatrix& V)
{
    PrepareFactors(A, w, V);
    OVL_CHECKED(Numerical, SVDInPlaceF, A.RowTable(), w.Begin(), V.RowTable(), A.Rows(), A.Cols());
}

// Registration results depend, to the last bit, on the order of the operations in the closed forms.
template <>
DMatrix DMatrix::Inverse() const
{
    const DMatrix& a = *this;
    const int n = Rows();
    if (n != Cols() || n == 0)
        throw Error("Invalid matrix inversion: Non-square or empty matrix.");

    if (n == 1)
        return DividedByDeterminant<1>({{1}}, a[0][0]);
    // For {{4, 7}, {2, 6}} the determinant is 6 * 4 - 2 * 7 = 10, and the inverse {{0.6, -0.7},
    // {-0.2, 0.4}}.
    if (n == 2)
        return DividedByDeterminant<2>({{a[1][1], -a[0][1]}, {-a[1][0], a[0][0]}},
                                       a[1][1] * a[0][0] - a[1][0] * a[0][1]);
    if (n == 3) {
        // With cyclic indices a cofactor needs no sign.
        const auto C = [&a](int i, int j) {
            // C(0, 1) takes rows 1, 2 and columns 2, 0, giving a12 * a20 - a10 * a22, with the
            // minus sign already included.
            const int i1 = (i + 1) % 3, i2 = (i + 2) % 3, j1 = (j + 1) % 3, j2 = (j + 2) % 3;
            return a[i1][j1] * a[i2][j2] - a[i1][j2] * a[i2][j1];
        };
        // The cofactors are listed transposed, as the adjugate requires, and the determinant is
        // expanded along row 0.
        return DividedByDeterminant<3>(
            {{C(0, 0), C(1, 0), C(2, 0)}, {C(0, 1), C(1, 1), C(2, 1)}, {C(0, 2), C(1, 2), C(2, 2)}},
            a[0][0] * C(0, 0) + a[0][1] * C(0, 1) + a[0][2] * C(0, 2));
    }

    // `inverse` shares this matrix's elements until the elimination detaches it, so the source
    // keeps its values.
    DMatrix inverse = a, identity(0.0, n, n);
    for (int i = 0; i < n; ++i)
        identity[i][i] = 1;
    InPlaceGaussJordan(inverse, identity);
    return inverse;
}

} // namespace ovl
