#pragma once

#include "Matrix.h"

namespace zev {

/// C(i, j) = Σ_t A(i, t) · B(t, j) for i over the rows of A, j over the columns
/// of B and t over the rows of B, summed in ascending t from 0.0. C must be
/// created by the caller (cells outside that range are left alone) and must be
/// a different object from A and B. A cell outside an operand raises
/// SubscriptOutOfRange; a non-finite product or sum raises Overflow.
void MatrixMultiply(const Matrix &A, const Matrix &B, Matrix &C);

/// T(j, i) = A(i, j) over the shape of A. T is created by the caller with at
/// least columns(A) rows and rows(A) columns, otherwise SubscriptOutOfRange.
void MatrixTranspose(const Matrix &A, Matrix &T);

/// Gauss–Jordan inverse of A (n = rows of A) in a fixed 20 × 40 scratch area.
/// A pivot is exchanged only when it is exactly 0.0 (the first non-zero row
/// below wins); there is no tolerance. On success Ainv = A⁻¹ and ok = true. On
/// failure (n > 20, A narrower than n, a singular pivot column, a non-finite
/// step) ok = false and Ainv is the n × n zero matrix. Never raises; A is not
/// modified.
void MatrixInverse(const Matrix &A, Matrix &Ainv, bool &ok);

} // namespace zev
