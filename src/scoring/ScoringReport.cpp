#include "ScoringReport.h"

#include "SelectionIntensity.h"
#include "common/LineBreak.h"
#include "common/ShortList.h"
#include "report/ReportKind.h"
#include "report/TextTable.h"

#include <QStringBuilder>

namespace zev {

namespace {

const QString kNoValue = QStringLiteral("-");

QString breaks(int count)
{
    return kCrLf.repeated(count);
}

} // namespace

ScoringReport::ScoringReport(const SectionStyle &style, const IndexResult &index, const CandidateTable &table,
                             const CandidateRanking &ranking, const KeepRule &keep)
    : m_style(style), m_index(index), m_table(table), m_ranking(ranking), m_keep(keep)
{}

QString ScoringReport::compose() const
{
    return m_style.banner() % breaks(2) % QStringLiteral("SCORES AND SELECTION OF THE CANDIDATES") % kCrLf % request()
        % coefficients() % differentials() % rankingTable() % breaks(2)
        % QStringLiteral("Note: the score of a candidate is the sum over the criterion traits of b times its "
                         "value less the mean of all candidates.")
        % kCrLf % QStringLiteral("Equal scores share the better rank.") % kCrLf;
}

QString ScoringReport::request() const
{
    const int n = m_ranking.size();
    const int kept = m_ranking.kept();
    QString text = breaks(2) % QStringLiteral("Index : ") % ReportKind::of(m_index.kind).title % kCrLf;
    text += kCrLf % QStringLiteral("Candidates : %1 from %2").arg(n).arg(m_table.source) % kCrLf;
    if (!m_table.unusedColumns.isEmpty())
        text += kCrLf % QStringLiteral("Columns not used (no trait of the data set) : ")
            % ShortList::joined(m_table.unusedColumns) % kCrLf;
    text += kCrLf
        % QStringLiteral("Selected : the best %1 of %2 (%3 %)").arg(kept).arg(n).arg(m_style.number(100.0 * kept / n))
        % kCrLf;
    if (m_keep.isOfIntensity() && m_index.intensity > 0.0) {
        const double p = KeepRule::proportionOfIntensity(m_index.intensity);
        text += kCrLf
            % QStringLiteral("Rule : round(p · N) of the N candidates, at least one, where p = %1 % is the proportion "
                             "of a large population that the index's selection intensity %2 selects")
                  .arg(m_style.number(100.0 * p), m_style.number(m_index.intensity))
            % kCrLf;
    }
    if (kept < n) {
        text += kCrLf % QStringLiteral("Selection Intensity of this selection : ")
            % m_style.number(SelectionIntensity::forProportion(static_cast<double>(kept) / n))
            % QStringLiteral(" (large population), ") % m_style.number(SelectionIntensity::forCandidates(kept, n))
            % QStringLiteral(" (expected with %1 candidates)").arg(n) % kCrLf;
    }
    if (m_ranking.tieAtTheCut())
        text += kCrLf
            % QStringLiteral("Note: the last selected candidate shares its score with one that was not "
                             "selected; the one listed first in the table was kept.")
            % kCrLf;
    return text;
}

QString ScoringReport::coefficients() const
{
    TextTable table;
    table.addColumn(QStringLiteral("Trait"), TextTable::Alignment::Left);
    table.addColumn(QStringLiteral("b"), TextTable::Alignment::Right);
    for (size_t k = 0; k < m_index.criterionTraits.size() && k < m_index.b.size(); ++k)
        table.addRow({m_style.numberedTrait(m_index.criterionTraits[k]), m_style.number(m_index.b[k])});
    return breaks(2) % QStringLiteral("Vector of Selection Criterion Coefficients (b) :") % breaks(2) % table.text();
}

QString ScoringReport::differentials() const
{
    TextTable table;
    table.addColumn(QStringLiteral("Trait"), TextTable::Alignment::Left);
    table.addColumn(QStringLiteral("Mean of all"), TextTable::Alignment::Right);
    table.addColumn(QStringLiteral("Mean of selected"), TextTable::Alignment::Right);
    table.addColumn(QStringLiteral("Differential S"), TextTable::Alignment::Right);
    table.addColumn(QStringLiteral("Predicted response"), TextTable::Alignment::Right);
    for (const TraitDifferential &row : m_ranking.differentials()) {
        table.addRow({m_style.numberedTrait(row.trait), m_style.number(row.meanAll), m_style.number(row.meanSelected),
                      m_style.number(row.differential),
                      row.predictedResponse ? m_style.number(*row.predictedResponse) : kNoValue});
    }
    return breaks(2) % QStringLiteral("Selection Differentials and Predicted Responses :") % breaks(2) % table.text()
        % kCrLf
        % QStringLiteral("The predicted responses are the genetic gains of the index report, at its selection "
                         "intensity %1.")
              .arg(m_style.number(m_index.intensity))
        % kCrLf;
}

QString ScoringReport::rankingTable() const
{
    TextTable table;
    table.addColumn(QStringLiteral("Rank"), TextTable::Alignment::Right);
    table.addColumn(QStringLiteral("Identifier"), TextTable::Alignment::Left);
    table.addColumn(QStringLiteral("Score"), TextTable::Alignment::Right);
    table.addColumn(QStringLiteral("Selected"), TextTable::Alignment::Left);
    std::vector<const std::vector<double> *> columns;
    for (const TraitDifferential &row : m_ranking.differentials()) {
        table.addColumn(m_style.traitLabel(row.trait), TextTable::Alignment::Right);
        columns.push_back(m_table.column(row.trait));
    }
    for (int c : m_ranking.order()) {
        const size_t candidate = static_cast<size_t>(c);
        QStringList cells = {QString::number(m_ranking.ranks()[candidate]), m_table.ids[c],
                             m_style.number(m_ranking.scores()[candidate]),
                             m_ranking.isSelected(c) ? QStringLiteral("yes") : QString()};
        for (const std::vector<double> *column : columns)
            cells.append(m_style.number((*column)[candidate]));
        table.addRow(cells);
    }
    return breaks(2) % QStringLiteral("Ranking of the Candidates :") % breaks(2) % table.text();
}

} // namespace zev
