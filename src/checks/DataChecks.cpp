/*
 * Judges whether a data set's P and G can be variance-covariance matrices, and whether the
 * criterion's P11 can be inverted with the digits a double carries, writing each failure as one
 * sentence. DataSetChecker runs the checks in a fixed order and keeps a pass flag for each, so a
 * later check runs only on what the earlier ones passed. Wording turns trait numbers, names and
 * values into the sentences' words. request runs the data-set checks and adds the P11 check only
 * when P passed all of its own. It keeps each thread's last request and answer, so a repeated
 * identical request is not checked again.
 */
#include "DataChecks.h"

#include "CholeskyFactor.h"
#include "common/EstimateNumberFormat.h"
#include "common/LineBreak.h"
#include "common/NumberText.h"
#include "common/Traits.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>
#include <set>

namespace zev {

namespace {

// The machine epsilon, about 2.2e-16, the unit of the symmetry tolerance.
constexpr double kEpsilon = std::numeric_limits<double>::epsilon();

/// The words and numbers of the sentences: traits by number (and name, when
/// the data set carries a real one), values typed as the general text form,
/// derived values to six significant digits.
class Wording {
public:
    Wording(const TraitMatrixData &data, const QLocale &locale)
        : m_names(data.traitNames), m_numbers(locale), m_estimates(locale)
    {}

    // A named trait reads as "trait 3 (name)" and an unnamed one as "trait 3".
    QString trait(int k) const { return QStringLiteral("trait ") + numbered(k); }

    /// "trait 1", "traits 1 and 2", "traits 1, 2 and 3".
    QString traits(const std::vector<int> &list) const
    {
        if (list.size() == 1)
            return trait(list.front());
        QString text = QStringLiteral("traits ");
        for (size_t k = 0; k < list.size(); ++k) {
            if (k > 0)
                text += k + 1 == list.size() ? QStringLiteral(" and ") : QStringLiteral(", ");
            text += numbered(list[k]);
        }
        return text;
    }

    QString value(double x) const { return std::isfinite(x) ? m_numbers.toText(x) : nonFinite(x); }
    QString derived(double x) const { return std::isfinite(x) ? m_estimates.significant(x) : nonFinite(x); }
    static QString cell(const QString &matrix, int j, int k)
    {
        return QStringLiteral("%1(%2,%3)").arg(matrix).arg(j).arg(k);
    }

private:
    QString numbered(int k) const
    {
        // k counts from 1. A trait beyond the name list, a blank name, or a name equal to
        // defaultTraitName(k) gives only the number, so placeholder names are not repeated in the
        // sentence.
        const QString name = k <= m_names.size() ? m_names[k - 1].trimmed() : QString();
        if (name.isEmpty() || name == defaultTraitName(k))
            return QString::number(k);
        return QStringLiteral("%1 (%2)").arg(k).arg(name);
    }

    // "inf" or "nan", as the locale writes them: a cell's value beyond the
    // double range is named as it is.
    QString nonFinite(double x) const { return m_estimates.locale().toString(x); }

    QStringList m_names;
    NumberText m_numbers;
    EstimateNumberFormat m_estimates;
};

// Takes the list by value, adds the trait, then sorts and removes duplicates: {3, 1} with 3 gives
// {1, 3}.
std::vector<int> sortedUnion(std::vector<int> list, int trait)
{
    list.push_back(trait);
    std::sort(list.begin(), list.end());
    list.erase(std::unique(list.begin(), list.end()), list.end());
    return list;
}

/// The data-set checks in their order, remembering which passed so a later
/// check that an earlier failure decides is left out.
class DataSetChecker {
public:
    // m_n is the trait count, and every matrix is indexed 1..m_n in both directions.
    DataSetChecker(const TraitMatrixData &data, const QLocale &locale)
        : m_data(data), m_n(data.traitCount), m_words(data, locale)
    {}

    // The order decides what runs. Symmetry is judged only on a finite matrix, and correlations
    // only on a finite matrix and for pairs whose variances passed. Definiteness runs only when
    // the matrix is finite and every variance and correlation passed. The flags are set here, so
    // pPassed is meaningful only after run; problems come back in the order they were added.
    std::vector<DataProblem> run()
    {
        m_pFinite = allFinite(m_data.P, QStringLiteral("P"), DataCheckId::PFinite);
        m_gFinite = allFinite(m_data.G, QStringLiteral("G"), DataCheckId::GFinite);
        if (m_pFinite)
            m_pSymmetric = symmetric(m_data.P, QStringLiteral("P"), DataCheckId::PSymmetric);
        if (m_gFinite)
            symmetric(m_data.G, QStringLiteral("G"), DataCheckId::GSymmetric);
        variancesAndHeritabilities();
        // The && short-circuits, so with a non-finite P the correlations are not judged and the
        // flag stays false.
        m_pCorrelations = m_pFinite
            && correlations(m_data.P, QStringLiteral("P"), QStringLiteral("Phenotypic"), DataCheckId::PCorrelation,
                            m_pVariance);
        m_gCorrelations = m_gFinite
            && correlations(m_data.G, QStringLiteral("G"), QStringLiteral("Genetic"), DataCheckId::GCorrelation,
                            m_gVariance);
        definiteness();
        return m_problems;
    }

    /// P passed every check of its own: P11 may be judged.
    bool pPassed() const { return m_pFinite && m_pSymmetric && m_pCorrelations && m_pDefinite && allOf(m_pVariance); }

private:
    // An empty list of flags (no traits) counts as all passed.
    static bool allOf(const std::vector<bool> &flags)
    {
        return std::all_of(flags.begin(), flags.end(), [](bool f) { return f; });
    }

    void add(const QString &check, const QString &text) { m_problems.push_back({check, text}); }

    // Scans row by row and stops at the first non-finite cell, so each matrix gets at most one
    // such problem.
    bool allFinite(const Matrix &A, const QString &name, const QString &check)
    {
        for (int j = 1; j <= m_n; ++j)
            for (int k = 1; k <= m_n; ++k)
                if (!std::isfinite(A(j, k))) {
                    add(check, QStringLiteral("%1 is not a finite number").arg(Wording::cell(name, j, k)));
                    return false;
                }
        return true;
    }

    // Typed data is symmetric to the last digit; data computed elsewhere may
    // differ in its last bits, which is no fault.
    bool symmetric(const Matrix &A, const QString &name, const QString &check)
    {
        for (int j = 1; j <= m_n; ++j)
            for (int k = j + 1; k <= m_n; ++k) {
                // The tolerance is relative to the larger off-diagonal entry or the geometric mean
                // of the two variances. For example, with entries 0.3 and 0.3000000000000001 and
                // variances 1 and 4, the scale is 2 and the limit is 64·2.2e-16·2 ≈ 2.8e-14, so
                // the pair passes. Only the first asymmetric pair is reported.
                const double scale =
                    std::max({std::fabs(A(j, k)), std::fabs(A(k, j)), std::sqrt(std::fabs(A(j, j) * A(k, k)))});
                if (std::fabs(A(j, k) - A(k, j)) > 64 * kEpsilon * scale) {
                    add(check,
                        QStringLiteral("%1 is not symmetric: %2 = %3 but %4 = %5")
                            .arg(name, Wording::cell(name, j, k), m_words.value(A(j, k)), Wording::cell(name, k, j),
                                 m_words.value(A(k, j))));
                    return false;
                }
            }
        return true;
    }

    void variancesAndHeritabilities()
    {
        // Every flag starts false, so when a matrix is not finite none of its variances count as
        // passed.
        m_pVariance.assign(static_cast<size_t>(m_n), false);
        m_gVariance.assign(static_cast<size_t>(m_n), false);
        // Starts true only when both matrices are finite; the loop below then ANDs in each trait.
        m_heritabilities = m_pFinite && m_gFinite;
        for (int k = 1; k <= m_n; ++k) {
            const double p = m_data.P(k, k);
            const double g = m_data.G(k, k);
            m_pVariance[static_cast<size_t>(k - 1)] = m_pFinite && p > 0.0;
            m_gVariance[static_cast<size_t>(k - 1)] = m_gFinite && g >= 0.0;
            // P is finite here, so this is p ≤ 0: a phenotypic variance of 0 is a problem, while a
            // genetic variance of 0 is allowed.
            if (m_pFinite && !(p > 0.0))
                add(DataCheckId::PVariance,
                    QStringLiteral("Phenotypic variance of %1 is %2 (%3 must be above 0)")
                        .arg(m_words.trait(k), m_words.value(p), Wording::cell("P", k, k)));
            if (m_gFinite && !(g >= 0.0))
                add(DataCheckId::GVariance,
                    QStringLiteral("Genetic variance of %1 is %2 (%3 must not be negative)")
                        .arg(m_words.trait(k), m_words.value(g), Wording::cell("G", k, k)));
        }
        // A second loop, so every variance problem is listed before any heritability problem.
        // Heritability is judged only for traits whose two variances passed. For example, G(k,k) =
        // 3 and P(k,k) = 2 is reported as a heritability of 1.5.
        for (int k = 1; k <= m_n; ++k) {
            const bool known = m_pVariance[static_cast<size_t>(k - 1)] && m_gVariance[static_cast<size_t>(k - 1)];
            const double p = m_data.P(k, k);
            const double g = m_data.G(k, k);
            if (known && g > p)
                add(DataCheckId::Heritability,
                    QStringLiteral("Heritability of %1 is %2 (%3 = %4 is larger than %5 = %6)")
                        .arg(m_words.trait(k), m_words.derived(g / p), Wording::cell("G", k, k), m_words.value(g),
                             Wording::cell("P", k, k), m_words.value(p)));
            // Goes false if any trait has an unknown variance or a heritability above 1;
            // environment() needs it true.
            m_heritabilities = m_heritabilities && known && g <= p;
        }
    }

    // |r| ≤ 1 exactly when the 2 × 2 block has a remaining variance 1 − r² of
    // at least −tolerance, the same judgement the factorisation makes.
    bool correlations(const Matrix &A, const QString &name, const QString &kind, const QString &check,
                      const std::vector<bool> &varianceOk)
    {
        bool passed = true;
        for (int j = 1; j <= m_n; ++j)
            for (int k = j + 1; k <= m_n; ++k) {
                // A pair with a failed variance was already named by the variance check.
                if (!varianceOk[static_cast<size_t>(j - 1)] || !varianceOk[static_cast<size_t>(k - 1)])
                    continue;
                // Averages the two mirror entries, which may differ in their last bits. Halving
                // each before adding keeps the sum finite even for entries near the largest
                // double.
                const double covariance = 0.5 * A(j, k) + 0.5 * A(k, j);
                // A product of square roots rather than the root of a product, so the product
                // cannot overflow.
                const double bound = std::sqrt(A(j, j)) * std::sqrt(A(k, k));
                // The bound is 0 only when a genetic variance is 0, since P's variances are
                // positive here; then only a zero covariance passes. Otherwise the pair passes
                // when 1 − r² ≥ −tolerance(2). For example, covariance 0.5 with variances 1 and 1
                // gives 0.75, which passes; covariance 1.2 gives −0.44, which fails.
                if (bound == 0.0 ? covariance == 0.0
                                 : 1.0 - (covariance / bound) * (covariance / bound) >= -CholeskyFactor::tolerance(2))
                    continue;
                passed = false;
                const QString r = bound == 0.0 ? QStringLiteral("undefined") : m_words.derived(covariance / bound);
                add(check,
                    QStringLiteral("%1 correlation of %2 is %3 (|%4| = %5 is larger than √(%6·%7) = %8)")
                        .arg(kind, m_words.traits({j, k}), r, Wording::cell(name, j, k),
                             m_words.value(std::fabs(A(j, k))), Wording::cell(name, j, j), Wording::cell(name, k, k),
                             m_words.derived(bound)));
            }
        // Every failing pair is named, not only the first.
        return passed;
    }

    // Each trait's standard deviation, or 1 for a variance that is not positive, so a zero genetic
    // variance still gives a finite scale.
    std::vector<double> scale(const Matrix &A) const
    {
        std::vector<double> s;
        for (int k = 1; k <= m_n; ++k)
            s.push_back(A(k, k) > 0.0 ? std::sqrt(A(k, k)) : 1.0);
        return s;
    }

    // The fewest traits that contradict each other: those a breeder must
    // look at, without the ones the factorisation merely passed through.
    static std::vector<int> contradicting(const Matrix &A, const std::vector<double> &s, const CholeskyFactor &factor)
    {
        // When no smallest set is found, falls back to the factorisation's faulty trait and its
        // partners, sorted without duplicates.
        std::vector<int> traits = CholeskyFactor::smallestContradictingSet(A, s);
        return traits.empty() ? sortedUnion(factor.partnersOfFaultyTrait(), factor.faultyTrait()) : traits;
    }

    QString contradiction(const Matrix &A, const std::vector<double> &s, const CholeskyFactor &factor,
                          const QString &whose) const
    {
        // whose is empty for P and "genetic " for G, giving "the variances…" or "the genetic
        // variances…".
        return QStringLiteral("the %1variances and covariances of %2 contradict each other")
            .arg(whose, m_words.traits(contradicting(A, s, factor)));
    }

    void definiteness()
    {
        using D = CholeskyFactor::Definiteness;
        const Matrix &P = m_data.P;
        const Matrix &G = m_data.G;
        // Symmetry is not required here, and m_pDefinite stays false when P is not ready.
        const bool pReady = m_pFinite && allOf(m_pVariance) && m_pCorrelations;
        const bool gReady = m_gFinite && allOf(m_gVariance) && m_gCorrelations;
        if (pReady) {
            const CholeskyFactor factor(P, scale(P));
            m_pDefinite = factor.definiteness() == D::PositiveDefinite;
            // A singular P names the trait that is nearly a combination of others. An indefinite P
            // names the traits that contradict each other.
            if (factor.definiteness() == D::Singular)
                add(DataCheckId::PDefinite,
                    QStringLiteral("P is not positive definite: %1 is (nearly) a combination of %2")
                        .arg(m_words.trait(factor.faultyTrait()), m_words.traits(factor.partnersOfFaultyTrait())));
            else if (factor.definiteness() == D::Indefinite)
                add(DataCheckId::PDefinite,
                    QStringLiteral("P is not positive definite: ") + contradiction(P, scale(P), factor, QString()));
        }
        bool gSemidefinite = false;
        if (gReady) {
            const CholeskyFactor factor(G, scale(G));
            // A singular G is still semi-definite, so only an indefinite G is a problem.
            gSemidefinite = factor.definiteness() != D::Indefinite;
            if (!gSemidefinite)
                add(DataCheckId::GSemidefinite,
                    QStringLiteral("G is not positive semi-definite: ")
                        + contradiction(G, scale(G), factor, QStringLiteral("genetic ")));
        }
        // E is judged only when P, G and every heritability passed; otherwise its fault would
        // repeat one already named.
        if (pReady && m_pDefinite && gSemidefinite && m_heritabilities)
            environment();
    }

    // E = P − G in the units of the phenotypic standard deviations: its
    // entries are then at most 1 whenever the data can be right.
    void environment()
    {
        // E is formed unscaled; the factorisation receives P's standard deviations as its scale.
        Matrix E(m_n, m_n);
        for (int j = 1; j <= m_n; ++j)
            for (int k = 1; k <= m_n; ++k)
                E(j, k) = m_data.P(j, k) - m_data.G(j, k);
        const std::vector<double> s = scale(m_data.P);
        const CholeskyFactor factor(E, s);
        // A semi-definite E passes. For example, a heritability of exactly 1 makes E(k,k) = 0,
        // which is allowed.
        if (factor.definiteness() != CholeskyFactor::Definiteness::Indefinite)
            return;
        add(DataCheckId::ESemidefinite,
            QStringLiteral("P − G, the environmental matrix, is not positive semi-definite: for %1 the genetic "
                           "variances and covariances take more than the phenotypic ones hold")
                .arg(m_words.traits(contradicting(E, s, factor))));
    }

    // A reference: the data must outlive the checker.
    const TraitMatrixData &m_data;
    int m_n;
    Wording m_words;
    std::vector<DataProblem> m_problems;
    // The flags start false, so pPassed is false until run has passed each check.
    bool m_pFinite = false;
    bool m_gFinite = false;
    bool m_pSymmetric = false;
    std::vector<bool> m_pVariance;
    std::vector<bool> m_gVariance;
    bool m_heritabilities = false;
    bool m_pCorrelations = false;
    bool m_gCorrelations = false;
    bool m_pDefinite = false;
};

// Returns the first trait met a second time, in list order: {2, 5, 2} gives 2. It returns 0 when
// none repeats; callers check beforehand that every trait number is at least 1.
int firstRepeated(const std::vector<int> &traits)
{
    std::set<int> seen;
    for (int t : traits)
        if (!seen.insert(t).second)
            return t;
    return 0;
}

std::vector<DataProblem> criterionConditioning(const IndexProblem &problem, const QLocale &locale)
{
    const std::vector<int> &criterion = problem.criterionTraits;
    const int n = problem.data.traitCount;
    // An empty or out-of-range criterion yields no problem here.
    if (criterion.empty() || std::any_of(criterion.begin(), criterion.end(), [n](int t) { return t < 1 || t > n; }))
        return {};
    const int m = static_cast<int>(criterion.size());
    Matrix P11(m, m);
    std::vector<double> s;
    // P11 takes P's rows and columns in the criterion's order. Its scale is the square root of
    // each diagonal entry, which is positive because this runs only after P passed its variances.
    for (int i = 1; i <= m; ++i) {
        for (int j = 1; j <= m; ++j)
            P11(i, j) = problem.data.P(criterion[static_cast<size_t>(i - 1)], criterion[static_cast<size_t>(j - 1)]);
        s.push_back(std::sqrt(P11(i, i)));
    }
    const int twice = firstRepeated(criterion);
    // A trait named twice gives P11 two equal rows, so it is singular without factorising, and the
    // condition number stays 0.
    const double condition = twice ? 0.0 : CholeskyFactor(P11, s).conditionNumber();
    if (!twice && condition <= DataChecks::kMaxConditionNumber)
        return {};
    // Worded only for a problem: every construction runs this check.
    const Wording words(problem.data, locale);
    const QString matrix =
        QStringLiteral("P11, the phenotypic matrix of the selection criterion (%1), ").arg(words.traits(criterion));
    if (twice)
        return {{DataCheckId::P11Condition,
                 matrix + QStringLiteral("is singular: %1 stands in it twice").arg(words.trait(twice))}};
    // A condition number that is not finite means the factorisation found P11 singular.
    if (!std::isfinite(condition))
        return {{DataCheckId::P11Condition, matrix + QStringLiteral("is singular: no index can be computed from it")}};
    // Rounds log10 of the condition number: 3e12 gives log10 ≈ 12.48, so "about 12" digits lost;
    // 16 or more is worded as all of them.
    const int digits = static_cast<int>(std::lround(std::log10(condition)));
    const QString lost = digits >= 16
        ? QStringLiteral("may have lost all of their 16 significant digits")
        : QStringLiteral("may have lost about %1 of their 16 significant digits").arg(digits);
    return {{DataCheckId::P11Condition,
             matrix
                 + QStringLiteral("is ill-conditioned (condition number about %1): "
                                  "the index coefficients %2")
                       .arg(EstimateNumberFormat(locale).magnitude(condition), lost)}};
}

} // namespace

// Uses a fresh checker for each call, so no flags carry over between data sets.
std::vector<DataProblem> DataChecks::dataSet(const TraitMatrixData &data, const QLocale &locale)
{
    return DataSetChecker(data, locale).run();
}

namespace {

// The same numbers to the bit (a NaN equals itself, -0 differs from 0), so
// that what was judged once is judged the same again.
bool sameBits(const Matrix &a, const Matrix &b)
{
    if (a.rows() != b.rows() || a.columns() != b.columns())
        return false;
    for (int r = 1; r <= a.rows(); ++r)
        for (int c = 1; c <= a.columns(); ++c) {
            const double x = a(r, c);
            const double y = b(r, c);
            if (std::memcmp(&x, &y, sizeof x) != 0)
                return false;
        }
    return true;
}

// What the checks of a request read: the data set, its names and the criterion.
struct CheckedRequest {
    TraitMatrixData data{1};
    std::vector<int> criterion;
    QLocale locale;

    bool sameAs(const IndexProblem &problem, const QLocale &otherLocale) const
    {
        // Compares only what the checks read: locale, criterion, trait count, names, and P and G
        // to the bit. Other fields of the problem do not affect the answer.
        return locale == otherLocale && criterion == problem.criterionTraits
            && data.traitCount == problem.data.traitCount && data.traitNames == problem.data.traitNames
            && sameBits(data.P, problem.data.P) && sameBits(data.G, problem.data.G);
    }
};

// P11 is judged only when P passed everything, so its diagonal is positive and its factorisation
// is meaningful.
std::vector<DataProblem> checkRequest(const IndexProblem &problem, const QLocale &locale)
{
    DataSetChecker checker(problem.data, locale);
    std::vector<DataProblem> problems = checker.run();
    if (checker.pPassed()) {
        const std::vector<DataProblem> more = criterionConditioning(problem, locale);
        problems.insert(problems.end(), more.begin(), more.end());
    }
    return problems;
}

} // namespace

// Every construction checks its request, and a breeder constructs index
// after index on one data set ("All" constructs four, and the partially
// restricted one runs two more), so the last request's answer is kept.
std::vector<DataProblem> DataChecks::request(const IndexProblem &problem, const QLocale &locale)
{
    // One entry per thread, so threads need no lock. A request that differs replaces the entry,
    // and callers receive a copy of the answer.
    thread_local std::optional<std::pair<CheckedRequest, std::vector<DataProblem>>> last;
    if (!last || !last->first.sameAs(problem, locale))
        last.emplace(CheckedRequest{problem.data, problem.criterionTraits, locale}, checkRequest(problem, locale));
    return last->second;
}

QStringList DataChecks::warningLines(const std::vector<DataProblem> &problems)
{
    QStringList lines;
    for (const DataProblem &problem : problems)
        lines.append(QStringLiteral("Warning: ") + problem.text);
    return lines;
}

QString DataChecks::bulletedList(const std::vector<DataProblem> &problems)
{
    QString text;
    for (const DataProblem &problem : problems)
        text += kCrLf + QStringLiteral("• ") + problem.text + QLatin1Char('.');
    return text;
}

} // namespace zev
