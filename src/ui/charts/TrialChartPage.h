#pragma once

#include "ChartPage.h"
#include "TrialChartData.h"

class QAbstractSeries;
class QChart;

namespace zev {

class CorrelationMatrixItem;

/// The field-trial chart: the heritability of each trait as bars, in a
/// second colour where the F-test finds no significant difference between
/// the genotypes at 5 % (such an h² says little), and beside it the
/// genotypic correlations as a coloured matrix with their values.
class TrialChartPage : public ChartPage {
    Q_OBJECT

public:
    explicit TrialChartPage(TrialChartData data, QGraphicsItem *parent = nullptr);

    QString summary() const override;

    QChart *heritabilityChart() const { return m_heritability; }
    CorrelationMatrixItem *correlations() const { return m_correlations; }

    /// The legend's words for each outcome of the F-test.
    static QString testName(GenotypeTest test);

private:
    QChart *createHeritabilityChart();
    QChart *createHeritabilityByEnvironmentChart();
    void addHeritabilityAxes(QChart *chart, QAbstractSeries *series, double low, double high,
                             double highestOnWholeScale) const;
    QString traitToolTip(int trait) const;

    TrialChartData m_data;
    QChart *m_heritability = nullptr;
    CorrelationMatrixItem *m_correlations = nullptr;
};

} // namespace zev
