/*
 * Times inverting a symmetric positive definite matrix of order 10 and of order 18, the same
 * matrix in every round, with the result written into one reused matrix.
 */
#include "matrix/MatrixOperations.h"

#include <benchmark/benchmark.h>

using namespace zev;

namespace {

// A well-conditioned symmetric positive definite matrix of size n.
Matrix spd(int n)
{
    Matrix m(n, n);
    for (int r = 1; r <= n; ++r)
        for (int c = 1; c <= n; ++c)
            m(r, c) = (r == c) ? n + 1.0 : 1.0 / (r + c);
    return m;
}

void BM_MatrixInverse(benchmark::State &state)
{
    const Matrix a = spd(static_cast<int>(state.range(0)));
    Matrix inv(1, 1);
    bool ok = false;
    for (auto _ : state) {
        MatrixInverse(a, inv, ok);
        benchmark::DoNotOptimize(inv);
    }
}

} // namespace

BENCHMARK(BM_MatrixInverse)->Arg(10)->Arg(18);
