#include "MatrixTextFile.h"

#include "datafile/ClipText.h"
#include "datafile/MatrixDataFile.h"
#include "datafile/TextFileCodec.h"

#include <QFile>
#include <QRegularExpression>

namespace zev {

namespace {

QList<QStringList> parsePlain(const QString &text)
{
    static const QRegularExpression separators(QStringLiteral("[\\t ,]+"));
    QList<QStringList> rows;
    for (const QString &line : text.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")))) {
        const QString trimmed = line.trimmed();
        if (!trimmed.isEmpty())
            rows.append(trimmed.split(separators, Qt::SkipEmptyParts));
    }
    return rows;
}

} // namespace

QList<QStringList> MatrixTextFile::parse(const QString &text)
{
    if (text.trimmed().startsWith(QLatin1Char('"'))) {
        const std::optional<QString> item = MatrixDataFile::firstItem(text);
        return item ? ClipText::split(*item) : QList<QStringList>();
    }
    return parsePlain(text);
}

std::optional<QList<QStringList>> MatrixTextFile::read(const QString &path, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot read %1: %2").arg(path, file.errorString());
        return std::nullopt;
    }
    const QList<QStringList> rows = parse(TextFileCodec::decode(file.readAll()));
    if (rows.isEmpty()) {
        *error = QStringLiteral("%1 holds no matrix").arg(path);
        return std::nullopt;
    }
    return rows;
}

} // namespace zev
