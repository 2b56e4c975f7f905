#pragma once

#include <QJsonObject>

namespace zev {

struct TrialAnalysis;

/// The JSON form of a trial analysis, every number at full precision and
/// null where the data leave it undefined: traits, genotypes, replications,
/// environment (when one was chosen), basis ("mean" or "plot"), P, G and E
/// (rows of numbers), means (per trait), genotypeMeans (a row of trait means
/// per genotype), F, p, cv, h2, sem, lsd (per trait) and flags
/// ({"flag", "trait", "text"}, trait by name).
class TrialJson {
public:
    static QJsonObject analysis(const TrialAnalysis &analysis);
};

} // namespace zev
