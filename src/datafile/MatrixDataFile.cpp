/*
 * Writes and reads the matrix data file. write wraps the clip text in double quotes, encodes it
 * with TextFileCodec, adds CR LF and hands the one record to SafeSave. read takes the bytes
 * through InputFile's regular-file and size checks, decodes them, and keeps only what firstItem
 * finds.
 */
#include "MatrixDataFile.h"

#include "InputFile.h"
#include "SafeSave.h"
#include "TextFileCodec.h"
#include "common/LineBreak.h"

namespace zev {

bool MatrixDataFile::write(const QString &path, const QString &clipText, QString *error)
{
    const QByteArray record = TextFileCodec::encode(QLatin1Char('"') + clipText + QLatin1Char('"')) + kCrLfBytes;
    return SafeSave::write(path, record, error);
}

std::optional<QString> MatrixDataFile::read(const QString &path, QString *error)
{
    const std::optional<QByteArray> bytes = InputFile::read(path, error);
    if (!bytes)
        return std::nullopt;
    std::optional<QString> item = firstItem(TextFileCodec::decode(*bytes));
    if (!item && error)
        *error = QStringLiteral("the matrix file %1 is empty").arg(path);
    return item;
}

std::optional<QString> MatrixDataFile::firstItem(const QString &text)
{
    qsizetype i = 0;
    // Only spaces and line ends are skipped here; a leading TAB starts an unquoted item.
    while (i < text.size()
           && (text.at(i) == QLatin1Char(' ') || text.at(i) == QLatin1Char('\r') || text.at(i) == QLatin1Char('\n')))
        ++i;
    if (i >= text.size())
        return std::nullopt;
    if (text.at(i) == QLatin1Char('"')) {
        const qsizetype close = text.indexOf(QLatin1Char('"'), i + 1);
        // With no closing quote the length is -1, which mid takes as the rest of the text: "\"a b"
        // gives "a b".
        return text.mid(i + 1, close < 0 ? -1 : close - i - 1);
    }
    qsizetype end = i;
    while (end < text.size() && text.at(end) != QLatin1Char(',') && text.at(end) != QLatin1Char('\r')
           && text.at(end) != QLatin1Char('\n'))
        ++end;
    return text.mid(i, end - i);
}

} // namespace zev
