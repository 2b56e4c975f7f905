// The candidate table of Index > Score Candidates and zev-index --score, read
// once for a data set without trait names (columns by number) and once for
// one with names.
//
// What a breeder relies on: a refusal is a sentence that names a line; a
// table that reads has at least one candidate, each with an identifier used
// once, standing on its own line of the text; each trait at most once, a
// trait of the data set; and a finite number for every candidate in every
// trait column, so the ranking never meets a value that is not one. And the
// two ways of reading (plain lines on two threads, every record one at a
// time) give the same table or the same refusal.

#include "FuzzText.h"
#include "common/Traits.h"
#include "scoring/CandidateTableReader.h"

#include <QRegularExpression>
#include <QSet>
#include <cmath>
#include <cstring>

using namespace zev;

namespace {

void checkTable(const CandidateTable &table, int traitCount)
{
    fuzz::require(table.size() >= 1, "at least one candidate");
    fuzz::require(table.lines.size() == static_cast<size_t>(table.size()), "every candidate has its line");
    QSet<QString> ids;
    int previous = 0;
    for (int k = 0; k < table.size(); ++k) {
        fuzz::require(!table.ids[k].isEmpty(), "every candidate has an identifier");
        fuzz::require(!ids.contains(table.ids[k]), "an identifier is used once");
        ids.insert(table.ids[k]);
        fuzz::require(table.lines[static_cast<size_t>(k)] > previous, "each candidate on a later line");
        previous = table.lines[static_cast<size_t>(k)];
    }
    fuzz::require(!table.traits.empty() && table.traits.size() == table.columns.size(), "one column per trait");
    QSet<int> traits;
    for (size_t v = 0; v < table.traits.size(); ++v) {
        const int trait = table.traits[v];
        fuzz::require(trait >= 1 && trait <= traitCount, "a trait of the data set");
        fuzz::require(!traits.contains(trait), "each trait at most once");
        traits.insert(trait);
        fuzz::require(table.column(trait) == &table.columns[v], "a trait's column is found by its number");
        fuzz::require(table.columns[v].size() == static_cast<size_t>(table.size()), "a value for every candidate");
        for (const double value : table.columns[v])
            fuzz::require(std::isfinite(value), "every value is a finite number");
    }
}

void checkError(const QString &error)
{
    fuzz::require(!error.isEmpty() && error.endsWith(QLatin1Char('.')), "a refusal is a sentence");
    static const QRegularExpression line(QStringLiteral("\\b[Ll]ines? \\d+\\b"));
    fuzz::require(line.match(error).hasMatch() || error.startsWith(QLatin1String("The table is empty")),
                  "a refusal names a line");
}

bool sameValues(const std::vector<std::vector<double>> &a, const std::vector<std::vector<double>> &b)
{
    if (a.size() != b.size())
        return false;
    for (size_t v = 0; v < a.size(); ++v)
        if (a[v].size() != b[v].size()
            || (!a[v].empty() && std::memcmp(a[v].data(), b[v].data(), a[v].size() * sizeof(double)) != 0))
            return false;
    return true;
}

void checkSameReading(const std::optional<CandidateTable> &table, const QString &error,
                      const std::optional<CandidateTable> &byRecord, const QString &byRecordError)
{
    fuzz::require(table.has_value() == byRecord.has_value(), "both ways read the table, or neither");
    if (!table) {
        fuzz::require(error == byRecordError, "both ways refuse it alike");
        return;
    }
    fuzz::require(table->ids == byRecord->ids, "both ways read the same identifiers");
    fuzz::require(table->lines == byRecord->lines, "both ways read the same lines");
    fuzz::require(table->traits == byRecord->traits, "both ways read the same traits");
    fuzz::require(sameValues(table->columns, byRecord->columns), "both ways read the same values");
    fuzz::require(table->unusedColumns == byRecord->unusedColumns, "both ways leave out the same columns");
}

void exercise(const QString &text, const QStringList &names, int traitCount)
{
    static const QLocale locale = QLocale::c();
    QString error;
    const std::optional<CandidateTable> table =
        CandidateTableReader::read(text, names, QStringLiteral("fuzz.csv"), locale, &error);
    if (table)
        checkTable(*table, traitCount);
    else
        checkError(error);
    QString byRecordError;
    const std::optional<CandidateTable> byRecord =
        CandidateTableReader::read(text, names, QStringLiteral("fuzz.csv"), locale, &byRecordError,
                                   CandidateTableReader::Way::RecordByRecord);
    checkSameReading(table, error, byRecord, byRecordError);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static const QStringList names = {QStringLiteral("yield"), QStringLiteral("Height (cm)"), QStringLiteral("days"),
                                      QStringLiteral("3")};
    const QString text = fuzz::textOf(data, size);
    exercise(text, QStringList(), kMaxTraits);
    exercise(text, names, static_cast<int>(names.size()));
    return 0;
}
