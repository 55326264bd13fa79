#pragma once

#include "linear/Matrix.h"
#include "linear/Vector.h"

// Front ends to the host's numerical services. Matrices that shared elements with an argument keep their values.
// When the host fails they raise `APIFunctionError`, and the arguments hold whatever it left in them.
namespace ovl {

/// Replaces `A` by its inverse; `B` holds the right-hand sides. Raises `Error` unless `A` is square and `B` has as
/// many rows.
void InPlaceGaussJordan(DMatrix& A, DMatrix& B);
void InPlaceGaussJordan(FMatrix& A, FMatrix& B);

/// Replaces the m x n matrix `A` by U, `w` by the n singular values and `V` by the n x n right factor.
void InPlaceSVDImplementation(DMatrix& A, DVector& w, DMatrix& V);
void InPlaceSVDImplementation(FMatrix& A, FVector& w, FMatrix& V);

/// The singular value decomposition A = u diag(w) v^T, with the singular values in the host's order.
template <typename T>
struct GenericSVD {
    explicit GenericSVD(const GenericMatrix<T>& A) : u(A) { InPlaceSVDImplementation(u, w, v); }

    GenericMatrix<T> u;
    GenericVector<T> w;
    GenericMatrix<T> v;
};

} // namespace ovl
