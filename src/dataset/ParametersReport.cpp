/*
 * Writes the genetic parameters as a plain-text section of the result document. Composer takes the
 * parameters, a locale-aware number format and the trait names, which fall back to defaults when
 * blank. Its constructor fixes the width of the trait-label column. compose() then appends the
 * heading, the trait table and the two correlation matrices to out, line by line with CR LF.
 * Undefined (NaN) values are marked, and a note follows whichever table has one.
 */
#include "ParametersReport.h"

#include "common/LineBreak.h"
#include "common/Traits.h"
#include "common/EstimateNumberFormat.h"

#include <QStringBuilder>
#include <algorithm>
#include <cmath>

namespace zev {

namespace {

const QString kBanner = QString(119, QLatin1Char('*'));
constexpr int kNumberWidth = 20;  ///< a column of the trait table
constexpr int kCellWidth = 10;    ///< a correlation
// Caps a row label, so a long trait name cannot push the numbers far to the right.
constexpr int kMaxNameWidth = 30; ///< a trait name beside a row

class Composer {
public:
    Composer(const GeneticParameters &parameters, const QLocale &locale)
        : p(parameters), format(locale),
          names(traitNamesOrDefault(parameters.traitNames, parameters.traitCount()))
    {
        // Labels are measured at the cap and trimmed, so the column is as wide as the longest
        // label up to 30. The 2 added after that keep a gap before the numbers.
        for (int k = 1; k <= p.traitCount(); ++k)
            labelWidth = std::max(labelWidth, static_cast<int>(rowLabel(k, kMaxNameWidth).trimmed().size()));
        labelWidth += 2;
    }

    QString compose()
    {
        out += kCrLf.repeated(3) % kBanner % kCrLf % QStringLiteral("Genetic Parameters of the Data Set") % kCrLf;
        out += kCrLf;
        line(QStringLiteral("Traits : %1").arg(p.traitCount()));
        appendTraits();
        appendCorrelations(QStringLiteral("Phenotypic Correlations :"), p.phenotypicCorrelations,
                           QStringLiteral("-: not defined, as the phenotypic variance of the trait is not positive"));
        appendCorrelations(QStringLiteral("Genetic Correlations :"), p.geneticCorrelations,
                           QStringLiteral("-: not defined, as the genetic variance of the trait is not positive"));
        return out;
    }

private:
    void line(const QString &text) { out += text % kCrLf; }

    // Six significant digits, written out in full as the grids write
    // numbers (1000000, not 1E+06).
    QString significant(double value) const { return format.significantInFull(value); }

    QString rowLabel(int k, int width) const
    {
        // The trait number is right-aligned in two places. For example, k = 3 with "Milk" gives "
        // 3 Milk", so rows 1 to 10 line up.
        QString label = QStringLiteral("%1 %2").arg(k, 2).arg(names[k - 1]);
        // For example, a 43-character label at width 30 keeps its first 27 characters followed by
        // "...". Labels within labelWidth are padded, not cut.
        if (label.size() > width)
            label = label.left(width - 3) + QStringLiteral("...");
        return label.leftJustified(width);
    }

    void appendTraits()
    {
        out += kCrLf;
        line(QStringLiteral("Trait").leftJustified(labelWidth)
             % QStringLiteral("Phenotypic SD").rightJustified(kNumberWidth)
             % QStringLiteral("Phenotypic variance").rightJustified(kNumberWidth)
             % QStringLiteral("Heritability").rightJustified(kNumberWidth));
        bool undefined = false;
        for (int k = 1; k <= p.traitCount(); ++k) {
            const double sd = p.phenotypicStandardDeviation(k);
            // A NaN SD sets a flag, so the "not defined" note is written once, under the table,
            // however many traits lack it.
            undefined = undefined || std::isnan(sd);
            line(rowLabel(k, labelWidth) % significant(sd).rightJustified(kNumberWidth)
                 % significant(p.phenotypicVariance(k)).rightJustified(kNumberWidth)
                 % format.fixed(p.heritabilities[static_cast<size_t>(k - 1)], 4).rightJustified(kNumberWidth));
        }
        if (undefined)
            line(EstimateNumberFormat::notDefined()
                 + QStringLiteral(": the phenotypic variance P(k,k) of the trait is not positive"));
    }

    void appendCorrelations(const QString &heading, const Matrix &r, const QString &undefinedNote)
    {
        // A single trait has no correlations between traits, so both matrix sections are left out.
        if (p.traitCount() < 2)
            return;
        out += kCrLf;
        line(heading);
        out += kCrLf;
        QString header = QString(labelWidth, QLatin1Char(' '));
        for (int k = 1; k <= p.traitCount(); ++k)
            header += QString::number(k).rightJustified(kCellWidth);
        line(header);
        bool undefined = false;
        for (int i = 1; i <= p.traitCount(); ++i) {
            QString row = rowLabel(i, labelWidth);
            for (int j = 1; j <= p.traitCount(); ++j) {
                const double value = r(i, j);
                undefined = undefined || std::isnan(value);
                // NaN prints as "-", and the block's note explains it. Every cell is right-aligned
                // to kCellWidth under its trait number.
                row += (std::isnan(value) ? QStringLiteral("-") : format.fixed(value, 4)).rightJustified(kCellWidth);
            }
            line(row);
        }
        if (undefined)
            line(undefinedNote);
    }

    const GeneticParameters &p;
    EstimateNumberFormat format;
    QStringList names;
    int labelWidth = 0;
    QString out;
};

} // namespace

QString ParametersReport::compose(const GeneticParameters &parameters, const QLocale &locale)
{
    return Composer(parameters, locale).compose();
}

} // namespace zev
