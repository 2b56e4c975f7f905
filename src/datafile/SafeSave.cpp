#include "SafeSave.h"

#include <QFileInfo>
#include <QSaveFile>

namespace zev {

bool SafeSave::mayReplace(const QString &path)
{
    const QFileInfo target(path);
    return !target.exists() || target.isFile();
}

bool SafeSave::write(const QString &path, const QByteArray &bytes, QString *error)
{
    if (!mayReplace(path)) {
        if (error)
            *error = QStringLiteral("%1 is not a regular file").arg(path);
        return false;
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}

} // namespace zev
