#pragma once

#include <QJsonObject>

namespace zev {

struct TrialAnalysis;

/// The JSON form of a trial analysis, every number at full precision and
/// null where the data leave it undefined: traits, genotypes, replications,
/// environment (when one was chosen), basis ("mean" or "plot"), P, G and E
/// (rows of numbers), means (per trait), genotypeMeans (a row of trait means
/// per genotype), F, p, cv, h2, sem, lsd (per trait) and flags
/// ({"flag", "trait", "text"}, trait by name); then what the mixed model
/// adds: method ("anova" or "reml"), model (in words), environments (the
/// values analysed), GE and B (null without several environments or
/// blocks), converged, iterations, logLikelihood (null under the analysis of
/// variance), missingValues (per environment, per trait; null where not
/// measured), missingPlots (per environment), duplicatedPlots, blups (a row
/// per genotype, null under the analysis of variance) and notes. Under
/// REML genotypeMeans holds the adjusted means.
class TrialJson {
public:
    static QJsonObject analysis(const TrialAnalysis &analysis);

private:
    static void addMixedModel(QJsonObject &object, const TrialAnalysis &analysis);
};

} // namespace zev
