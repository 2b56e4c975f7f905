/*
 * Derives the common-environment covariance matrix C from each trait's c² and the correlations of
 * the common-environment effects.
 */
#include "SourcesRequest.h"

#include <cmath>

namespace zev {

// The diagonal is c²k P(k,k). Off-diagonal entries are r(k,l) times both standard deviations and
// are mirrored, so only the lower triangle of the correlations is read. For example, c² = 0.1 and
// P = 40 give C = 4 and sd = 2; with another sd of 3 and r = 0.5, the covariance is 3.
Matrix SourcesRequest::commonEnvironmentCovariances(const Matrix &P, const std::vector<double> &c2,
                                                    const Matrix &correlations)
{
    const int n = P.rows();
    std::vector<double> sd(static_cast<size_t>(n));
    for (int k = 1; k <= n; ++k)
        sd[static_cast<size_t>(k - 1)] = std::sqrt(c2.at(static_cast<size_t>(k - 1)) * P(k, k));
    Matrix C(n, n);
    for (int k = 1; k <= n; ++k) {
        C(k, k) = c2[static_cast<size_t>(k - 1)] * P(k, k);
        for (int l = 1; l < k; ++l)
            C(k, l) = C(l, k) = correlations(k, l) * sd[static_cast<size_t>(k - 1)] * sd[static_cast<size_t>(l - 1)];
    }
    return C;
}

} // namespace zev
