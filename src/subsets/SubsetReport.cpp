/*
 * Builds the plain-text section that compares trait subsets, reading a finished
 * TraitSubsetComparison and formatting every number and trait label through the SectionStyle.
 * compose() joins the banner, the request, the index on the whole criterion, the best subset of
 * each size, the ranked list and the subsets without an index, then adds a note on R, rIH, b and
 * RE. Each helper only reads the comparison and returns its own block, which starts with its own
 * blank lines. The order of the calls in compose() alone therefore sets the order of the section.
 */
#include "SubsetReport.h"

#include "TraitSubsetComparison.h"
#include "common/LineBreak.h"
#include "report/TextTable.h"

#include <QStringBuilder>

#include <algorithm>

namespace zev {

namespace {

// Ten blanks set the numbered traits of the request apart on one line.
const QString kValueSeparator = QString(10, QLatin1Char(' '));
// Fills every cell whose number does not exist: a size with no index, or an RE left empty.
const QString kNoValue = QStringLiteral("-");

QString breaks(int count)
{
    // Returns count line ends, so breaks(2) leaves one blank line after the current text.
    return kCrLf.repeated(count);
}

QString reasonText(SubsetStatus status)
{
    // Anything but Singular gets the positive-definite wording, so callers pass only the status of
    // a subset without an index.
    return status == SubsetStatus::Singular ? QStringLiteral("P of these traits cannot be inverted")
                                            : QStringLiteral("P of these traits is not positive definite");
}

} // namespace

SubsetReport::SubsetReport(const SectionStyle &style, const TraitSubsetComparison &comparison)
    : m_style(style), m_comparison(comparison)
{}

// A listed value of zero or less lists every subset that has an index; see rankedList().
QString SubsetReport::compose(const std::vector<int> &objective, const QString &intensityText, int listed) const
{
    QString text = m_style.banner();
    text += breaks(2) % QStringLiteral("COMPARISON OF TRAIT SUBSETS OF THE SELECTION CRITERION") % kCrLf;
    text += request(objective, intensityText);
    text += wholeCriterion();
    text += bestBySize();
    text += rankedList(listed);
    text += withoutIndex();
    text += breaks(2)
        % QStringLiteral("Note: R is the overall response in the aggregate genotype, rIH the accuracy of the index "
                         "and b its coefficients.")
        % kCrLf
        % QStringLiteral("RE is R as a percentage of R of the index on all traits (all) and of the best index on a "
                         "single trait (single).")
        % kCrLf;
    return text;
}

QString SubsetReport::request(const std::vector<int> &objective, const QString &intensityText) const
{
    QString text = breaks(2) % QStringLiteral("Traits in the Selection Criterion :") % breaks(2);
    // The criterion traits come in list order, the same order that positions and coefficients
    // follow.
    for (int trait : m_comparison.criterion())
        text += m_style.numberedTrait(trait) % kValueSeparator;
    text += breaks(3) % QStringLiteral("Traits in the Selection Objective :") % breaks(2);
    for (int trait : objective)
        text += m_style.numberedTrait(trait) % kValueSeparator;
    text += breaks(2) % QStringLiteral("Selection Intensity : ") % intensityText % kCrLf;
    return text;
}

QString SubsetReport::wholeCriterion() const
{
    QString text = breaks(2) % QStringLiteral("General Index on All Traits of the Selection Criterion :") % kCrLf;
    const TraitSubset *all = m_comparison.all();
    // all() is null only when the whole criterion has no index; whole() then returns that subset
    // without one, and its status supplies the reason.
    if (!all) {
        return text % kCrLf % QStringLiteral("No index: ") % reasonText(m_comparison.whole().status) % QLatin1Char('.')
            % kCrLf;
    }
    text += kCrLf % QStringLiteral("Overall Response in the Aggregate Genotype = ") % m_style.number(all->R) % kCrLf;
    text += kCrLf % QStringLiteral("Accuracy of the Index = ") % m_style.number(all->rIH) % kCrLf;
    return text;
}

QString SubsetReport::bestBySize() const
{
    TextTable table;
    table.addColumn(QStringLiteral("Size"), TextTable::Alignment::Right);
    table.addColumn(QStringLiteral("R"), TextTable::Alignment::Right);
    table.addColumn(QStringLiteral("rIH"), TextTable::Alignment::Right);
    table.addColumn(QStringLiteral("RE all (%)"), TextTable::Alignment::Right);
    table.addColumn(QStringLiteral("RE single (%)"), TextTable::Alignment::Right);
    table.addColumn(QStringLiteral("Traits"), TextTable::Alignment::Left);
    // There is one slot per size, so k + 1 is the size, and a null slot still gets a row of dashes
    // to keep the sizes 1..|C| unbroken.
    const std::vector<const TraitSubset *> best = m_comparison.bestBySize();
    for (size_t k = 0; k < best.size(); ++k) {
        const TraitSubset *subset = best[k];
        if (!subset) {
            table.addRow({QString::number(k + 1), kNoValue, kNoValue, kNoValue, kNoValue,
                          QStringLiteral("(no subset of this size has an index)")});
            continue;
        }
        table.addRow({QString::number(k + 1), m_style.number(subset->R), m_style.number(subset->rIH),
                      percentage(subset->relativeToAll), percentage(subset->relativeToBestSingle),
                      traitList(*subset, false)});
    }
    return breaks(2) % QStringLiteral("Best Subset of Each Size :") % breaks(2) % table.text();
}

QString SubsetReport::rankedList(int listed) const
{
    const int withIndex = m_comparison.withIndexCount();
    const int total = static_cast<int>(m_comparison.ranked().size());
    // Example: listed 5, 12 subsets with an index and 15 in all gives shown 5 and "The 5 Best of
    // the 12 Subsets with an Index". listed 20 is capped at 12 and gives "All the 12 Subsets…".
    const int shown = listed <= 0 ? withIndex : std::min(listed, withIndex);
    const QString ofWhat = withIndex == total ? QStringLiteral("%1 Subsets").arg(total)
                                              : QStringLiteral("the %1 Subsets with an Index").arg(withIndex);
    const QString heading = shown == withIndex
        ? QStringLiteral("All %1, Ranked by the Overall Response R :").arg(ofWhat)
        : QStringLiteral("The %1 Best of %2, Ranked by the Overall Response R :").arg(shown).arg(ofWhat);
    TextTable table;
    table.addColumn(QStringLiteral("Rank"), TextTable::Alignment::Right);
    table.addColumn(QStringLiteral("Size"), TextTable::Alignment::Right);
    table.addColumn(QStringLiteral("R"), TextTable::Alignment::Right);
    table.addColumn(QStringLiteral("rIH"), TextTable::Alignment::Right);
    table.addColumn(QStringLiteral("RE all (%)"), TextTable::Alignment::Right);
    table.addColumn(QStringLiteral("RE single (%)"), TextTable::Alignment::Right);
    table.addColumn(QStringLiteral("Traits (b)"), TextTable::Alignment::Left);
    for (int k = 0; k < shown; ++k) {
        // The ranking puts every subset with an index first, by falling R, so the first shown
        // entries are the best and all have numbers.
        const TraitSubset &subset = m_comparison.ranked()[static_cast<size_t>(k)];
        table.addRow({QString::number(k + 1), QString::number(subset.size()), m_style.number(subset.R),
                      m_style.number(subset.rIH), percentage(subset.relativeToAll),
                      percentage(subset.relativeToBestSingle), traitList(subset, true)});
    }
    // shown is 0 only when no subset has an index; an empty table would be printed as headings
    // alone, so "(none)" replaces it.
    if (shown == 0)
        return breaks(2) % heading % breaks(2) % QStringLiteral("(none)") % kCrLf;
    return breaks(2) % heading % breaks(2) % table.text();
}

QString SubsetReport::withoutIndex() const
{
    // When every subset has an index, the whole block is left out of the section.
    const int without = static_cast<int>(m_comparison.ranked().size()) - m_comparison.withIndexCount();
    if (without == 0)
        return QString();
    const std::vector<const TraitSubset *> smallest = m_comparison.smallestWithoutIndex();
    QString text = breaks(2)
        % QStringLiteral("Subsets without an Index (%1 of %2) :").arg(without).arg(m_comparison.ranked().size())
        % breaks(2);
    // Only the minimal subsets without an index are named. For example, if traits 1 and 2 together
    // lack one, a larger subset that holds both is not repeated.
    for (const TraitSubset *subset : smallest)
        text += traitList(*subset, false) % QStringLiteral(": ") % reasonText(subset->status) % kCrLf;
    if (static_cast<int>(smallest.size()) < without)
        text += kCrLf % QStringLiteral("Every other subset without an index contains one of these.") % kCrLf;
    return text;
}

QString SubsetReport::traitList(const TraitSubset &subset, bool withCoefficients) const
{
    const std::vector<int> traits = m_comparison.traitsOf(subset);
    // Coefficients are fetched only when asked for; b[k] belongs to traits[k] because both follow
    // list order.
    const std::vector<double> b = withCoefficients ? m_comparison.coefficients(subset) : std::vector<double>();
    QStringList items;
    for (size_t k = 0; k < traits.size(); ++k) {
        QString item = m_style.traitLabel(traits[k]);
        if (withCoefficients)
            item += QStringLiteral(" (") % m_style.number(b[k]) % QLatin1Char(')');
        items.append(item);
    }
    return items.join(QStringLiteral(", "));
}

QString SubsetReport::percentage(const std::optional<double> &value) const
{
    // An empty RE means its reference index has no response, and it shows as a dash.
    return value ? m_style.number(*value) : kNoValue;
}

} // namespace zev
