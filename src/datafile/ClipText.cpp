/*
 * Converts between clip text and rows of cell texts. join writes TAB and CR only, while split also
 * accepts CR LF and lone LF, so text copied from other programs reads back the same way.
 */
#include "ClipText.h"

#include "common/LineBreak.h"

namespace zev {

QString ClipText::join(const QList<QStringList> &rows)
{
    QStringList lines;
    lines.reserve(rows.size());
    for (const QStringList &row : rows)
        lines.append(row.join(QLatin1Char('\t')));
    return lines.join(QLatin1Char('\r'));
}

QList<QStringList> ClipText::split(const QString &text)
{
    QString body = text;
    // Only one trailing CR LF or LF is dropped: "a\tb\r\n" gives the single row {a, b}, while
    // "a\r" keeps a second row holding one empty field.
    if (body.endsWith(QLatin1Char('\n')))
        body.chop(body.endsWith(kCrLf) ? 2 : 1);

    QList<QStringList> rows;
    qsizetype start = 0;
    const qsizetype size = body.size();
    // Running i up to size appends the last row, which no line end closes; empty text gives one
    // row of one empty field.
    for (qsizetype i = 0; i <= size; ++i) {
        const bool end = i == size;
        const QChar ch = end ? QChar() : body.at(i);
        if (!end && ch != QLatin1Char('\r') && ch != QLatin1Char('\n'))
            continue;
        rows.append(body.mid(start, i - start).split(QLatin1Char('\t')));
        // Skipping the LF of a CR LF makes the pair end a single row.
        if (!end && ch == QLatin1Char('\r') && i + 1 < size && body.at(i + 1) == QLatin1Char('\n'))
            ++i;
        start = i + 1;
    }
    return rows;
}

} // namespace zev
