#pragma once

#include "CandidateRanking.h"
#include "KeepRule.h"
#include "report/SectionStyle.h"

#include <QString>

namespace zev {

/// The section "Scores and Selection of the Candidates" appended to the
/// result document, in the style of the index reports (banner, decimals as
/// chosen, trait names): the index and its coefficients, the candidates and
/// how many were selected (and by which rule, when the index's intensity
/// chose the number) with the intensity of that selection, the
/// selection differentials beside the responses the index predicts, and
/// every candidate in the order of its score.
class ScoringReport {
public:
    /// All must outlive the report. `keep` is the rule the ranking selected
    /// by; the intensity rule is spelt out beside the number selected.
    ScoringReport(const SectionStyle &style, const IndexResult &index, const CandidateTable &table,
                  const CandidateRanking &ranking, const KeepRule &keep);

    /// The section; a non-finite number raises ZevError(Overflow).
    QString compose() const;

private:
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
