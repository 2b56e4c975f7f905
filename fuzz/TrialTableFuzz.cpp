// The field-trial table as the Data window and zev-index take it: split
// into records (DelimitedTable), read and surveyed (TrialTable), and, when
// it reads, analysed with the choice ZEV proposes (genotype-mean basis).
//
// What a breeder relies on: a refusal is a sentence that names the line it
// blames (a line of the text) and, when it names a column, one of the
// table's; a table that reads has exactly one field per column in every
// record, each record on a later line than the one before; every value read
// as a number is finite; and an analysis holds finite matrices and means,
// while any per-trait quantity the data leave undefined (NaN) is flagged for
// that trait, never shown silently as a number.

#include "FuzzText.h"
#include "trial/DelimitedTable.h"
#include "trial/TrialImport.h"

#include <QRegularExpression>
#include <cmath>

using namespace zev;

namespace {

// A refusal is one sentence; the line it blames lies in the text and is
// named in the sentence ("Line 7", "Lines 3 and 7", "line 7").
void checkRefusal(const TrialRefusal &refusal, const QString &text)
{
    fuzz::require(!refusal.text.isEmpty() && refusal.text.endsWith(QLatin1Char('.')), "a refusal is a sentence");
    fuzz::require(refusal.line >= 0 && refusal.line <= fuzz::lineCount(text), "a refusal blames a line of the text");
    if (refusal.line > 0) {
        const QRegularExpression named(QStringLiteral("\\b%1\\b").arg(refusal.line));
        fuzz::require(named.match(refusal.text).hasMatch(), "a refusal names the line it blames");
    }
}

// Nothing but blanks, separators and empty quotes, after the line "sep=;"
// with which a spreadsheet may name the separator: a table with no line to
// blame.
bool blank(QString text)
{
    static const QRegularExpression hint(QStringLiteral("^\\x{FEFF}?sep=.(\\r\\n|\\r|\\n|$)"),
                                         QRegularExpression::CaseInsensitiveOption);
    text.remove(hint);
    for (const QChar c : text)
        if (!c.isSpace() && c != QLatin1Char(',') && c != QLatin1Char(';') && c != QLatin1Char('"')
            && c != QChar(0xFEFF))
            return false;
    return true;
}

void checkCells(const DelimitedTable &cells, const QString &text)
{
    fuzz::require(cells.columns.size() >= 2, "a table has at least two columns");
    fuzz::require(static_cast<size_t>(cells.recordCount()) == cells.lines.size(), "every record has its line");
    int previous = cells.headerLine;
    for (qsizetype k = 0; k < cells.recordCount(); ++k) {
        fuzz::require(cells.record(k).size() == cells.columns.size(), "exactly one field per column");
        const int line = cells.lines[static_cast<size_t>(k)];
        fuzz::require(line > previous && line <= fuzz::lineCount(text), "records stand on later lines of the text");
        previous = line;
    }
}

bool finite(const Matrix &m)
{
    for (int i = 1; i <= m.rows(); ++i)
        for (int j = 1; j <= m.columns(); ++j)
            if (!std::isfinite(m(i, j)) || m(i, j) != m(j, i))
                return false;
    return true;
}

bool flagged(const TrialAnalysis &analysis, int trait, const char *id)
{
    for (const TrialFlag &flag : analysis.flags)
        if (flag.trait == trait && flag.id == QLatin1String(id))
            return true;
    return false;
}

// A per-trait quantity is a number, or NaN with its flag.
void checkDefined(const TrialAnalysis &analysis, double value, int trait, const char *id, const char *property)
{
    fuzz::require(std::isfinite(value) || (std::isnan(value) && flagged(analysis, trait, id)), property);
}

void checkAnalysis(const TrialAnalysis &analysis, const TrialChoice &choice, const QLocale &locale)
{
    const int n = analysis.traitCount();
    fuzz::require(analysis.traits == choice.traits, "the traits chosen, in the order chosen");
    fuzz::require(analysis.genotypeCount() >= 2 && analysis.replicationCount() >= 2,
                  "at least two genotypes and two replications");
    for (const Matrix *m : {&analysis.P, &analysis.G, &analysis.E, &analysis.MPG, &analysis.MPE, &analysis.MPR}) {
        fuzz::require(m->rows() == n && m->columns() == n, "n x n matrices");
        fuzz::require(finite(*m), "finite, symmetric matrices");
    }
    fuzz::require(std::isfinite(analysis.t975) && analysis.t975 > 0.0, "a finite t quantile");
    fuzz::require(analysis.genotypeMeans.size() == static_cast<size_t>(analysis.genotypeCount()),
                  "one row of means per genotype");
    for (const std::vector<double> &row : analysis.genotypeMeans)
        for (const double mean : row)
            fuzz::require(std::isfinite(mean), "finite genotype means");
    for (int t = 0; t < n; ++t) {
        fuzz::require(std::isfinite(analysis.means[t]), "a finite grand mean");
        fuzz::require(std::isfinite(analysis.sem[t]) && analysis.sem[t] >= 0.0, "a finite standard error");
        fuzz::require(std::isfinite(analysis.lsd[t]) && analysis.lsd[t] >= 0.0, "a finite LSD");
        checkDefined(analysis, analysis.F[t], t, "no-error-variation", "F is a number or flagged");
        checkDefined(analysis, analysis.p[t], t, "no-error-variation", "p is a number or flagged");
        if (std::isfinite(analysis.p[t]))
            fuzz::require(analysis.p[t] >= 0.0 && analysis.p[t] <= 1.0, "p is a probability");
        checkDefined(analysis, analysis.h2[t], t, "no-phenotypic-variation", "h2 is a number or flagged");
        checkDefined(analysis, analysis.cv[t], t, "zero-mean", "CV is a number or flagged");
    }
    for (const TrialFlag &flag : analysis.flags)
        fuzz::require(!flag.text.isEmpty() && flag.trait >= -1 && flag.trait < n, "a flag names a trait or none");
    // The grids receive every estimate as a number they read back.
    const DataSetTexts data = trialDataSet(analysis, locale);
    const NumberText numbers(locale);
    for (const QList<QStringList> *grid : {&data.P, &data.G})
        for (const QStringList &row : *grid)
            for (const QString &cell : row)
                fuzz::require(numbers.isNumeric(cell), "the grids' texts read as numbers");
}

void checkColumnNamed(const TrialRefusal &refusal, const DelimitedTable &cells)
{
    if (refusal.column.isEmpty())
        return;
    bool found = false;
    for (int c = 0; c < cells.columns.size() && !found; ++c)
        found = cells.columnName(c) == refusal.column;
    fuzz::require(found, "a refusal names a column of the table");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static const QLocale locale = QLocale::c();
    const QString text = fuzz::textOf(data, size);

    TrialRefusal cellsRefusal;
    const std::optional<DelimitedTable> cells = DelimitedTable::parse(text, &cellsRefusal);
    if (cells)
        checkCells(*cells, text);
    else
        checkRefusal(cellsRefusal, text);

    TrialRefusal refusal;
    const std::optional<TrialTable> table = readTrialTable(text, locale, &refusal);
    if (!table) {
        checkRefusal(refusal, text);
        fuzz::require(refusal.line > 0 || blank(text), "a refusal of a table that has lines names a line");
        if (cells)
            checkColumnNamed(refusal, *cells);
        return 0;
    }
    fuzz::require(cells.has_value(), "a table that reads splits into records");
    checkCells(table->cells(), text);
    fuzz::require(table->columns().size() == static_cast<size_t>(table->cells().columns.size()),
                  "one surveyed column per column");
    for (int k = 0; k < table->cells().recordCount(); ++k) {
        for (int c = 0; c < table->cells().columns.size(); ++c) {
            const TrialNumberReader::Number number = table->numberAt(k, c);
            if (number.reading == TrialNumberReader::Reading::Number)
                fuzz::require(std::isfinite(number.value), "a value read is finite");
        }
    }

    const TrialChoice choice = table->proposedChoice();
    TrialRefusal analysisRefusal;
    const std::optional<TrialAnalysis> analysis =
        analyseTrial(*table, choice, QStringLiteral("fuzz.csv"), locale, &analysisRefusal);
    if (!analysis) {
        checkRefusal(analysisRefusal, text);
        checkColumnNamed(analysisRefusal, table->cells());
        return 0;
    }
    checkAnalysis(*analysis, choice, locale);
    return 0;
}
