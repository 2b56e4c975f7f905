/*
 * Reads the text of a --p or --g file into rows of cell texts. Text whose first non-blank
 * character is a quote is read as a matrix data file, and the cells of its first item, split as
 * clip text, are returned without further checks. Any other text goes through parsePlain. That
 * function drops blank lines, splits each line on runs of tabs, blanks and commas, and accepts the
 * result only when it is square and every cell reads as a C-locale number. Each refusal goes
 * through fail.
 */
#include "MatrixTextFile.h"

#include "common/NumberText.h"
#include "common/Traits.h"
#include "datafile/ClipText.h"
#include "datafile/MatrixDataFile.h"

#include <QRegularExpression>

namespace zev {

namespace {

// Keeps the line number so that messages can point at the offending line.
struct Line {
    int number;         ///< 1-based, counting blank lines
    QStringList fields; ///< the cells, never empty
};

// The error is written unconditionally, so callers must pass a valid pointer.
std::optional<QList<QStringList>> fail(QString *error, const QString &text)
{
    *error = text;
    return std::nullopt;
}

std::optional<QList<QStringList>> parsePlain(const QString &text, const QString &name, QString *error)
{
    // Listing \r\n before \r makes a CRLF one line break rather than two.
    static const QRegularExpression lineEnds(QStringLiteral("\r\n|\r|\n"));
    static const QRegularExpression separators(QStringLiteral("[\\t ,]+"));
    const QStringList lines = text.split(lineEnds);
    std::vector<Line> rows;
    for (qsizetype k = 0; k < lines.size(); ++k) {
        const QString trimmed = lines[k].trimmed();
        if (trimmed.isEmpty())
            continue;
        // Checked before the row is stored, so the first non-blank line past kMaxTraits is the one
        // named in the message.
        if (static_cast<int>(rows.size()) == kMaxTraits)
            return fail(error,
                        QStringLiteral("%1, line %2: more than %3 rows, and a data set has at most %3 traits")
                            .arg(name)
                            .arg(k + 1)
                            .arg(kMaxTraits));
        // Trimming and SkipEmptyParts keep the fields non-empty; the stored number counts from 1
        // and includes blank lines.
        rows.push_back({static_cast<int>(k + 1), trimmed.split(separators, Qt::SkipEmptyParts)});
    }
    if (rows.empty())
        return fail(error, QStringLiteral("%1 holds no matrix").arg(name));
    const int n = static_cast<int>(rows.size());
    const NumberText numbers(QLocale::c());
    QList<QStringList> cells;
    for (const Line &row : rows) {
        // Width is checked before content, so a short line with a bad cell is reported for its
        // length.
        if (row.fields.size() != n)
            return fail(error,
                        QStringLiteral("%1, line %2: %3 where a %4 × %4 matrix needs %4")
                            .arg(name)
                            .arg(row.number)
                            .arg(row.fields.size() == 1 ? QStringLiteral("1 number")
                                                        : QStringLiteral("%1 numbers").arg(row.fields.size()))
                            .arg(n));
        for (const QString &field : row.fields)
            if (!numbers.isNumeric(field))
                return fail(error,
                            QStringLiteral("%1, line %2: \"%3\" is not a number (decimal point, no group "
                                           "separator)")
                                .arg(name)
                                .arg(row.number)
                                .arg(field));
        cells.append(row.fields);
    }
    return cells;
}

} // namespace

std::optional<QList<QStringList>> MatrixTextFile::parse(const QString &text, const QString &name, QString *error)
{
    if (text.trimmed().startsWith(QLatin1Char('"'))) {
        const std::optional<QString> item = MatrixDataFile::firstItem(text);
        // A missing item and an empty one are both reported as holding no matrix.
        if (!item || item->isEmpty())
            return fail(error, QStringLiteral("%1 holds no matrix").arg(name));
        return ClipText::split(*item);
    }
    return parsePlain(text, name, error);
}

} // namespace zev
