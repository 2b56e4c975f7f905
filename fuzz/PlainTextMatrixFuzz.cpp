// zev-index's --p/--g reader: a data file's record or a plain-text matrix.
// What it accepts as plain text is a square matrix of at most ten rows whose
// every cell reads as a number.

#include "FuzzText.h"
#include "cli/MatrixTextFile.h"
#include "common/NumberText.h"
#include "common/Traits.h"

using namespace zev;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString text = fuzz::textOf(data, size);
    QString error;
    const std::optional<QList<QStringList>> rows = MatrixTextFile::parse(text, QStringLiteral("fuzz.txt"), &error);
    fuzz::require(rows.has_value() == error.isEmpty(), "an error exactly when nothing is read");
    if (!rows || text.trimmed().startsWith(QLatin1Char('"')))
        return 0;
    const NumberText numbers(QLocale::c());
    const qsizetype n = rows->size();
    fuzz::require(n >= 1 && n <= kMaxTraits, "one to ten rows");
    for (const QStringList &row : *rows) {
        fuzz::require(row.size() == n, "a square matrix");
        for (const QString &cell : row)
            fuzz::require(numbers.isNumeric(cell), "every cell a number");
    }
    return 0;
}
