#pragma once

#include "CandidateRanking.h"
#include "report/SectionStyle.h"

#include <QString>

namespace zev {

/// The section "Scores and Selection of the Candidates" appended to the
/// result document, in the style of the index reports (banner, decimals as
/// chosen, trait names): the index and its coefficients, the candidates and
/// how many were selected with the intensity of that selection, the
/// selection differentials beside the responses the index predicts, and
/// every candidate in the order of its score.
class ScoringReport {
public:
    /// All must outlive the report.
    ScoringReport(const SectionStyle &style, const IndexResult &index, const CandidateTable &table,
                  const CandidateRanking &ranking);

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
};

} // namespace zev
