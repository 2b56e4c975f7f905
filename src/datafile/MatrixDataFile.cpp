#include "MatrixDataFile.h"

#include "TextFileCodec.h"
#include "common/LineBreak.h"

#include <QFile>
#include <QSaveFile>

namespace zev {

bool MatrixDataFile::write(const QString &path, const QString &clipText, QString *error)
{
    QSaveFile file(path);
    const QByteArray record = TextFileCodec::encode(QLatin1Char('"') + clipText + QLatin1Char('"'))
        + kCrLfBytes;
    if (!file.open(QIODevice::WriteOnly) || file.write(record) != record.size() || !file.commit()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}

std::optional<QString> MatrixDataFile::read(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return firstItem(TextFileCodec::decode(file.readAll()));
}

std::optional<QString> MatrixDataFile::firstItem(const QString &text)
{
    qsizetype i = 0;
    while (i < text.size()
           && (text.at(i) == QLatin1Char(' ') || text.at(i) == QLatin1Char('\r') || text.at(i) == QLatin1Char('\n')))
        ++i;
    if (i >= text.size())
        return std::nullopt;
    if (text.at(i) == QLatin1Char('"')) {
        const qsizetype close = text.indexOf(QLatin1Char('"'), i + 1);
        return text.mid(i + 1, close < 0 ? -1 : close - i - 1);
    }
    qsizetype end = i;
    while (end < text.size() && text.at(end) != QLatin1Char(',') && text.at(end) != QLatin1Char('\r')
           && text.at(end) != QLatin1Char('\n'))
        ++end;
    return text.mid(i, end - i);
}

} // namespace zev
