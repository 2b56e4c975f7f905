/*
 * Turns an analysed trial into candidates: its genotype means, held one row per genotype, are
 * transposed into one column per trait, with the genotypes as identifiers.
 */
#include "TrialCandidates.h"

#include "trial/TrialAnalysis.h"

namespace zev {

CandidateTable trialCandidates(const TrialAnalysis &trial)
{
    CandidateTable table;
    table.source = QStringLiteral("the genotype means of %1").arg(trial.source);
    if (!trial.environment.isEmpty())
        table.source += QStringLiteral(" (%1 %2)").arg(trial.environmentColumn, trial.environment);
    table.ids = trial.genotypes;
    for (int k = 0; k < trial.traitCount(); ++k) {
        table.traits.push_back(k + 1);
        std::vector<double> column;
        column.reserve(trial.genotypeMeans.size());
        // Each genotype's row must hold at least traitCount() means; entry k of a row belongs to
        // trait k + 1.
        for (const std::vector<double> &means : trial.genotypeMeans)
            column.push_back(means[static_cast<size_t>(k)]);
        table.columns.push_back(std::move(column));
    }
    return table;
}

} // namespace zev
