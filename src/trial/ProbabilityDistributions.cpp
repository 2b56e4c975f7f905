#include "ProbabilityDistributions.h"

#include <cmath>
#include <limits>

namespace zev {

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// The continued fraction of I_x(a, b) (A&S 26.5.8) by the modified Lentz
// method: converges quickly for x < (a + 1) / (a + b + 2), where it is used.
// NaN when it has not settled within the iterations, which grow with
// √max(a, b) and stay far below the bound for any trial ZEV can read.
double betaContinuedFraction(double a, double b, double x)
{
    constexpr double kTiny = 1e-300;
    constexpr double kEpsilon = 1e-16;
    constexpr int kMaxIterations = 100000;
    const double qab = a + b;
    const double qap = a + 1.0;
    const double qam = a - 1.0;
    double c = 1.0;
    double d = 1.0 - qab * x / qap;
    if (std::fabs(d) < kTiny)
        d = kTiny;
    d = 1.0 / d;
    double h = d;
    for (int m = 1; m <= kMaxIterations; ++m) {
        const double m2 = 2.0 * m;
        // The even step, d(2m) = m (b − m) x / ((a + 2m − 1)(a + 2m)).
        double aa = m * (b - m) * x / ((qam + m2) * (a + m2));
        d = 1.0 + aa * d;
        if (std::fabs(d) < kTiny)
            d = kTiny;
        c = 1.0 + aa / c;
        if (std::fabs(c) < kTiny)
            c = kTiny;
        d = 1.0 / d;
        h *= d * c;
        // The odd step, d(2m + 1) = −(a + m)(a + b + m) x / ((a + 2m)(a + 2m + 1)).
        aa = -(a + m) * (qab + m) * x / ((a + m2) * (qap + m2));
        d = 1.0 + aa * d;
        if (std::fabs(d) < kTiny)
            d = kTiny;
        c = 1.0 + aa / c;
        if (std::fabs(c) < kTiny)
            c = kTiny;
        d = 1.0 / d;
        const double step = d * c;
        h *= step;
        if (std::fabs(step - 1.0) < kEpsilon)
            return h;
    }
    return kNaN;
}

// I_x(a, b) with y = 1 − x given separately, so a caller who knows y more
// exactly than 1 − x (a tail probability far out) loses no digits to it.
double incompleteBeta(double a, double b, double x, double y)
{
    if (!(a > 0.0) || !(b > 0.0) || !(x >= 0.0) || !(y >= 0.0) || std::isinf(a) || std::isinf(b))
        return kNaN;
    if (x == 0.0)
        return 0.0;
    if (y == 0.0)
        return 1.0;
    // x^a y^b / (a B(a, b)) in logarithms, so large degrees of freedom
    // neither overflow nor underflow on the way.
    const double logFront = std::lgamma(a + b) - std::lgamma(a) - std::lgamma(b) + a * std::log(x) + b * std::log(y);
    // Each tail from the side where the fraction converges; the other side
    // is its complement by I_x(a, b) = 1 − I_y(b, a).
    if (x < (a + 1.0) / (a + b + 2.0))
        return std::exp(logFront) * betaContinuedFraction(a, b, x) / a;
    return 1.0 - std::exp(logFront) * betaContinuedFraction(b, a, y) / b;
}

// P(|T| > t) for t ≥ 0: I_{df/(df+t²)}(df/2, 1/2).
double studentTwoSidedTail(double t, double df)
{
    const double t2 = t * t;
    return incompleteBeta(df / 2.0, 0.5, df / (df + t2), t2 / (df + t2));
}

} // namespace

double regularizedIncompleteBeta(double a, double b, double x)
{
    if (!(x >= 0.0 && x <= 1.0))
        return kNaN;
    return incompleteBeta(a, b, x, 1.0 - x);
}

double fDistributionUpperTail(double f, double d1, double d2)
{
    if (std::isnan(f) || !(d1 > 0.0) || !(d2 > 0.0))
        return kNaN;
    if (f <= 0.0)
        return 1.0;
    if (std::isinf(f))
        return 0.0;
    // P(F > f) = I_x(d2/2, d1/2) with x = d2 / (d2 + d1 f); 1 − x is formed
    // directly, which keeps a small p-value exact in its leading digits.
    const double scaled = d1 * f;
    return incompleteBeta(d2 / 2.0, d1 / 2.0, d2 / (d2 + scaled), scaled / (d2 + scaled));
}

double studentTQuantile(double probability, double df)
{
    if (!(probability > 0.0 && probability < 1.0) || !(df > 0.0))
        return kNaN;
    if (probability == 0.5)
        return 0.0;
    const bool upper = probability > 0.5;
    // The two-sided tail beyond |t| that the quantile leaves.
    const double tail = upper ? 2.0 * (1.0 - probability) : 2.0 * probability;
    // The tail falls as t grows: bracket the root, then close in on it by
    // Newton steps (the tail's slope is −2 × the density), halving the
    // bracket instead whenever a step would leave it, until the bracket
    // cannot shrink further or a step no longer changes t.
    double low = 0.0;
    double high = 2.0;
    while (studentTwoSidedTail(high, df) > tail) {
        low = high;
        high *= 2.0;
        if (std::isinf(high))
            return kNaN;
    }
    const double logScale =
        std::lgamma((df + 1.0) / 2.0) - std::lgamma(df / 2.0) - 0.5 * std::log(df * std::acos(-1.0));
    double t = (low + high) / 2.0;
    for (int step = 0; step < 200; ++step) {
        const double excess = studentTwoSidedTail(t, df) - tail;
        if (std::isnan(excess))
            return kNaN;
        if (excess == 0.0)
            break;
        (excess > 0.0 ? low : high) = t;
        const double density = std::exp(logScale - (df + 1.0) / 2.0 * std::log1p(t * t / df));
        double next = t + excess / (2.0 * density);
        if (!(next > low && next < high))
            next = low + (high - low) / 2.0;
        if (next == t || high - low <= 4.0 * std::numeric_limits<double>::epsilon() * high)
            break;
        t = next;
    }
    return upper ? t : -t;
}

} // namespace zev
