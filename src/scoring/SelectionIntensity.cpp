#include "SelectionIntensity.h"

#include "StandardNormal.h"
#include "common/NumberText.h"

#include <QLocale>
#include <array>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace zev {

namespace {

// The logarithm of the integrand of forCandidates without its constant:
// 2 log φ(x) + (k − 1) log(1 − Φ(x)) + (N − k − 1) log Φ(x). It is concave in
// x (each term is), and falls at least as fast as −(x − x*)² from its top x*.
class OrderStatisticsIntegrand {
public:
    OrderStatisticsIntegrand(int kept, int candidates) : m_above(kept - 1), m_below(candidates - kept - 1) {}

    double log(double x) const
    {
        double value = -x * x - std::log(2.0 * M_PI);
        if (m_above > 0)
            value += m_above * StandardNormal::logAbove(x);
        if (m_below > 0)
            value += m_below * StandardNormal::logBelow(x);
        return value;
    }

    // The derivative of log(x); it falls as x grows.
    double slope(double x) const
    {
        double value = -2.0 * x;
        const double logDensity = -0.5 * x * x - 0.5 * std::log(2.0 * M_PI);
        if (m_above > 0)
            value -= m_above * std::exp(logDensity - StandardNormal::logAbove(x));
        if (m_below > 0)
            value += m_below * std::exp(logDensity - StandardNormal::logBelow(x));
        return value;
    }

private:
    double m_above;
    double m_below;
};

// Bisection for the point where a falling function f crosses zero in [a, b].
template <typename F>
double crossing(F f, double a, double b)
{
    for (int step = 0; step < 200 && b - a > 1e-15 * (1.0 + std::fabs(a)); ++step) {
        const double middle = 0.5 * (a + b);
        (f(middle) > 0.0 ? a : b) = middle;
    }
    return 0.5 * (a + b);
}

// Composite five-point Gauss–Legendre rule on `panels` equal panels.
template <typename F>
double gaussLegendre(F f, double a, double b, int panels)
{
    static const std::array<double, 5> nodes = {0.0, -0.5384693101056831, 0.5384693101056831, -0.9061798459386640,
                                                0.9061798459386640};
    static const std::array<double, 5> weights = {0.5688888888888889, 0.4786286704993665, 0.4786286704993665,
                                                  0.2369268850561891, 0.2369268850561891};
    const double width = (b - a) / panels;
    double sum = 0.0;
    for (int panel = 0; panel < panels; ++panel) {
        const double centre = a + (panel + 0.5) * width;
        for (size_t k = 0; k < nodes.size(); ++k)
            sum += weights[k] * f(centre + 0.5 * width * nodes[k]);
    }
    return 0.5 * width * sum;
}

double logChoose(double n, double r)
{
    return std::lgamma(n + 1.0) - std::lgamma(r + 1.0) - std::lgamma(n - r + 1.0);
}

// A proportion as a percentage; one too large to be written so (1e308) as
// it was given.
QString percent(double p)
{
    const NumberText numbers(QLocale::c());
    return std::isfinite(p * 100.0) ? numbers.toText(p * 100.0) + QStringLiteral(" %") : numbers.toText(p);
}

// Below this the upper tail's point z leaves the doubles (z > 37), and the
// intensity φ(z)/p with it.
constexpr double kSmallestProportion = 1e-300;

} // namespace

double SelectionIntensity::forProportion(double p)
{
    if (!(p > 0.0 && p < 1.0))
        throw std::invalid_argument("a proportion selected must lie between 0 and 1");
    // z = Φ⁻¹(1 − p) = −Φ⁻¹(p), which keeps its digits for small p.
    const double z = -StandardNormal::quantile(p);
    return StandardNormal::density(z) / p;
}

// The integrand is found first (its top by bisection on the slope, then the
// points 50 below the top on the log scale, beyond which nothing counts),
// and integrated there with twice as many panels until two results agree.
double SelectionIntensity::forCandidates(int kept, int candidates)
{
    if (kept < 1 || kept > candidates)
        throw std::invalid_argument("the number kept must be 1 to the number of candidates");
    if (kept == candidates)
        return 0.0;
    const OrderStatisticsIntegrand integrand(kept, candidates);
    const double top = crossing([&](double x) { return integrand.slope(x); }, -40.0, 40.0);
    const double peak = integrand.log(top);
    // log ≤ peak − (x − top)², so 50 below the top lies within √50 of it.
    const double reach = std::sqrt(50.0) + 1e-9;
    const double from = crossing([&](double x) { return peak - 50.0 - integrand.log(x); }, top - reach, top);
    const double to = crossing([&](double x) { return integrand.log(x) - (peak - 50.0); }, top, top + reach);
    const double constant = std::log(static_cast<double>(candidates) / kept) + std::log(candidates - 1.0)
        + logChoose(candidates - 2.0, kept - 1.0);
    const auto f = [&](double x) { return std::exp(constant + integrand.log(x)); };
    double previous = gaussLegendre(f, from, to, 8);
    for (int panels = 16; panels <= (1 << 16); panels *= 2) {
        const double current = gaussLegendre(f, from, to, panels);
        if (std::fabs(current - previous) <= 1e-12 * std::fabs(current))
            return current;
        previous = current;
    }
    return previous;
}

int SelectionIntensity::keptOf(double p, int candidates)
{
    return static_cast<int>(std::lround(p * candidates));
}

double SelectionIntensity::of(double p, std::optional<int> candidates)
{
    if (!refusal(p, candidates).isEmpty())
        throw std::invalid_argument("no intensity for this proportion");
    return candidates ? forCandidates(keptOf(p, *candidates), *candidates) : forProportion(p);
}

QString SelectionIntensity::refusal(double p, std::optional<int> candidates)
{
    if (!(p > 0.0 && p < 1.0)) {
        return QStringLiteral("A proportion selected of %1 is not possible: it must be more than 0 % and less "
                              "than 100 %.")
            .arg(std::isfinite(p) ? percent(p) : QStringLiteral("this size"));
    }
    if (!candidates && p < kSmallestProportion)
        return QStringLiteral("A proportion selected of %1 is too small: ZEV computes the intensity of "
                              "proportions from 1E-300 on.")
            .arg(NumberText(QLocale::c()).toText(p));
    if (candidates && *candidates < 1)
        return QStringLiteral("The number of candidates must be at least 1, not %1.").arg(*candidates);
    if (candidates && keptOf(p, *candidates) < 1) {
        return QStringLiteral("Selecting %1 of %2 candidates keeps none of them (%3 rounds to 0): keep at "
                              "least one candidate.")
            .arg(percent(p))
            .arg(*candidates)
            .arg(NumberText(QLocale::c()).toText(p * *candidates));
    }
    return QString();
}

// i(z) = φ(z) / (1 − Φ(z)) grows with the truncation point z; it is solved
// for z by bisection and p = 1 − Φ(z).
double SelectionIntensity::proportionFor(double intensity)
{
    if (!(intensity > 0.0) || !std::isfinite(intensity))
        throw std::invalid_argument("an intensity must be more than 0");
    // Beyond z = 37 the upper tail leaves the doubles; p is then below 1e-299.
    const double z = crossing(
        [&](double x) {
            const double logDensity = -0.5 * x * x - 0.5 * std::log(2.0 * M_PI);
            return intensity - std::exp(logDensity - StandardNormal::logAbove(x));
        },
        -40.0, 37.0);
    return StandardNormal::above(z);
}

} // namespace zev
