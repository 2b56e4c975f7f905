/*
 * Builds the text of the relatives-index section. Composer strings together a banner, a title and
 * a series of headed blocks. Each block is a TextTable or a few lines, filled from the request's
 * sources and objective and from the construction's pairs, matrices, result and contributions.
 * Composer holds only references, so the request and the construction must outlive compose(). The
 * section ends with the public ownRecordsLine, which compose() wraps in line breaks.
 */
#include "SourcesReport.h"

#include "common/EstimateNumberFormat.h"
#include "common/LineBreak.h"
#include "report/ReportKind.h"
#include "report/TextTable.h"

#include <QStringBuilder>
#include <cmath>

namespace zev {

namespace {

// A count of 2 gives a line break followed by an empty line, which is how every heading is spaced.
QString breaks(int count)
{
    return kCrLf.repeated(count);
}

QString yesNo(bool value)
{
    return value ? QStringLiteral("yes") : QStringLiteral("no");
}

class Composer {
public:
    Composer(const SectionStyle &style, const SourcesRequest &request, const SourcesConstruction &built)
        : m_style(style), m_request(request), m_built(built), m_estimates(style.locale())
    {}

    QString compose()
    {
        QString text = m_style.banner();
        // The title under the fixed heading comes from the ReportKind of the result's index kind.
        text += breaks(2) % QStringLiteral("INDEX ON THE INFORMATION OF RELATIVES") % kCrLf
            % ReportKind::of(m_built.result.kind).title % kCrLf;
        text += heading(QStringLiteral("Sources of Information :")) % sources();
        text += heading(QStringLiteral("Criterion (Source x Trait) and Index Coefficients b :")) % criterion();
        // P has one row and one column per criterion pair. Rows carry the pair's number and label;
        // columns carry only the number, which keeps the table narrow.
        text += heading(QStringLiteral("Phenotypic Covariances P of the Criterion :"))
            % matrix(m_built.index.P, pairHeadings());
        text += heading(QStringLiteral("Covariances G of the Criterion with the Breeding Values of the Objective :"))
            % matrix(m_built.index.G12, objectiveHeadings());
        // Passing true labels the rows of the objective's G by objective trait. For G12 the rows
        // stay criterion pairs while the columns are objective traits.
        text += heading(QStringLiteral("Genetic Covariances G of the Objective :"))
            % matrix(m_built.index.objectiveG, objectiveHeadings(), true);
        text += heading(QStringLiteral("Index :")) % index();
        text += heading(QStringLiteral("Contributions of the Sources (share of the response lost without each) :"))
            % contributions();
        text += kCrLf % SourcesReport::ownRecordsLine(m_style, m_built) % kCrLf;
        return text;
    }

private:
    static QString heading(const QString &text) { return breaks(2) % text % breaks(2); }

    QString traitList(const std::vector<int> &traits) const
    {
        QStringList labels;
        for (int trait : traits)
            labels.append(m_style.numberedTrait(trait));
        return labels.join(QStringLiteral(", "));
    }

    QString sources() const
    {
        TextTable table;
        table.addColumn(QStringLiteral("Source"), TextTable::Alignment::Left);
        table.addColumn(QStringLiteral("n"), TextTable::Alignment::Right);
        table.addColumn(QStringLiteral("a"), TextTable::Alignment::Right);
        table.addColumn(QStringLiteral("w"), TextTable::Alignment::Right);
        table.addColumn(QStringLiteral("Common environment"), TextTable::Alignment::Left);
        table.addColumn(QStringLiteral("Traits"), TextTable::Alignment::Left);
        // w is printed only when n > 1, because a single record gives no two relatives to relate.
        // For example, n = 1 shows "-".
        for (const InformationSource &s : m_request.sources.sources())
            table.addRow({s.name, QString::number(s.n), m_estimates.significant(s.a),
                          s.n > 1 ? m_estimates.significant(s.w) : QStringLiteral("-"), yesNo(s.commonEnvironment),
                          traitList(s.traits)});
        return table.text();
    }

    QString pairLabel(int i) const
    {
        // i is 1-based, matching the matrix row numbers, so the pair is read at i − 1.
        const CriterionPair &pair = m_built.index.pairs[static_cast<size_t>(i - 1)];
        return m_request.sources.source(pair.source).name % QStringLiteral(": ") % m_style.traitLabel(pair.trait);
    }

    QString criterion() const
    {
        TextTable table;
        table.addColumn(QStringLiteral("Pair"), TextTable::Alignment::Right);
        table.addColumn(QStringLiteral("Source"), TextTable::Alignment::Left);
        table.addColumn(QStringLiteral("Trait"), TextTable::Alignment::Left);
        table.addColumn(QStringLiteral("b"), TextTable::Alignment::Right);
        for (size_t i = 0; i < m_built.index.pairs.size(); ++i) {
            const CriterionPair &pair = m_built.index.pairs[i];
            // The pair number is shown 1-based. b is read at the same 0-based index as the pair,
            // so result.b must follow the pairs' order.
            table.addRow({QString::number(i + 1), m_request.sources.source(pair.source).name,
                          m_style.numberedTrait(pair.trait), m_style.number(m_built.result.b[i])});
        }
        return table.text();
    }

    QStringList pairHeadings() const
    {
        QStringList headings;
        for (size_t i = 1; i <= m_built.index.pairs.size(); ++i)
            headings.append(QString::number(i));
        return headings;
    }

    QStringList objectiveHeadings() const
    {
        QStringList headings;
        for (int trait : m_request.objectiveTraits)
            headings.append(m_style.traitLabel(trait));
        return headings;
    }

    // Rows labelled by the criterion pairs, or by the objective's traits.
    QString matrix(const Matrix &values, const QStringList &columns, bool objectiveRows = false) const
    {
        TextTable table;
        table.addColumn(QString(), TextTable::Alignment::Left);
        for (const QString &column : columns)
            table.addColumn(column, TextTable::Alignment::Right);
        for (int i = 1; i <= values.rows(); ++i) {
            QStringList row = {objectiveRows
                                   ? m_style.numberedTrait(m_request.objectiveTraits[static_cast<size_t>(i - 1)])
                                   : QString::number(i) % QLatin1Char(' ') % pairLabel(i)};
            for (int j = 1; j <= values.columns(); ++j)
                row.append(m_estimates.significant(values(i, j)));
            table.addRow(row);
        }
        return table.text();
    }

    QString index() const
    {
        const IndexResult &r = m_built.result;
        // The aggregate-genotype response comes from aggregateGenotypeResponse on the result; the
        // other figures are read from the result directly.
        QString text = QStringLiteral("Variance of the Index = ") % m_style.number(r.VI) % kCrLf
            % QStringLiteral("Variance of the Aggregate Genotype = ") % m_style.number(r.VH) % kCrLf
            % QStringLiteral("Accuracy of the Index (rIH) = ") % m_style.number(r.rIH) % kCrLf
            % QStringLiteral("Overall Response in the Aggregate Genotype = ")
            % m_style.number(aggregateGenotypeResponse(r)) % kCrLf
            % QStringLiteral("Selection Intensity = ") % m_style.number(r.intensity) % breaks(2);
        TextTable table;
        table.addColumn(QStringLiteral("Objective trait"), TextTable::Alignment::Left);
        table.addColumn(QStringLiteral("Response"), TextTable::Alignment::Right);
        // Rsp is indexed in step with objectiveTraits, so the responses are in the objective's
        // trait order.
        for (size_t j = 0; j < r.Rsp.size(); ++j)
            table.addRow({m_style.numberedTrait(m_request.objectiveTraits[j]), m_style.number(r.Rsp[j])});
        return text % table.text();
    }

    QString contributions() const
    {
        TextTable table;
        table.addColumn(QStringLiteral("Source"), TextTable::Alignment::Left);
        table.addColumn(QStringLiteral("Share (%)"), TextTable::Alignment::Right);
        for (const SourceContribution &c : m_built.contributions)
            table.addRow({c.source, c.share ? m_style.number(100.0 * *c.share) : QStringLiteral("-")});
        QString text = table.text();
        // The footnote explaining "-" is added once, and only when at least one share is missing;
        // break stops the search at the first one.
        for (const SourceContribution &c : m_built.contributions)
            if (!c.share) {
                text += QStringLiteral("-: the index cannot be constructed without the source") % kCrLf;
                break;
            }
        return text;
    }

    const SectionStyle &m_style;
    const SourcesRequest &m_request;
    const SourcesConstruction &m_built;
    EstimateNumberFormat m_estimates;
};

} // namespace

QString SourcesReport::compose(const SectionStyle &style, const SourcesRequest &request,
                               const SourcesConstruction &built)
{
    // A temporary Composer does the work and is discarded once the text is returned.
    return Composer(style, request, built).compose();
}

QString SourcesReport::ownRecordsLine(const SectionStyle &style, const SourcesConstruction &built)
{
    QStringList traits;
    for (int trait : built.ownTraits)
        traits.append(style.numberedTrait(trait));
    const QString own = QStringLiteral("the candidate's own records alone (%1)").arg(traits.join(QStringLiteral(", ")));
    const QString all = style.number(built.result.rIH);
    // Without an own-records-alone accuracy, the line states that such an index cannot be built
    // and gives no comparison.
    if (!built.ownAloneAccuracy)
        return QStringLiteral("Accuracy: %1 with these sources; an index on %2 cannot be constructed.").arg(all, own);
    const double alone = *built.ownAloneAccuracy;
    QString text = QStringLiteral("Accuracy: %1 with these sources, %2 with %3").arg(all, style.number(alone), own);
    // The relative change is computed only when the own-records accuracy is above 0, which avoids
    // dividing by zero. For example, rIH 0.6 against 0.5 gives 100 × 0.1 / 0.5 = 20, written as
    // "20 % higher"; the size comes from fabs and the word from the sign.
    if (alone > 0.0) {
        const double change = 100.0 * (built.result.rIH - alone) / alone;
        text += QStringLiteral(", %1 % %2").arg(style.number(std::fabs(change)),
                                                change >= 0.0 ? QStringLiteral("higher") : QStringLiteral("lower"));
    }
    // The line ends with a full stop but no line break; compose() adds the CR LF on each side.
    return text + QLatin1Char('.');
}

} // namespace zev
