/*
 * Writes an analysis-of-variance trial analysis as a fixed-width text section and hands REML
 * analyses to TrialMixedModelReport. A Composer holds the analysis, a number format for the locale
 * and the growing text. Its compose appends the design and basis, any left-out columns, any flags,
 * one block per trait, and then the genotypic and phenotypic correlation tables. Every line ends
 * in CR LF through line(), and the width constants keep columns aligned under the 119-character
 * banner.
 */
#include "TrialReport.h"

#include "TrialAnalysis.h"
#include "TrialCorrelationRows.h"
#include "TrialMixedModelReport.h"
#include "common/EstimateNumberFormat.h"
#include "common/LineBreak.h"

#include <QStringBuilder>
#include <algorithm>
#include <cmath>

namespace zev {

namespace {

// 119 asterisks, the same width as kLineWidth, so that wrapped text never runs past the banner.
const QString kBanner = QString(119, QLatin1Char('*'));
constexpr int kLabelWidth = 28;   ///< the labels of the trait block
constexpr int kNumberWidth = 16;  ///< a number column
// A variance line splits the 28-character label into a 20-character source and an 8-character DF
// column. Its mean square therefore lines up under the values of valueLine.
constexpr int kDfWidth = 8;       ///< the degrees-of-freedom column
constexpr int kCellWidth = 10;    ///< a correlation
constexpr int kMaxNameWidth = 30; ///< a trait name beside a correlation row
constexpr int kLineWidth = 119;   ///< as wide as the banner

QString breaks(int count)
{
    return kCrLf.repeated(count);
}

class Composer {
public:
    // Holds a reference to the analysis, so the Composer must not outlive it. TrialReport::compose
    // uses one Composer per report.
    Composer(const TrialAnalysis &analysis, const QLocale &locale) : a(analysis), format(locale) {}

    // Each step appends to out, so the order of these calls is the order of the section.
    QString compose()
    {
        out +=
            breaks(3) % kBanner % kCrLf % QStringLiteral("Field Trial Analysis : Randomised Complete Blocks") % kCrLf;
        appendDesign();
        appendLeftOut();
        appendFlags();
        for (int t = 0; t < a.traitCount(); ++t)
            appendTrait(t);
        appendCorrelations(QStringLiteral("Genotypic Correlations :"), true);
        appendCorrelations(QStringLiteral("Phenotypic Correlations :"), false);
        return out;
    }

private:
    void line(const QString &text) { out += text % kCrLf; }

    void appendDesign()
    {
        out += kCrLf;
        line(QStringLiteral("Source : ") + a.source);
        if (!a.environment.isEmpty())
            line(QStringLiteral("Environment : ") + a.environmentColumn + QStringLiteral(" = ") + a.environment);
        // The plot count is genotypes × replications, because a complete block design has one plot
        // of each genotype in each replication.
        line(QStringLiteral("Genotypes : %1     Replications : %2     Plots : %3     Traits : %4")
                 .arg(a.genotypeCount())
                 .arg(a.replicationCount())
                 .arg(a.genotypeCount() * a.replicationCount())
                 .arg(a.traitCount()));
        const int r = a.replicationCount();
        // The stated formula follows the basis: for 4 replications on the genotype-mean basis it
        // reads "P = G + E / 4".
        if (a.basis == TrialBasis::GenotypeMean)
            line(QStringLiteral("Phenotypic (co)variances on the basis of genotype means over %1 replications: "
                                "P = G + E / %1")
                     .arg(r));
        else
            line(QStringLiteral("Phenotypic (co)variances on the basis of single plots: P = G + E"));
        line(QStringLiteral("Genotypic (co)variances G = (MPG - MPE) / %1, error (co)variances E = MPE").arg(r));
    }

    // The table's columns the analysis did not read, one item per reason,
    // so nothing is left out unsaid.
    void appendLeftOut()
    {
        if (a.columnsLeftOut.empty())
            return;
        out += kCrLf;
        line(QStringLiteral("Columns Left Out :"));
        using Reason = TrialLeftOutColumn::Reason;
        // The array fixes the order of the items: a reason with no column gives no item, and the
        // columns within an item keep table order.
        const std::pair<Reason, QString> kinds[] = {
            {Reason::NotChosen, QStringLiteral("traits not chosen")},
            {Reason::Text, QStringLiteral("text, not numbers")},
            {Reason::Empty, QStringLiteral("no values")},
            {Reason::Design, QStringLiteral("design or identifier columns")},
        };
        for (const auto &[reason, label] : kinds) {
            QStringList names;
            for (const TrialLeftOutColumn &column : a.columnsLeftOut)
                if (column.reason == reason)
                    names.append(QStringLiteral("\"%1\"").arg(column.column));
            if (!names.isEmpty())
                appendWrapped(label + QStringLiteral(": ") + shortList(names));
        }
    }

    // At most ten names, and how many more.
    static QString shortList(const QStringList &names)
    {
        // For 13 names it returns the first ten, then "… and 3 more".
        constexpr qsizetype kShown = 10;
        if (names.size() <= kShown)
            return names.join(QStringLiteral(", "));
        return names.mid(0, kShown).join(QStringLiteral(", "))
            + QStringLiteral(" \u2026 and %1 more").arg(names.size() - kShown);
    }

    void appendFlags()
    {
        if (a.flags.empty())
            return;
        out += kCrLf;
        line(QStringLiteral("Flagged Estimates :"));
        for (const TrialFlag &flag : a.flags) {
            out += kCrLf;
            appendWrapped(flag.text);
        }
    }

    // A flag as a dash item, wrapped at word boundaries to the banner's
    // width, its further lines indented under the first word.
    void appendWrapped(const QString &text)
    {
        // The line starts as "-", and each word follows a space. A break happens only once the
        // line holds more than "- ", so a first word longer than 119 characters still stays on the
        // dash line. Each continuation line starts with one space plus the word's own space, which
        // puts words in the column of the first word.
        QString current = QStringLiteral("-");
        for (const QString &word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            if (current.size() + 1 + word.size() > kLineWidth && current.size() > 2) {
                line(current);
                current = QStringLiteral(" ");
            }
            current += QLatin1Char(' ') + word;
        }
        line(current);
    }

    // A label and a value right-aligned beside it.
    void valueLine(const QString &label, const QString &value)
    {
        // The label is padded to 28 characters and the value right-aligned in 16, for a
        // 44-character line unless either is longer.
        line(label.leftJustified(kLabelWidth) + value.rightJustified(kNumberWidth));
    }

    void varianceLine(const QString &source, int df, double meanSquare)
    {
        line(source.leftJustified(kLabelWidth - kDfWidth) + QString::number(df).rightJustified(kDfWidth)
             + format.significant(meanSquare).rightJustified(kNumberWidth));
    }

    void appendTrait(int t)
    {
        // k indexes the 1-based matrices, t the 0-based per-trait vectors.
        const int k = t + 1;
        out += kCrLf;
        line(QStringLiteral("Trait %1 : %2").arg(k).arg(a.traits[t]));
        out += kCrLf;
        line(QStringLiteral("Source of variation").leftJustified(kLabelWidth - kDfWidth)
             + QStringLiteral("DF").rightJustified(kDfWidth)
             + QStringLiteral("Mean square").rightJustified(kNumberWidth));
        varianceLine(QStringLiteral("Replications"), a.dfReplications, a.MPR(k, k));
        varianceLine(QStringLiteral("Genotypes"), a.dfGenotypes, a.MPG(k, k));
        varianceLine(QStringLiteral("Error"), a.dfError, a.MPE(k, k));
        out += kCrLf;
        valueLine(QStringLiteral("Mean"), format.significant(a.means[t]));
        valueLine(QStringLiteral("F (genotypes)"), format.significant(a.F[t]));
        valueLine(QStringLiteral("p"), format.probability(a.p[t]));
        valueLine(QStringLiteral("CV %"), format.significant(a.cv[t]));
        valueLine(QStringLiteral("Heritability"), format.significant(a.h2[t]));
        valueLine(QStringLiteral("Genotypic variance"), format.significant(a.G(k, k)));
        valueLine(QStringLiteral("Error variance"), format.significant(a.E(k, k)));
        valueLine(QStringLiteral("SE of a genotype mean"), format.significant(a.sem[t]));
        valueLine(QStringLiteral("LSD (5 %)"), format.significant(a.lsd[t]));
    }

    QString rowLabel(int t, int width) const
    {
        // The number is padded to two places, as in " 3 Yield". A label longer than the width is
        // cut to width − 3 characters plus "...": at width 30, a 40-character label keeps 27.
        QString label = QStringLiteral("%1 %2").arg(t + 1, 2).arg(a.traits[t]);
        if (label.size() > width)
            label = label.left(width - 3) + QStringLiteral("...");
        return label.leftJustified(width);
    }

    void appendCorrelations(const QString &heading, bool genotypic)
    {
        // One trait has no correlations to show.
        if (a.traitCount() < 2)
            return;
        // The width is the longest trimmed label, at most 30, plus two spaces of gap. Both the
        // header and each row label are padded to it, so the 10-character cells of every row stand
        // under the header's trait numbers.
        int width = 0;
        for (int t = 0; t < a.traitCount(); ++t)
            width = std::max(width, static_cast<int>(rowLabel(t, kMaxNameWidth).trimmed().size()));
        width += 2;
        out += kCrLf;
        line(heading);
        out += kCrLf;
        QString header = QString(width, QLatin1Char(' '));
        for (int t = 0; t < a.traitCount(); ++t)
            header += QString::number(t + 1).rightJustified(kCellWidth);
        line(header);
        QStringList rowLabels;
        for (int t = 0; t < a.traitCount(); ++t)
            rowLabels.append(rowLabel(t, width));
        for (const QString &row : TrialCorrelationRows::of(a, genotypic, rowLabels, format, kCellWidth))
            line(row);
    }

    const TrialAnalysis &a;
    EstimateNumberFormat format;
    QString out;
};

} // namespace

// REML analyses have no mean squares, F or LSD, so they get their own report layout.
QString TrialReport::compose(const TrialAnalysis &analysis, const QLocale &locale)
{
    if (analysis.method == TrialMethod::Reml)
        return TrialMixedModelReport::compose(analysis, locale);
    return Composer(analysis, locale).compose();
}

} // namespace zev
