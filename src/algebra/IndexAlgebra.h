#pragma once

// Small helpers over MatrixMultiply, MatrixTranspose and MatrixInverse that
// create each result in exactly the shape its operation needs, so the steps
// of a construction read like their formulas.

#include "matrix/Matrix.h"

namespace zev::IndexAlgebra {

/// A′ (columns × rows).
Matrix transposed(const Matrix &A);

/// A × B (rows of A × columns of B); raises what MatrixMultiply raises.
Matrix product(const Matrix &A, const Matrix &B);

/// The single cell of (x′ × V) × y, with x and y column vectors.
double quadraticForm(const Matrix &x, const Matrix &V, const Matrix &y);

/// A⁻¹, or the zero matrix when A cannot be inverted (ok tells which).
Matrix inverse(const Matrix &A, bool &ok);

/// A⁻¹ whose success is not consulted: a failed inversion gives zeros.
Matrix inverseOrZero(const Matrix &A);

/// Rows first..last of a column vector, as a column vector of its own.
Matrix rows(const Matrix &x, int first, int last);

} // namespace zev::IndexAlgebra
