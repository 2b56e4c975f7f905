#pragma once

namespace zev {

/// The standard normal distribution, as the theory of selection needs it:
/// truncation selection keeps the candidates above a point z of a normal
/// distribution, and the intensity is the mean of what is kept.
class StandardNormal {
public:
    /// φ(x), the density.
    static double density(double x);
    /// Φ(x), the probability of a value below x.
    static double below(double x);
    /// 1 − Φ(x), the probability of a value above x, without the
    /// cancellation of computing 1 − Φ(x) for large x.
    static double above(double x);
    /// log Φ(x) and log(1 − Φ(x)); −infinity where the probability is 0 in doubles.
    static double logBelow(double x);
    static double logAbove(double x);
    /// Φ⁻¹(p) for 0 < p < 1, to full double precision (Acklam's rational
    /// approximation refined by one Halley step). Outside (0, 1):
    /// std::invalid_argument.
    static double quantile(double p);
};

} // namespace zev
