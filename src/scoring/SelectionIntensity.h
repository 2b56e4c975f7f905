#pragma once

#include <QString>
#include <optional>

namespace zev {

/// The selection intensity i, the mean of the selected in standard
/// deviations above the mean of all candidates, from the proportion kept.
///
/// In a large population, keeping the proportion p above the truncation
/// point z = Φ⁻¹(1 − p) gives i = φ(z) / p. When only N candidates are
/// there and k = round(p · N) of them are kept, the expected mean of the k
/// largest of N independent standard normal values is smaller; it is
/// computed by integrating the densities of their order statistics.
class SelectionIntensity {
public:
    /// i = φ(z) / p for a large population, 0 < p < 1 (else std::invalid_argument).
    static double forProportion(double p);

    /// The expected mean of the k largest of N independent standard normal
    /// values, 1 ≤ k ≤ N (else std::invalid_argument), accurate to 1e-9:
    ///     (N / k) (N − 1) C(N − 2, k − 1) ∫ φ(x)² (1 − Φ(x))^(k−1) Φ(x)^(N−k−1) dx,
    /// the order-statistic densities of ranks N − k + 1 .. N summed and
    /// integrated by parts. Keeping all N gives 0.
    static double forCandidates(int kept, int candidates);

    /// k = round(p · N), the number kept of N candidates.
    static int keptOf(double p, int candidates);

    /// The intensity for p and, when given, N candidates (i for k = round(p · N)
    /// of them); needs refusal(p, N) to be empty (else std::invalid_argument).
    static double of(double p, std::optional<int> candidates);

    /// Why p (and N) give no intensity, in a sentence for the breeder: p
    /// outside (0, 1), p below 1e-300 (its intensity leaves the doubles),
    /// N below 1, or k = round(p · N) below 1. Empty when
    /// they give one.
    static QString refusal(double p, std::optional<int> candidates);

    /// The proportion p of a large population whose selection gives the
    /// intensity i > 0 (else std::invalid_argument): the inverse of
    /// forProportion, accurate to the last digits.
    static double proportionFor(double intensity);
};

} // namespace zev
