// The published-parameters file (File > Enter Parameters... > Open, and
// zev-index --parameters).
//
// What a breeder relies on: a refusal names a line of the text ("Line 7:
// ..."); parameters that read are what the file promises: one to ten traits,
// each named once, a spread above 0 and within its limit, a heritability in
// 0..1, and correlation matrices with 1 on the diagonal, symmetric, every
// entry in -1..1. From them P and G are finite and exactly symmetric, with
// P(k,k) the phenotypic variance and G(k,k) = h² P(k,k).

#include "FuzzText.h"
#include "common/Traits.h"
#include "dataset/ParameterChecks.h"
#include "dataset/ParametersFile.h"

#include <QSet>
#include <cmath>

using namespace zev;

namespace {

void checkCorrelations(const Matrix &r, int n)
{
    fuzz::require(r.rows() == n && r.columns() == n, "an n x n correlation matrix");
    for (int i = 1; i <= n; ++i) {
        fuzz::require(r(i, i) == 1.0, "1 on the diagonal");
        for (int j = 1; j <= n; ++j) {
            fuzz::require(r(i, j) == r(j, i), "a symmetric correlation matrix");
            fuzz::require(r(i, j) >= -1.0 && r(i, j) <= 1.0, "a correlation in -1..1");
        }
    }
}

void checkParameters(const GeneticParameters &parameters)
{
    const int n = parameters.traitCount();
    fuzz::require(n >= 1 && n <= kMaxTraits, "one to ten traits");
    fuzz::require(parameters.traitNames.size() == n && parameters.spreads.size() == static_cast<size_t>(n)
                      && parameters.heritabilities.size() == static_cast<size_t>(n),
                  "a name, spread and heritability per trait");
    QSet<QString> names;
    for (int k = 0; k < n; ++k) {
        const QString &name = parameters.traitNames[k];
        fuzz::require(!name.isEmpty() && !names.contains(name), "each trait named, and once");
        names.insert(name);
        fuzz::require(ParameterChecks::spreadProblem(parameters.spreads[k], parameters.spread).isEmpty(),
                      "a spread within its limits");
        fuzz::require(ParameterChecks::heritabilityProblem(parameters.heritabilities[k]).isEmpty(),
                      "a heritability in 0..1");
    }
    checkCorrelations(parameters.phenotypicCorrelations, n);
    checkCorrelations(parameters.geneticCorrelations, n);

    const CovarianceMatrices matrices = parameters.covariances();
    for (int i = 1; i <= n; ++i) {
        fuzz::require(matrices.P(i, i) == parameters.phenotypicVariance(i), "P(k,k) is the phenotypic variance");
        fuzz::require(matrices.P(i, i) > 0.0, "a positive phenotypic variance");
        fuzz::require(matrices.G(i, i) == parameters.heritabilities[static_cast<size_t>(i - 1)] * matrices.P(i, i),
                      "G(k,k) = h2 P(k,k)");
        for (int j = 1; j <= n; ++j) {
            fuzz::require(std::isfinite(matrices.P(i, j)) && std::isfinite(matrices.G(i, j)), "finite P and G");
            fuzz::require(matrices.P(i, j) == matrices.P(j, i) && matrices.G(i, j) == matrices.G(j, i),
                          "symmetric P and G");
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString text = fuzz::textOf(data, size);
    ParametersRefusal refusal;
    const std::optional<GeneticParameters> parameters = ParametersFile::parse(text, &refusal);
    if (parameters) {
        checkParameters(*parameters);
        return 0;
    }
    fuzz::require(refusal.line >= 1 && refusal.line <= fuzz::lineCount(text), "a refusal blames a line of the text");
    fuzz::require(refusal.text.startsWith(QStringLiteral("Line %1: ").arg(refusal.line))
                      && refusal.text.endsWith(QLatin1Char('.')),
                  "a refusal is a sentence that names its line");
    return 0;
}
