#pragma once

#include "TrialChoice.h"
#include "TrialFlag.h"
#include "TrialLeftOutColumn.h"
#include "TrialRefusal.h"
#include "matrix/Matrix.h"

#include <QLocale>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace zev {

struct TrialPlots;

/// The analysis of a randomised complete block trial: g genotypes, each in
/// one plot of each of r replications, n traits. With genotype means x̄ᵢ,
/// replication means x̄ⱼ and grand mean x̄ of traits x and y:
///
///   MPG(x, y) = r Σᵢ (x̄ᵢ − x̄)(ȳᵢ − ȳ) / (g − 1)
///   MPE(x, y) = Σᵢⱼ (xᵢⱼ − x̄ᵢ − x̄ⱼ + x̄)(yᵢⱼ − ȳᵢ − ȳⱼ + ȳ) / ((g − 1)(r − 1))
///   MPR(x, y) = g Σⱼ (x̄ⱼ − x̄)(ȳⱼ − ȳ) / (r − 1)
///   G = (MPG − MPE) / r,  E = MPE,
///   P = G + E / r = MPG / r (genotype-mean basis)  or  P = G + E (plot basis).
///
/// Per trait k: F = MPG(k,k) / MPE(k,k) on (g − 1, (g − 1)(r − 1)) degrees of
/// freedom and its p-value, CV % = 100 √MPE(k,k) / x̄, h² = G(k,k) / P(k,k)
/// on the chosen basis, the standard error of a genotype mean √(MPE / r) and
/// the least significant difference at 5 %, t₀.₉₇₅ √(2 MPE / r).
///
/// Everything is computed in double precision from centred values (never
/// from raw sums of products less a correction factor, which loses digits
/// when the means are large). A quantity that is not defined for the data
/// (F without error variation, CV of a trait with mean 0, h² of a trait
/// that does not vary) is NaN and flagged. Matrices are n × n in trait order.
struct TrialAnalysis {
    QString source;            ///< where the table came from: a file's name, or "the clipboard"
    QString environmentColumn; ///< the column that told environments apart, empty with one environment
    QString environment;       ///< the environment analysed, empty with one environment
    /// The table's columns the analysis left out, and why (filled by analyseTrial).
    std::vector<TrialLeftOutColumn> columnsLeftOut;
    QStringList traits;       ///< names, in the order chosen
    QStringList genotypes;    ///< identifiers, in order of first appearance
    QStringList replications; ///< labels, in order of first appearance
    TrialBasis basis = TrialBasis::GenotypeMean;

    int dfReplications = 0; ///< r − 1
    int dfGenotypes = 0;    ///< g − 1
    int dfError = 0;        ///< (g − 1)(r − 1)

    Matrix MPR{1, 1}; ///< replication mean products
    Matrix MPG{1, 1}; ///< genotype mean products
    Matrix MPE{1, 1}; ///< error mean products
    Matrix G{1, 1};   ///< genotypic (co)variances
    Matrix E{1, 1};   ///< error (co)variances
    Matrix P{1, 1};   ///< phenotypic (co)variances on the chosen basis

    std::vector<double> means;                      ///< grand mean of each trait
    std::vector<std::vector<double>> genotypeMeans; ///< [genotype][trait], genotypes in order
    std::vector<double> F;                          ///< F of genotypes, per trait
    std::vector<double> p;                          ///< its p-value
    std::vector<double> cv;                         ///< coefficient of variation, %
    std::vector<double> h2;                         ///< heritability on the chosen basis
    std::vector<double> sem;                        ///< standard error of a genotype mean
    std::vector<double> lsd;                        ///< least significant difference at 5 %
    double t975 = 0.0;                              ///< t₀.₉₇₅ on the error degrees of freedom

    // The method and what the mixed model adds (see TrialRemlAnalysis).
    TrialMethod method = TrialMethod::Anova; ///< Anova or Reml: the method used
    QString model;                           ///< the model in words
    QStringList environments;                ///< the environments analysed jointly, empty with one
    Matrix GE{1, 1};                         ///< genotype × environment (co)variances (REML with several environments)
    Matrix B{1, 1};                          ///< incomplete-block (co)variances (REML with blocks)
    bool hasGE = false;
    bool hasB = false;
    double environmentsPerGenotype = 1.0; ///< e: harmonic mean over genotypes of the environments each is in
    double plotsPerGenotype = 0.0;        ///< e·r: harmonic mean over genotypes of their plots
    int plotCount = 0;                    ///< plots analysed
    int blockCount = 0;                   ///< incomplete blocks
    bool converged = true;
    int iterations = 0;
    double logLikelihood = 0.0;
    std::vector<std::vector<double>> blups; ///< [genotype][trait] predicted genetic values (REML)
    /// [environment][trait]: values missing, -1 where the trait was not
    /// measured in the environment at all (environments in the order of
    /// `environments`, one row with one environment).
    std::vector<std::vector<int>> missingValues;
    std::vector<qint64> missingPlots; ///< per environment: genotype × replication cells without a plot
    int duplicatedPlots = 0;          ///< plots beyond the first of a genotype in a replication
    QStringList boundaries;           ///< variance components on the boundary, one sentence each
    QStringList notes;                ///< what the gathering noticed: rare environments, traits left out, …
    /// When each environment is analysed on its own (in the windows): the
    /// analyses of the other environments, held by the first one's.
    std::vector<TrialAnalysis> otherEnvironments;

    /// Estimates to look at, most telling first: negative genotypic
    /// variances, then quantities that are not defined.
    std::vector<TrialFlag> flags;

    int traitCount() const { return static_cast<int>(traits.size()); }
    int genotypeCount() const { return static_cast<int>(genotypes.size()); }
    int replicationCount() const { return static_cast<int>(replications.size()); }

    /// The genotypic (or phenotypic) correlation of traits a and b (0-based),
    /// NaN where a variance is not positive.
    double genotypicCorrelation(int a, int b) const;
    double phenotypicCorrelation(int a, int b) const;

    /// Analyses gathered plots on a basis; locale: the one in which the flags
    /// write their numbers. Refused (nothing returned, *refusal naming the
    /// trait) only when a trait's values are too large for their squares to
    /// be held in double precision.
    static std::optional<TrialAnalysis> of(const TrialPlots &plots, TrialBasis basis, const QLocale &locale,
                                           TrialRefusal *refusal);
};

} // namespace zev
