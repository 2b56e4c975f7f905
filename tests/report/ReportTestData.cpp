/*
 * Builds the fixtures shared by the report tests: an InMemoryIndexWindowModel filled as an index
 * construction would leave it, together with the matching ReportArguments. The fill functions set
 * the window's clock, data, chosen traits and result boxes, then return the matrices that
 * PrintResult takes. compose and print pass those arguments, with the window, to ReportComposer or
 * PrintResult. Numbers are written into boxes through NumberText in the window's own locale, so
 * the report reads back what the program itself would have shown.
 */
#include "ReportTestData.h"

#include "common/NumberText.h"
#include "report/PrintResult.h"
#include "report/ReportComposer.h"

#include <QTimeZone>
#include <cmath>

namespace zev::test {

QString ReportArguments::compose(const IndexWindowModel &window) const
{
    // Builds the report text without printing it, from the same arguments PrintResult takes.
    return ReportComposer(window, IndexId, Pi, Gi, Gg, Ag, Sp, Sg).compose();
}

void ReportArguments::print(IndexWindowModel &window) const
{
    // Constructing PrintResult does the work, and the temporary is then dropped; it takes the
    // window as non-const, unlike compose.
    PrintResult(window, IndexId, Pi, Gi, Gg, Ag, Sp, Sg);
}

// The first row sets the column count, so rows must not be empty and no row may be shorter than
// the first. Matrix indices start at 1, hence r − 1 and c − 1 into the vectors.
Matrix matrixOf(const std::vector<std::vector<double>> &rows)
{
    Matrix m(static_cast<int>(rows.size()), static_cast<int>(rows.front().size()));
    for (int r = 1; r <= m.rows(); ++r)
        for (int c = 1; c <= m.columns(); ++c)
            m(r, c) = rows[static_cast<size_t>(r - 1)][static_cast<size_t>(c - 1)];
    return m;
}

Matrix standardDeviationsOf(const Matrix &covariances)
{
    Matrix sd(covariances.rows(), covariances.rows());
    for (int k = 1; k <= covariances.rows(); ++k)
        sd(k, k) = std::sqrt(covariances(k, k));
    return sd;
}

QDateTime fixedDateTime()
{
    // A fixed UTC time keeps the report's date line independent of the clock and the machine's
    // time zone.
    return QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9), QTimeZone::utc());
}

void setNumber(InMemoryIndexWindowModel &window, const QString &name, double value)
{
    window.setText(name, NumberText(window.locale()).toText(value));
}

void setNumbers(InMemoryIndexWindowModel &window, const QString &name, std::initializer_list<double> values)
{
    const NumberText numbers(window.locale());
    QStringList texts;
    for (double value : values)
        texts << numbers.toText(value);
    window.setRow(name, texts);
}

ReportArguments fillSampleGeneralReport(InMemoryIndexWindowModel &window)
{
    window.setCurrentDateTime(fixedDateTime());
    window.setDecimalPlacesText(QStringLiteral("4"));
    for (ReportSection section : kAllReportSections)
        window.setChecked(section, true);
    window.loadData({{100, 20}, {20, 50}}, {{25, 5}, {5, 10}}, {1, 2}, 1.4);
    // Built with the locale's decimal point, so the box holds "1,40" under a comma locale; the
    // trailing zero keeps it distinct from the "1.4" that NumberText would write.
    const QString intensity = QStringLiteral("1") + window.locale().decimalPoint() + QStringLiteral("40");
    window.setText(QStringLiteral("txtIntensity"), intensity); // as typed, "1.40"
    window.setRow(QStringLiteral("txtIndex"), {QStringLiteral("1"), QStringLiteral("2")});
    window.setRow(QStringLiteral("txtAggre"), {QStringLiteral("1"), QStringLiteral("2")});
    window.setText(QStringLiteral("txtIndexTotal"), QStringLiteral("2"));
    window.setText(QStringLiteral("txtAggreTotal"), QStringLiteral("2"));
    window.setText(QStringLiteral("txtCorrTotal"), QStringLiteral("0"));

    // The result boxes agree with the data: for weights (1, 2), VH = 25 + 2·2·5 + 4·10 = 85, SH =
    // √85, and rIH = CovIH / (SI · SH) ≈ 19.29 / 40.50 ≈ 0.4764.
    setNumbers(window, QStringLiteral("txtb"), {0.271739130434783, 0.391304347826087});
    setNumber(window, QStringLiteral("txtVI"), 19.2934782608696);
    setNumber(window, QStringLiteral("txtSI"), 4.39243420677756);
    setNumber(window, QStringLiteral("txtVH"), 85);
    setNumber(window, QStringLiteral("txtSH"), 9.21954445729289);
    setNumber(window, QStringLiteral("txtCovIH"), 19.2934782608696);
    setNumber(window, QStringLiteral("txtrIH"), 0.47642638170729);
    setNumber(window, QStringLiteral("txtDH"), 6.14940788948858);
    setNumbers(window, QStringLiteral("txtRsp"), {2.78888639495115, 1.68026074726871});
    setNumbers(window, QStringLiteral("txtCost"), {0.195085517620871, 0.203175315728241});
    setNumbers(window, QStringLiteral("txtContrb"), {0.126985915492957, 0.120968255281934});

    const Matrix P = matrixOf({{100, 20}, {20, 50}});
    const Matrix G = matrixOf({{25, 5}, {5, 10}});
    // Gi and Gg are both G; Ag is the weight column (1, 2).
    return {IndexKind::General, P, G, G, matrixOf({{1}, {2}}), standardDeviationsOf(P), standardDeviationsOf(G)};
}

ReportArguments fillSingleTraitReport(InMemoryIndexWindowModel &window, IndexKind IndexId)
{
    window.setCurrentDateTime(fixedDateTime());
    window.loadData({{4}}, {{1}}, {1}, 1);
    window.setRow(QStringLiteral("txtIndex"), {QStringLiteral("1")});
    window.setRow(QStringLiteral("txtAggre"), {QStringLiteral("1")});
    window.setRow(QStringLiteral("txtDesire"), {QStringLiteral("2")});
    window.setText(QStringLiteral("txtIndexTotal"), QStringLiteral("1"));
    window.setText(QStringLiteral("txtAggreTotal"), QStringLiteral("1"));
    window.setText(QStringLiteral("txtDesireTotal"), QStringLiteral("1"));
    // Every frame's boxes (no prefix, R, P and D) get the same consistent results: SI = √16 = 4,
    // and rIH = CovIH / (SI · SH) = 2 / 4 = 0.5.
    for (const char *prefix : {"", "R", "P", "D"}) {
        const QString p = QStringLiteral("txt") + QLatin1String(prefix);
        setNumbers(window, p + QStringLiteral("b"), {2});
        setNumbers(window, p + QStringLiteral("Cost"), {0});
        setNumbers(window, p + QStringLiteral("Rsp"), {0.5});
        setNumbers(window, p + QStringLiteral("Contrb"), {0.125});
        setNumber(window, p + QStringLiteral("VI"), 16);
        setNumber(window, p + QStringLiteral("SI"), 4);
        setNumber(window, p + QStringLiteral("VH"), 1);
        setNumber(window, p + QStringLiteral("SH"), 1);
        setNumber(window, p + QStringLiteral("CovIH"), 2);
        setNumber(window, p + QStringLiteral("rIH"), 0.5);
        setNumber(window, p + QStringLiteral("DH"), 4);
    }
    const Matrix P = matrixOf({{4}});
    const Matrix G = matrixOf({{1}});
    // The standard deviations come out as 2 for P and 1 for G.
    return {IndexId, P, G, G, matrixOf({{1}}), standardDeviationsOf(P), standardDeviationsOf(G)};
}

QStringList linesAfterHeading(const QString &report)
{
    // mid(6) drops the first six pieces of the split, which make up the heading block.
    return report.split(QStringLiteral("\r\n")).mid(6);
}

QString separated(std::initializer_list<const char *> values)
{
    QString line;
    for (const char *value : values)
        line += QString::fromUtf8(value) + QString(10, QLatin1Char(' '));
    return line;
}

} // namespace zev::test
