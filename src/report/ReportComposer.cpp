/*
 * Composes the text report of one constructed index from the window's text boxes, its section
 * check boxes and the matrices passed in. The constructor reads the decimal places and the trait
 * counts once, and every later append uses those values. composeInto appends the sections in a
 * fixed order: banner, title, trait lists, optional matrices, weights and correlation table,
 * result lines, parameters, warnings. All line breaks are CR LF. Matrices are indexed from 1.
 */
#include "ReportComposer.h"

#include "ReportBanner.h"
#include "common/IndexBoxNames.h"
#include "algebra/IndexResult.h"
#include "common/IndexWindowModel.h"
#include "matrix/CheckedMath.h"
#include "matrix/Matrix.h"

#include <QStringBuilder>

namespace zev {

namespace {

const QString &br()
{
    return kCrLf;
}
// count must be 0 to 3; any other value indexes past the table.
const QString &lineBreaks(int count)
{
    static const QString breaks[] = {QString(), kCrLf, kCrLf.repeated(2), kCrLf.repeated(3)};
    return breaks[count];
}
// Written after every value in a row or list, including the last one.
const QString kValueSeparator = QString(10, QLatin1Char(' '));

int wholeNumber(const IndexWindowModel &window, const NumberText &numbers, const QString &box)
{
    return numbers.toWhole(window.text(box));
}

} // namespace

// The initialisers after m_numbers parse box text with it, so it must precede them in the class's
// declaration order. Kinds other than the restricted ones get a restricted count of 0 without
// their box being read.
ReportComposer::ReportComposer(const IndexWindowModel &window, IndexKind IndexId, const Matrix &Pi, const Matrix &Gi,
                               const Matrix &Gg, const Matrix &Ag, const Matrix &Sp, const Matrix &Sg)
    : m_window(window), m_kind(ReportKind::of(IndexId)), m_Pi(Pi), m_Gi(Gi), m_Gg(Gg), m_Ag(Ag), m_Sp(Sp), m_Sg(Sg),
      m_numbers(window.locale()), m_format(m_numbers.toWhole(window.decimalPlacesText()), window.locale()),
      m_criterionCount(wholeNumber(window, m_numbers, box::txtIndexTotal)),
      m_objectiveCount(wholeNumber(window, m_numbers, box::txtAggreTotal)),
      m_correlatedCount(wholeNumber(window, m_numbers, box::txtCorrTotal)),
      m_restrictedCount(isRestrictedKind(m_kind.kind) ? wholeNumber(window, m_numbers, box::txtRestrTotal) : 0)
{}

QString ReportComposer::compose() const
{
    QString report;
    composeInto(report);
    return report;
}

// Appends to out and never clears it, so whatever was composed before a throw stays in out for the
// caller.
void ReportComposer::composeInto(QString &out) const
{
    // Room for the largest report (10 traits everywhere) in one allocation.
    out.reserve(out.size() + 16 * 1024);
    appendHeading(out);
    out += lineBreaks(2) % m_kind.title % br();
    appendTraitLists(out);
    if (m_window.isChecked(ReportSection::PhenotypicMatrix))
        appendMatrix(out, 3,
                     QStringLiteral("Phenotypic Variance & Covariance Matrix of Traits in Selection Criterion :"), m_Pi,
                     m_criterionCount);
    if (m_window.isChecked(ReportSection::GeneticMatrix))
        appendMatrix(out, 2, QStringLiteral("Genetic Variance & Covariance Matrix of Traits in Selection Objective :"),
                     m_Gg, m_objectiveCount);
    if (m_window.isChecked(ReportSection::EconomicWeights))
        appendWeights(out);
    // The intensity is copied from its box as typed, not reformatted.
    out += lineBreaks(2) % QStringLiteral("Selection Intensity : ") % m_window.text(box::txtIntensity) % lineBreaks(2);
    if (m_window.isChecked(ReportSection::Heritabilities))
        appendCorrelationTable(out);

    // The quantity names pick the result box for this report's kind through resultBox. Both
    // criterion sections list m_criterionCount lines, and both objective sections list
    // m_objectiveCount lines.
    appendResultLines(out, QStringLiteral("Vector of Selection Criterion Coefficients (b) :"), QStringLiteral("b"), "b",
                      box::txtIndex, m_criterionCount);
    appendResultLines(out, QStringLiteral("Contribution of Traits in the Selection Criterion:"),
                      QStringLiteral("Contribution"), "Cost", box::txtIndex, m_criterionCount);
    appendResultLines(out, QStringLiteral("Responses for Traits in the Selection Objective :"),
                      QStringLiteral("Response"), "Rsp", box::txtAggre, m_objectiveCount);
    appendResultLines(out, QStringLiteral("Contribution of Traits in the Selection Objective :"),
                      QStringLiteral("Contribution"), "Contrb", box::txtAggre, m_objectiveCount);
    // With no correlated traits, the whole section, heading included, is left out.
    if (m_correlatedCount > 0)
        appendResultLines(out, QStringLiteral("Correlated Response for Traits excluded in the Selection Objective :"),
                          QStringLiteral("Corr. Response"), "CorrRsp", box::txtCorr, m_correlatedCount);
    appendParameters(out);
    appendWarnings(out);
}

void ReportComposer::appendHeading(QString &out) const
{
    out += ReportBanner::text(m_window.currentDateTime(), m_window.locale());
}

// No line break follows the last name; each later section starts with its own breaks.
void ReportComposer::appendTraitLists(QString &out) const
{
    out += lineBreaks(2) % QStringLiteral("Traits in the Selection Criterion :") % lineBreaks(2);
    for (int i = 1; i <= m_criterionCount; ++i)
        out += m_window.text(box::txtIndex, i) % kValueSeparator;
    out += lineBreaks(3) % QStringLiteral("Traits in the Selection Objective :") % lineBreaks(2);
    for (int j = 1; j <= m_objectiveCount; ++j)
        out += m_window.text(box::txtAggre, j) % kValueSeparator;
    appendKindList(out);
}

// The list only the restricted and desired-gain kinds have: the restricted
// traits (with their degrees for the partial kind), or each objective trait
// with the gain the breeder wants in it.
void ReportComposer::appendKindList(QString &out) const
{
    // Reads the trait name and its value from two boxes at the same index k, for example "name
    // (value)".
    const auto withValue = [this](const QString &traitBox, int k, const QString &valueBox) -> QString {
        return m_window.text(traitBox, k) % QStringLiteral(" (") % m_window.text(valueBox, k) % QLatin1Char(')');
    };
    switch (m_kind.kind) {
    case IndexKind::CompletelyRestricted:
        out += lineBreaks(3) % QStringLiteral("Trait(s) Restricted in the Selection Objective :") % lineBreaks(2);
        for (int i = 1; i <= m_restrictedCount; ++i)
            out += m_window.text(box::txtRestr, i) % kValueSeparator;
        break;
    case IndexKind::PartiallyRestricted:
        out += lineBreaks(3)
            % QStringLiteral("Trait(s) Partially Restricted in the Selection Objective and Degree of Restriction:")
            % lineBreaks(2);
        for (int i = 1; i <= m_restrictedCount; ++i)
            out += withValue(box::txtRestr, i, box::txtPartial) % kValueSeparator;
        break;
    case IndexKind::DesiredGain:
        out +=
            lineBreaks(3) % QStringLiteral("Desired values for Trait(s) in the Selection Objective :") % lineBreaks(2);
        for (int j = 1; j <= m_objectiveCount; ++j)
            out += withValue(box::txtAggre, j, box::txtDesire) % kValueSeparator;
        break;
    // The other kinds add no list here.
    default:
        break;
    }
}

// Prints a size × size block taken from the top-left of values, one row per CR LF line. size comes
// from the window's counts, not from the matrix.
void ReportComposer::appendMatrix(QString &out, int leadingBreaks, const QString &heading, const Matrix &values,
                                  int size) const
{
    out += lineBreaks(leadingBreaks) % heading % lineBreaks(2);
    for (int i = 1; i <= size; ++i) {
        for (int j = 1; j <= size; ++j)
            out += m_format.format(values(i, j)) % kValueSeparator;
        out += br();
    }
}

// The weights keep the general text form whatever the decimal places: a
// weight of 1 prints as 1, 12.75 as 12.75.
void ReportComposer::appendWeights(QString &out) const
{
    // Formatted with m_numbers rather than m_format, so the decimal places setting does not apply.
    out += lineBreaks(2) % QStringLiteral("Economic Weight Vector of Traits in Selection Objective :") % lineBreaks(2);
    for (int j = 1; j <= m_objectiveCount; ++j)
        out += m_numbers.toText(m_Ag(j, 1)) % kValueSeparator;
}

// Heritabilities on the diagonal, phenotypic correlations above it and
// genetic correlations below it. A zero standard deviation (a trait with no
// genetic variance) makes a correlation a division by zero, which ends the
// report inside the table.
void ReportComposer::appendCorrelationTable(QString &out) const
{
    out += lineBreaks(3)
        % QStringLiteral("Heritability and Genetic & Phenotypic Correlation among traits in Selection Criterion :")
        % lineBreaks(2);
    // Example for the diagonal: Gi(1,1) = 2 and Pi(1,1) = 8 give 0.25. Off the diagonal, the upper
    // triangle uses Pi with the standard deviations on Sp's diagonal, and the lower triangle uses
    // Gi with Sg's.
    for (int i = 1; i <= m_criterionCount; ++i) {
        for (int j = 1; j <= m_criterionCount; ++j) {
            double value = 0.0;
            if (j == i)
                value = checkedDivide(m_Gi(i, i), m_Pi(i, i));
            else if (j > i)
                value = checkedDivide(m_Pi(i, j), checkedMultiply(m_Sp(i, i), m_Sp(j, j)));
            else
                value = checkedDivide(m_Gi(i, j), checkedMultiply(m_Sg(i, i), m_Sg(j, j)));
            out += m_format.format(value) % kValueSeparator;
        }
        out += br();
    }
    out += br()
        % QStringLiteral("Note: Estimates of Heritability on the diagonal and Phenotypic & Genetic Correlation above "
                         "and below the diagonal, respectively")
        % br();
}

// Each line reads "label(trait) = value". The trait name comes from traitBox and the value from
// the kind's result box, both at index k, and the value is reformatted to the decimal places.
void ReportComposer::appendResultLines(QString &out, const QString &heading, const QString &label, const char *quantity,
                                       const QString &traitBox, int count) const
{
    const QString box = m_kind.resultBox(quantity);
    out += lineBreaks(2) % heading % lineBreaks(2);
    for (int k = 1; k <= count; ++k) {
        const QString value = m_format.formatText(m_window.text(box, k));
        out += label % QLatin1Char('(') % m_window.text(traitBox, k) % QStringLiteral(") = ") % value % br();
    }
}

void ReportComposer::appendParameters(QString &out) const
{
    out += lineBreaks(2) % QStringLiteral("Estimates of Other Parameters :") % br();
    appendParameter(out, QStringLiteral("Variance of the Index (Selection Criterion) = "), resultText("VI"));
    appendParameter(out, QStringLiteral("Standard Deviation of the Index = "), resultText("SI"));
    // A desired-gain report replaces the aggregate-genotype lines with the number of generations.
    // That number is derived from the standard deviation of the index and the intensity, both
    // parsed from their boxes.
    if (m_kind.kind == IndexKind::DesiredGain) {
        const double generations = generationsToGoal(m_numbers.toReal(m_window.text(m_kind.resultBox("SI"))),
                                                     m_numbers.toReal(m_window.text(box::txtIntensity)));
        appendParameter(out, QStringLiteral("Number of generations required to attain the goal = "),
                        m_format.format(generations));
        // Returning here leaves out VH, SH, DH and rIH, which this kind does not report.
        return;
    }
    appendParameter(out, QStringLiteral("Variance of the Aggregate Genotype (Selection Objective) = "),
                    resultText("VH"));
    appendParameter(out, QStringLiteral("Standard Deviation of the Aggregate Genotype = "), resultText("SH"));
    appendParameter(out, QStringLiteral("Overall Response in the Aggregate Genotype = "), resultText("DH"));
    appendParameter(out, QStringLiteral("Accuracy of the Index = "), resultText("rIH"));
}

void ReportComposer::appendParameter(QString &out, const QString &label, const QString &value) const
{
    // Each parameter line starts with a CR LF of its own, so consecutive parameters are separated
    // by a blank line.
    out += br() % label % value % br();
}

void ReportComposer::appendWarnings(QString &out) const
{
    // With no warnings, nothing is added, not even the blank line.
    if (m_warnings.isEmpty())
        return;
    out += br();
    for (const QString &line : m_warnings)
        out += line % br();
}

// Reads the kind's result box for the quantity and reformats it to the report's decimal places.
QString ReportComposer::resultText(const char *quantity) const
{
    return m_format.formatText(m_window.text(m_kind.resultBox(quantity)));
}

} // namespace zev
