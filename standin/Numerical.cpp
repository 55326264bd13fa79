/*
 * Solves linear systems and decomposes matrices in place, in tables of row pointers. Input is
 * copied into a double matrix and checked before anything is written back, so a refusal leaves the
 * caller's tables as they were.
 */
#include "standin/Numerical.h"

#include <Eigen/LU>
#include <Eigen/SVD>

namespace standin {
namespace {

using Eigen::MatrixXd;

template <typename T>
MatrixXd Load(T* const* table, int rows, int cols)
{
    MatrixXd matrix = MatrixXd::NullaryExpr(rows, cols, [table](auto i, auto j) { return table[i][j]; });
    if (!matrix.allFinite())
        throw Refusal();
    return matrix;
}

template <typename T>
void Store(const MatrixXd& matrix, T* const* table)
{
    for (int i = 0; i < matrix.rows(); ++i)
        for (int j = 0; j < matrix.cols(); ++j)
            table[i][j] = T(matrix(i, j));
}

template <typename T>
bool Eliminate(T* const* A, T* const* B, int n, int m)
{
    if (n == 0)
        return true;
    Eigen::FullPivLU<MatrixXd> lu(Load(A, n, n));
    lu.setThreshold(0); // a badly scaled matrix is not a singular one
    if (!lu.isInvertible())
        throw Refusal();
    // B becomes the solution X of AX = B, and then A becomes its own inverse. Both come from the
    // factorisation, so overwriting the tables does not disturb it.
    Store(lu.solve(Load(B, n, m)), B);
    Store(lu.solve(MatrixXd::Identity(n, n).eval()), A);
    return true;
}

template <typename T>
bool Decompose(T* const* A, T* w, T* const* V, int m, int n)
{
    if (m == 0 || n == 0)
        return true;
    // Rows of zeros give a wide matrix its n singular values.
    MatrixXd tall = MatrixXd::Zero(std::max(m, n), n);
    tall.topRows(m) = Load(A, m, n);
    const Eigen::JacobiSVD<MatrixXd> svd(tall, Eigen::ComputeThinU | Eigen::ComputeThinV);
    // Drops the rows that were added: a 2 x 3 input is decomposed as 3 x 3, and the first 2 rows
    // of U fit back into A.
    Store(svd.matrixU().topRows(m), A);
    Store(svd.matrixV(), V);
    std::copy_n(svd.singularValues().data(), n, w);
    return true;
}

} // namespace

Numerical::Numerical(Host& host)
{
    host.api.Numerical.GaussJordanInPlaceD = Eliminate<double>;
    host.api.Numerical.GaussJordanInPlaceF = Eliminate<float>;
    host.api.Numerical.SVDInPlaceD = Decompose<double>;
    host.api.Numerical.SVDInPlaceF = Decompose<float>;
}

} // namespace standin
