#pragma once

#include "ReportKind.h"
#include "ReportNumberFormat.h"
#include "common/NumberText.h"

#include <QString>
#include <QStringList>

namespace zev {

class IndexWindowModel;
class Matrix;

/// Composes the plain-text report of one constructed index. The text is a
/// pure function of the arguments of PrintResult, the Index window's values
/// as the construction left them (trait lists, report options, decimal
/// places, the kind's result boxes, the intensity) and the window's date and
/// time; nothing is written anywhere.
///
/// Pi, Gi, Sp and Sg are n × n over the criterion traits (P11, G11, sdP, sdG;
/// only the diagonals of Sp and Sg are read), Gg is m × m and Ag m × 1 over
/// the objective traits (G22, a). The composer keeps references to the window
/// and the matrices, which must outlive it.
class ReportComposer {
public:
    /// Reads the report settings: the decimal places (cboDecimal) and the
    /// counts n, m, c and, for the restricted kinds, r. A count or decimal
    /// text that is not a whole number raises ZevError, as does a number of
    /// decimal places outside 1 to 10 (SubscriptOutOfRange); an IndexId other
    /// than 1 to 4 raises std::invalid_argument.
    ReportComposer(const IndexWindowModel &window, IndexKind IndexId, const Matrix &Pi, const Matrix &Gi,
                   const Matrix &Gg, const Matrix &Ag, const Matrix &Sp, const Matrix &Sg);

    const ReportKind &kind() const { return m_kind; }

    /// Lines the report ends with, after a blank line: the data checks'
    /// warnings, so that a printed report carries its caveat. None by default.
    void setWarnings(const QStringList &lines) { m_warnings = lines; }

    /// Appends the report to `report` piece by piece. A failure on the way
    /// (ZevError: a division by zero in the correlation table, a number of
    /// generations with intensity 0, a matrix smaller than its count) ends
    /// the report there and propagates; `report` then holds the text composed
    /// up to the failing piece, which the caller is expected to keep.
    void composeInto(QString &report) const;

    /// The whole report; a failure propagates and the partial text is lost.
    QString compose() const;

private:
    void appendHeading(QString &out) const;
    void appendTraitLists(QString &out) const;
    void appendKindList(QString &out) const;
    void appendMatrix(QString &out, int leadingBreaks, const QString &heading, const Matrix &values, int size) const;
    void appendWeights(QString &out) const;
    void appendCorrelationTable(QString &out) const;
    void appendResultLines(QString &out, const QString &heading, const QString &label, const char *quantity,
                           const QString &traitBox, int count) const;
    void appendParameters(QString &out) const;
    void appendParameter(QString &out, const QString &label, const QString &value) const;
    void appendWarnings(QString &out) const;
    QString resultText(const char *quantity) const;

    const IndexWindowModel &m_window;
    const ReportKind &m_kind;
    const Matrix &m_Pi;
    const Matrix &m_Gi;
    const Matrix &m_Gg;
    const Matrix &m_Ag;
    const Matrix &m_Sp;
    const Matrix &m_Sg;
    NumberText m_numbers;
    ReportNumberFormat m_format;
    int m_criterionCount;
    int m_objectiveCount;
    int m_correlatedCount;
    int m_restrictedCount;
    QStringList m_warnings;
};

} // namespace zev
