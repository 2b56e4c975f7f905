#include "StandardNormal.h"

#include <cmath>
#include <stdexcept>

namespace zev {

namespace {

constexpr double kSqrt2 = 1.41421356237309504880;
constexpr double kSqrt2Pi = 2.50662827463100050242;

// Acklam's rational approximation of the normal quantile (relative error
// below 1.15e-9), in a central region and two tails.
double roughQuantile(double p)
{
    static const double a[] = {-3.969683028665376e+01, 2.209460984245205e+02,  -2.759285104469687e+02,
                               1.383577518672690e+02,  -3.066479806614716e+01, 2.506628277459239e+00};
    static const double b[] = {-5.447609879822406e+01, 1.615858368580409e+02, -1.556989798598866e+02,
                               6.680131188771972e+01, -1.328068155288572e+01};
    static const double c[] = {-7.784894002430293e-03, -3.223964580411365e-01, -2.400758277161838e+00,
                               -2.549732539343734e+00, 4.374664141464968e+00,  2.938163982698783e+00};
    static const double d[] = {7.784695709041462e-03, 3.224671290700398e-01, 2.445134137142996e+00,
                               3.754408661907416e+00};
    constexpr double low = 0.02425;
    const auto tail = [&](double q) {
        return (((((c[0] * q + c[1]) * q + c[2]) * q + c[3]) * q + c[4]) * q + c[5])
            / ((((d[0] * q + d[1]) * q + d[2]) * q + d[3]) * q + 1.0);
    };
    if (p < low)
        return tail(std::sqrt(-2.0 * std::log(p)));
    if (p > 1.0 - low)
        return -tail(std::sqrt(-2.0 * std::log1p(-p)));
    const double q = p - 0.5;
    const double r = q * q;
    return (((((a[0] * r + a[1]) * r + a[2]) * r + a[3]) * r + a[4]) * r + a[5]) * q
        / (((((b[0] * r + b[1]) * r + b[2]) * r + b[3]) * r + b[4]) * r + 1.0);
}

} // namespace

double StandardNormal::density(double x)
{
    return std::exp(-0.5 * x * x) / kSqrt2Pi;
}

double StandardNormal::below(double x)
{
    return 0.5 * std::erfc(-x / kSqrt2);
}

double StandardNormal::above(double x)
{
    return 0.5 * std::erfc(x / kSqrt2);
}

double StandardNormal::logBelow(double x)
{
    return std::log(below(x));
}

double StandardNormal::logAbove(double x)
{
    return std::log(above(x));
}

// One Halley step on Φ(x) − p brings the approximation to full precision.
// In the upper half the step works on the upper tail, which keeps its
// digits where p is close to 1.
double StandardNormal::quantile(double p)
{
    if (!(p > 0.0 && p < 1.0))
        throw std::invalid_argument("the normal quantile needs 0 < p < 1");
    const double x = roughQuantile(p);
    const double error = x > 0.0 ? (1.0 - p) - above(x) : below(x) - p; // Φ(x) − p
    const double u = error * kSqrt2Pi * std::exp(0.5 * x * x);
    return x - u / (1.0 + 0.5 * x * u);
}

} // namespace zev
