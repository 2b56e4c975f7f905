#pragma once

#include "CandidateRanking.h"
#include "KeepRule.h"
#include "common/ResultDocument.h"
#include "report/SectionStyle.h"
#include "report/TextTable.h"

#include <QString>

namespace zev {

/// The section "Scores and Selection of the Candidates" appended to the
/// result document, in the style of the index reports (banner, decimals as
/// chosen, trait names): the index and its coefficients, the candidates and
/// how many were selected (and by which rule, when the index's intensity
/// chose the number) with the intensity of that selection, the
/// selection differentials beside the responses the index predicts, and
/// the candidates in the order of their score: every one up to
/// kListedCandidates of them; beyond that the selected only, with the number
/// not listed (Export Ranking writes them all). A document whose text streams
/// out of the program (listsEverything) receives every candidate, row by row.
class ScoringReport {
public:
    /// All must outlive the report. `keep` is the rule the ranking selected
    /// by; the intensity rule is spelt out beside the number selected.
    ScoringReport(const SectionStyle &style, const IndexResult &index, const CandidateTable &table,
                  const CandidateRanking &ranking, const KeepRule &keep);

    /// Up to how many candidates the section lists every one.
    static constexpr int kListedCandidates = 1000;

    /// The section; a non-finite number raises ZevError(Overflow).
    QString compose() const;
    /// Appends the section to the document, in pieces when it lists every
    /// candidate of a long ranking.
    void appendTo(ResultDocument &document) const;

private:
    QString head() const;
    QString tail() const;
    TextTable rankingColumns(std::vector<const std::vector<double> *> &columns) const;
    QStringList rankingRow(int candidate, const std::vector<const std::vector<double> *> &columns) const;
    QString request() const;
    QString coefficients() const;
    QString differentials() const;
    QString rankingTable() const;

    const SectionStyle &m_style;
    const IndexResult &m_index;
    const CandidateTable &m_table;
    const CandidateRanking &m_ranking;
    const KeepRule &m_keep;
};

} // namespace zev
