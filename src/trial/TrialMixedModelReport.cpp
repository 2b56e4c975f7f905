/*
 * Builds the plain-text report of a mixed-model (REML) trial analysis from a finished
 * TrialAnalysis, with numbers written in the given locale. The public compose makes a Composer,
 * which appends its sections in a fixed order to one growing QString. The order is design, method,
 * notes, flags, one block per trait, missing values, the two genotype tables and the two
 * correlation tables. The tables share a name column sized by nameWidth and a header from
 * traitHeader, which numbers the traits from 1 so that rows line up under the trait numbers.
 */
#include "TrialMixedModelReport.h"

#include "TrialAnalysis.h"
#include "TrialCorrelationRows.h"
#include "common/EstimateNumberFormat.h"
#include "common/LineBreak.h"

#include <QStringBuilder>
#include <algorithm>
#include <cmath>

namespace zev {

namespace {

// Serves both as the banner's length and as the limit at which appendWrapped breaks lines.
constexpr int kLineWidth = 119;   ///< as wide as the banner
constexpr int kLabelWidth = 28;   ///< the labels of the trait block
constexpr int kNumberWidth = 16;  ///< a number column
constexpr int kCellWidth = 14;    ///< a cell of a genotype or environment table
constexpr int kMaxNameWidth = 30; ///< a genotype, environment or trait name beside a row

// A name longer than width keeps its first width-3 characters plus "...", so the result is exactly
// width long: a 35-character name cut at 30 becomes 27 characters and "...". Names of width or
// fewer characters pass unchanged.
QString cut(const QString &name, int width)
{
    return name.size() > width ? name.left(width - 3) + QStringLiteral("...") : name;
}

// Holds only a reference to the analysis, so it must not outlive it. Each compose call appends to
// out, so one Composer serves one report.
class Composer {
public:
    Composer(const TrialAnalysis &analysis, const QLocale &locale) : a(analysis), format(locale) {}

    QString compose()
    {
        // Three empty lines, then a banner of kLineWidth asterisks and the title.
        out += kCrLf.repeated(3) % QString(kLineWidth, QLatin1Char('*')) % kCrLf
            % QStringLiteral("Field Trial Analysis : Mixed Model (REML)") % kCrLf;
        appendDesign();
        appendMethod();
        appendItems(QStringLiteral("Notes :"), a.notes);
        QStringList flags;
        for (const TrialFlag &flag : a.flags)
            flags.append(flag.text);
        appendItems(QStringLiteral("Flagged Estimates :"), flags);
        for (int t = 0; t < a.traitCount(); ++t)
            appendTrait(t);
        appendMissing();
        appendGenotypeTable(QStringLiteral("Adjusted Genotype Means (genotypes as fixed effects) :"), a.genotypeMeans);
        appendGenotypeTable(QStringLiteral("Predicted Genotypic Values (BLUPs, deviations from the mean) :"), a.blups);
        appendCorrelations(QStringLiteral("Genotypic Correlations :"), true);
        appendCorrelations(QStringLiteral("Phenotypic Correlations :"), false);
        return out;
    }

private:
    // Every line of the report ends with kCrLf, including wrapped and table lines.
    void line(const QString &text) { out += text % kCrLf; }

    void appendDesign()
    {
        out += kCrLf;
        line(QStringLiteral("Source : ") + a.source);
        if (!a.environment.isEmpty())
            line(QStringLiteral("Environment : ") + a.environmentColumn + QStringLiteral(" = ") + a.environment);
        if (!a.environments.isEmpty())
            appendWrapped(QStringLiteral("Environments : %1 = %2")
                              .arg(a.environmentColumn, a.environments.join(QStringLiteral(", "))),
                          QString());
        QString counts = QStringLiteral("Genotypes : %1     Environments : %2     Plots : %3")
                             .arg(a.genotypeCount())
                             .arg(std::max<qsizetype>(1, a.environments.size()))
                             .arg(a.plotCount);
        if (a.hasB)
            counts += QStringLiteral("     Blocks : %1").arg(a.blockCount);
        line(counts + QStringLiteral("     Traits : %1").arg(a.traitCount()));
        appendWrapped(QStringLiteral("Model : ") + a.model, QString());
    }

    void appendMethod()
    {
        line(a.converged ? QStringLiteral("Method : restricted maximum likelihood (REML); converged after %1 "
                                          "iterations, log-likelihood %2")
                               .arg(a.iterations)
                               .arg(format.significant(a.logLikelihood))
                         : QStringLiteral("Method : restricted maximum likelihood (REML); NOT converged after %1 "
                                          "iterations: the estimates are the last reached")
                               .arg(a.iterations));
        // The phenotypic variance formula depends on the basis: genotype means divide GE and R by
        // the environments and plots per genotype, while single plots simply add up the variance
        // components present.
        if (a.basis == TrialBasis::GenotypeMean) {
            line(a.hasGE ? QStringLiteral("Phenotypic (co)variances on the basis of genotype means: P = G + GE / e + "
                                          "R / (e·r)")
                         : QStringLiteral("Phenotypic (co)variances on the basis of genotype means: P = G + R / r"));
            const QString numbers = a.hasGE
                ? QStringLiteral("with e = %1 environments and e·r = %2 plots per genotype")
                      .arg(format.significant(a.environmentsPerGenotype), format.significant(a.plotsPerGenotype))
                : QStringLiteral("with r = %1 replications per genotype").arg(format.significant(a.plotsPerGenotype));
            // The one-space prefix makes the first line start indented like the continuation
            // lines.
            appendWrapped(numbers + QStringLiteral(" (harmonic means over the genotypes where their numbers differ)"),
                          QStringLiteral(" "));
        } else {
            QString terms = QStringLiteral("G");
            if (a.hasGE)
                terms += QStringLiteral(" + GE");
            if (a.hasB)
                terms += QStringLiteral(" + B");
            line(QStringLiteral("Phenotypic (co)variances on the basis of single plots: P = %1 + R").arg(terms));
        }
    }

    // A text wrapped at word boundaries to the banner's width, after a
    // prefix ("-" for an item), its further lines indented.
    void appendWrapped(const QString &text, const QString &prefix)
    {
        QString current = prefix;
        for (const QString &word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            // A break happens only if the word would pass kLineWidth and the line already holds
            // more than a one-character prefix. So a word longer than the line is never preceded
            // by an empty line or a lone "-".
            if (current.size() + 1 + word.size() > kLineWidth && current.trimmed().size() > 1) {
                line(current);
                current = QStringLiteral(" ");
            }
            // With prefix "-", the first line reads "- word". After a break, current is " ", so
            // continuation lines start with two spaces. With an empty prefix, the first word gets
            // no leading space.
            current += (current.isEmpty() ? QString() : QStringLiteral(" ")) + word;
        }
        line(current);
    }

    void appendItems(const QString &heading, const QStringList &items)
    {
        // An empty list prints neither the heading nor any blank line.
        if (items.isEmpty())
            return;
        out += kCrLf;
        line(heading);
        for (const QString &item : items) {
            out += kCrLf;
            appendWrapped(item, QStringLiteral("-"));
        }
    }

    void valueLine(const QString &label, double value)
    {
        // The label is padded to 28 characters and the value is right-aligned in 16, so every
        // value line is 44 characters wide.
        line(label.leftJustified(kLabelWidth) + format.significant(value).rightJustified(kNumberWidth));
    }

    void appendTrait(int t)
    {
        // The variance matrices G, GE, B, E and P are indexed from 1 here, while traits, means, cv
        // and h2 are indexed from 0.
        const int k = t + 1;
        out += kCrLf;
        line(QStringLiteral("Trait %1 : %2").arg(k).arg(a.traits[t]));
        out += kCrLf;
        valueLine(QStringLiteral("Mean of adjusted means"), a.means[t]);
        valueLine(QStringLiteral("CV %"), a.cv[t]);
        valueLine(QStringLiteral("Heritability"), a.h2[t]);
        valueLine(QStringLiteral("Genotypic variance G"), a.G(k, k));
        if (a.hasGE)
            valueLine(QStringLiteral("Genotype x environment GE"), a.GE(k, k));
        if (a.hasB)
            valueLine(QStringLiteral("Block variance B"), a.B(k, k));
        valueLine(QStringLiteral("Residual variance R"), a.E(k, k));
        valueLine(QStringLiteral("Phenotypic variance P"), a.P(k, k));
    }

    QString environmentName(size_t e) const
    {
        // Without an environment list, the single row is named after the one environment, or "(the
        // trial)" when that name is empty.
        return a.environments.isEmpty() ? (a.environment.isEmpty() ? QStringLiteral("(the trial)") : a.environment)
                                        : a.environments[static_cast<int>(e)];
    }

    int nameWidth(const QStringList &names) const
    {
        // At least 12 characters, plus a 2-character gap. For example, a longest name of 40
        // characters is cut to 30, giving a width of 32.
        int width = 12;
        for (const QString &name : names)
            width = std::max(width, static_cast<int>(cut(name, kMaxNameWidth).size()));
        return width + 2;
    }

    QString traitHeader(int width, const QString &first) const
    {
        QString header = first.leftJustified(width);
        for (int t = 0; t < a.traitCount(); ++t)
            header += QString::number(t + 1).rightJustified(kCellWidth);
        return header;
    }

    // There is one row per entry of missingValues. missingPlots is read with the same index, so it
    // needs at least as many entries. A negative count marks a trait not measured in that
    // environment and prints as "-".
    void appendMissing()
    {
        out += kCrLf;
        line(QStringLiteral("Missing Values (per environment and trait; -: not measured there, left out) :"));
        out += kCrLf;
        QStringList names;
        for (size_t e = 0; e < a.missingValues.size(); ++e)
            names.append(environmentName(e));
        const int width = nameWidth(names);
        line(traitHeader(width, QStringLiteral("Environment"))
             + QStringLiteral("Missing plots").rightJustified(kNumberWidth));
        for (size_t e = 0; e < a.missingValues.size(); ++e) {
            QString row = cut(names[static_cast<int>(e)], kMaxNameWidth).leftJustified(width);
            for (const int missing : a.missingValues[e])
                row += (missing < 0 ? QStringLiteral("-") : QString::number(missing)).rightJustified(kCellWidth);
            line(row + QString::number(a.missingPlots[e]).rightJustified(kNumberWidth));
        }
        out += kCrLf;
        line(QStringLiteral("Duplicated plots (a genotype again in a replication, analysed as plots of their own) : %1")
                 .arg(a.duplicatedPlots));
    }

    void appendGenotypeTable(const QString &heading, const std::vector<std::vector<double>> &values)
    {
        out += kCrLf;
        line(heading);
        out += kCrLf;
        const int width = nameWidth(a.genotypes);
        line(traitHeader(width, QStringLiteral("Genotype")));
        // Bounded by both the genotype count and the rows of values, so a shorter values table
        // prints only the rows it has.
        for (int g = 0; g < a.genotypeCount() && g < static_cast<int>(values.size()); ++g) {
            QString row = cut(a.genotypes[g], kMaxNameWidth).leftJustified(width);
            for (const double value : values[static_cast<size_t>(g)])
                row += format.significant(value).rightJustified(kCellWidth);
            line(row);
        }
    }

    void appendCorrelations(const QString &heading, bool genotypic)
    {
        // A correlation table needs at least two traits, so a single-trait analysis skips both
        // correlation sections.
        if (a.traitCount() < 2)
            return;
        QStringList labels;
        for (int t = 0; t < a.traitCount(); ++t)
            labels.append(QStringLiteral("%1 %2").arg(t + 1, 2).arg(a.traits[t]));
        const int width = nameWidth(labels);
        out += kCrLf;
        line(heading);
        out += kCrLf;
        // The first header cell stays empty above the row labels.
        line(traitHeader(width, QString()));
        QStringList rowLabels;
        for (const QString &label : labels)
            rowLabels.append(cut(label, kMaxNameWidth).leftJustified(width));
        // The row labels are already cut and padded to width, so TrialCorrelationRows only has to
        // add the kCellWidth cells.
        for (const QString &row : TrialCorrelationRows::of(a, genotypic, rowLabels, format, kCellWidth))
            line(row);
    }

    const TrialAnalysis &a;
    EstimateNumberFormat format;
    QString out;
};

} // namespace

// A fresh Composer per call keeps reports from accumulating in one buffer.
QString TrialMixedModelReport::compose(const TrialAnalysis &analysis, const QLocale &locale)
{
    return Composer(analysis, locale).compose();
}

} // namespace zev
