#pragma once

// The two distributions an analysis of variance needs, F for the p-value of
// a test and Student's t for a least significant difference, both through
// the regularized incomplete beta function. Computed here (continued
// fraction of Abramowitz & Stegun 26.5.8, evaluated by the modified Lentz
// method) so the core needs no statistics library.

namespace zev {

/// The regularized incomplete beta function I_x(a, b) for a, b > 0 and x in
/// [0, 1], to about 1e-14 relative. Arguments outside these ranges, or a
/// continued fraction that does not converge, give NaN.
double regularizedIncompleteBeta(double a, double b, double x);

/// The upper tail P(F > f) of the F distribution with d1 and d2 degrees of
/// freedom (both > 0). f ≤ 0 gives 1, an infinite f gives 0; NaN in, NaN out.
double fDistributionUpperTail(double f, double d1, double d2);

/// The quantile t of Student's t distribution with df > 0 degrees of freedom:
/// P(T ≤ t) = probability, for a probability strictly between 0 and 1 (NaN
/// otherwise). t₀.₉₇₅ on 4 degrees of freedom is 2.7764451….
double studentTQuantile(double probability, double df);

} // namespace zev
