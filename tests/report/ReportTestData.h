#pragma once

#include "common/IndexKind.h"
#include "construction/InMemoryIndexWindowModel.h"
#include "matrix/Matrix.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <initializer_list>
#include <vector>

namespace zev::test {

/// The arguments of PrintResult, held together.
struct ReportArguments {
    IndexKind IndexId;
    Matrix Pi;
    Matrix Gi;
    Matrix Gg;
    Matrix Ag;
    Matrix Sp;
    Matrix Sg;

    QString compose(const IndexWindowModel &window) const;
    void print(IndexWindowModel &window) const;
};

Matrix matrixOf(const std::vector<std::vector<double>> &rows);
/// sdP or sdG: the square roots of the diagonal, zeros elsewhere.
Matrix standardDeviationsOf(const Matrix &covariances);

/// The report's pinned date and time: 5 March 2024, 14:07:09 UTC.
QDateTime fixedDateTime();

/// Writes numbers into boxes in the window's general text form.
void setNumber(InMemoryIndexWindowModel &window, const QString &name, double value);
void setNumbers(InMemoryIndexWindowModel &window, const QString &name, std::initializer_list<double> values);

/// The two-trait General index with P = ((100, 20), (20, 50)), G = ((25, 5),
/// (5, 10)), weights 1 and 2 and intensity 1.40: the window as the General
/// construction leaves it, four decimals and all four sections ticked.
ReportArguments fillSampleGeneralReport(InMemoryIndexWindowModel &window);

/// One trait (P = 4, G = 1, weight 1, intensity 1, desired gain 2) with a
/// result in every frame, so a report of any kind can be written.
ReportArguments fillSingleTraitReport(InMemoryIndexWindowModel &window, IndexKind IndexId);

/// The report split at its CR LF line breaks, without the heading block (the
/// three leading breaks, the banner, the thanks-and-date line and the
/// attribution line).
QStringList linesAfterHeading(const QString &report);

/// Values each followed by the ten-blank value separator, as a report line.
QString separated(std::initializer_list<const char *> values);

} // namespace zev::test
