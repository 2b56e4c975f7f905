/*
 * Composes the scoring section of a result document: a head (banner, title, the request, the
 * coefficients b, the selection differentials), the ranking table, and a closing note. compose()
 * builds the whole text at once, and its ranking lists every candidate only up to
 * kListedCandidates. appendTo() uses compose() unless the document lists everything and the
 * ranking is longer; it then writes every row in pieces, with column widths measured in a first
 * pass. rankingColumns() and rankingRow() serve both ways, so their rows have the same cells.
 */
#include "ScoringReport.h"

#include "SelectionIntensity.h"
#include "common/LineBreak.h"
#include "common/ShortList.h"
#include "report/ReportKind.h"
#include "report/TextTable.h"

#include <QStringBuilder>
#include <algorithm>

namespace zev {

namespace {

// Shown in place of a predicted response the trait does not have.
const QString kNoValue = QStringLiteral("-");

QString breaks(int count)
{
    // breaks(2) ends the current line and leaves one empty line after it.
    return kCrLf.repeated(count);
}

} // namespace

ScoringReport::ScoringReport(const SectionStyle &style, const IndexResult &index, const CandidateTable &table,
                             const CandidateRanking &ranking, const KeepRule &keep)
    : m_style(style), m_index(index), m_table(table), m_ranking(ranking), m_keep(keep)
{}

QString ScoringReport::compose() const
{
    // The % operator of QStringBuilder joins the three parts in a single allocation.
    return head() % rankingTable() % tail();
}

QString ScoringReport::head() const
{
    return m_style.banner() % breaks(2) % QStringLiteral("SCORES AND SELECTION OF THE CANDIDATES") % kCrLf % request()
        % coefficients() % differentials();
}

QString ScoringReport::tail() const
{
    return breaks(2)
        % QStringLiteral("Note: the score of a candidate is the sum over the criterion traits of b times its "
                         "value less the mean of all candidates.")
        % kCrLf % QStringLiteral("Equal scores share the better rank.") % kCrLf;
}

void ScoringReport::appendTo(ResultDocument &document) const
{
    // The short way: compose() builds the whole section, which lists at most the selected beyond
    // kListedCandidates.
    if (!document.listsEverything() || m_ranking.size() <= kListedCandidates) {
        document.appendText(compose());
        return;
    }
    // Every candidate: the widths from a first pass, then the rows in
    // pieces, so the ranking is never held whole.
    std::vector<const std::vector<double> *> columns;
    const TextTable table = rankingColumns(columns);
    // The widths start at the headings' widths and grow with every row; the rows are built twice,
    // once to measure and once to write, so that no complete list of rows is ever held.
    std::vector<int> widths = table.headingWidths();
    for (int c : m_ranking.order())
        TextTable::widen(widths, rankingRow(c, columns));
    constexpr qsizetype kPiece = 512 * 1024;
    QString piece = head() % breaks(2) % QStringLiteral("Ranking of the Candidates :") % breaks(2)
        % table.line(table.headings(), widths);
    for (int c : m_ranking.order()) {
        piece += table.line(rankingRow(c, columns), widths);
        // A piece is handed on once it reaches kPiece UTF-16 code units, so the text held stays
        // near that size.
        if (piece.size() >= kPiece) {
            document.appendText(piece);
            piece.clear();
        }
    }
    // The last piece goes out with the tail even when it is empty.
    document.appendText(piece + tail());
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
    // The share kept is 100·kept/n, so keeping 2 of 20 prints 10 %.
    text += kCrLf
        % QStringLiteral("Selected : the best %1 of %2 (%3 %)").arg(kept).arg(n).arg(m_style.number(100.0 * kept / n))
        % kCrLf;
    // The rule is spelled out only for the intensity rule, and only when the index's intensity is
    // above zero.
    if (m_keep.isOfIntensity() && m_index.intensity > 0.0) {
        const double p = KeepRule::proportionOfIntensity(m_index.intensity);
        text += kCrLf
            % QStringLiteral("Rule : round(p · N) of the N candidates, at least one, where p = %1 % is the proportion "
                             "of a large population that the index's selection intensity %2 selects")
                  .arg(m_style.number(100.0 * p), m_style.number(m_index.intensity))
            % kCrLf;
    }
    // When every candidate is kept there is no selection, so no intensity is shown. For 2 of 20
    // the first figure is the intensity of the proportion 0.1 in a large population, the second
    // the one expected among 20 candidates.
    if (kept < n) {
        text += kCrLf % QStringLiteral("Selection Intensity of this selection : ")
            % m_style.number(SelectionIntensity::forProportion(static_cast<double>(kept) / n))
            % QStringLiteral(" (large population), ") % m_style.number(SelectionIntensity::forCandidates(kept, n))
            % QStringLiteral(" (expected with %1 candidates)").arg(n) % kCrLf;
    }
    // The tie note tells the reader that the cut fell between equal scores.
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
    // The loop stops at the shorter of the two lists, so it pairs each trait only with a b that
    // exists.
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
        // A trait without a predicted response shows kNoValue in that column.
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

TextTable ScoringReport::rankingColumns(std::vector<const std::vector<double> *> &columns) const
{
    TextTable table;
    table.addColumn(QStringLiteral("Rank"), TextTable::Alignment::Right);
    table.addColumn(QStringLiteral("Identifier"), TextTable::Alignment::Left);
    table.addColumn(QStringLiteral("Score"), TextTable::Alignment::Right);
    table.addColumn(QStringLiteral("Selected"), TextTable::Alignment::Left);
    for (const TraitDifferential &row : m_ranking.differentials()) {
        table.addColumn(m_style.traitLabel(row.trait), TextTable::Alignment::Right);
        columns.push_back(m_table.column(row.trait));
    }
    return table;
}

QStringList ScoringReport::rankingRow(int c, const std::vector<const std::vector<double> *> &columns) const
{
    const size_t candidate = static_cast<size_t>(c);
    // Here an unselected candidate gets an empty cell, where the CSV export writes "no".
    QStringList cells = {QString::number(m_ranking.ranks()[candidate]), m_table.ids[c],
                         m_style.number(m_ranking.scores()[candidate]),
                         m_ranking.isSelected(c) ? QStringLiteral("yes") : QString()};
    for (const std::vector<double> *column : columns)
        cells.append(m_style.number((*column)[candidate]));
    return cells;
}

// Every candidate up to kListedCandidates of them; beyond, the selected
// (who lead the ranking) and how many are not listed.
QString ScoringReport::rankingTable() const
{
    std::vector<const std::vector<double> *> columns;
    TextTable table = rankingColumns(columns);
    const int n = m_ranking.size();
    // Selected candidates lead order(), so its first kept entries are exactly the selected ones.
    // For example, with kept = 3 and one more candidate than kListedCandidates, three rows are
    // listed and the note counts the rest.
    const int listed = n <= kListedCandidates ? n : m_ranking.kept();
    for (int k = 0; k < listed; ++k)
        table.addRow(rankingRow(m_ranking.order()[static_cast<size_t>(k)], columns));
    QString text = breaks(2) % QStringLiteral("Ranking of the Candidates :") % breaks(2) % table.text();
    // The note counts the candidates left out and points to Export Ranking for the whole ranking.
    if (listed < n)
        text += kCrLf
            % QStringLiteral("%1 candidates that were not selected are not listed here (the section lists every "
                             "candidate up to %2 of them); Export Ranking writes the whole ranking.")
                  .arg(n - listed)
                  .arg(kListedCandidates)
            % kCrLf;
    return text;
}

} // namespace zev
