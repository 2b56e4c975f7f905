/*
 * Writes the manual's HTML, with each picture's src rewritten to its bundle name, and then a Qt
 * resource list. That list maps the alias manual.html to the page just written, and each picture's
 * bundle name to the file found for it. The folder is created first and the page is written before
 * the list; the first failure stops the run and fills `error`.
 */
#include "ViewerBundle.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {

// The picture's place inside the bundle: its name without the steps up out
// of the manual's folder.
QString bundleName(QString name)
{
    // Only leading steps are removed, then at most one "./", so "../../assets/icons/zev.png"
    // becomes "assets/icons/zev.png".
    while (name.startsWith(QLatin1String("../")))
        name.remove(0, 3);
    if (name.startsWith(QLatin1String("./")))
        name.remove(0, 2);
    return name;
}

bool writeFile(const QString &path, const QByteArray &bytes, QString &error)
{
    QSaveFile file(path);
    // A short write counts as failure; since commit is then never reached, QSaveFile leaves any
    // existing file at `path` untouched.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        error = QStringLiteral("cannot write %1: %2").arg(path, file.errorString());
        return false;
    }
    return true;
}

QString resourceList(const QString &page, const QList<ManualPicture> &pictures)
{
    QString qrc = QStringLiteral("<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n  <qresource prefix=\"/manual\">\n");
    const auto entry = [](const QString &alias, const QString &file) {
        // Both values are escaped, so an ampersand or quote in a name or path cannot break the
        // XML.
        return QStringLiteral("    <file alias=\"%1\">%2</file>\n").arg(alias.toHtmlEscaped(), file.toHtmlEscaped());
    };
    qrc += entry(QStringLiteral("manual.html"), page);
    for (const ManualPicture &picture : pictures)
        qrc += entry(bundleName(picture.name), picture.file);
    qrc += QStringLiteral("  </qresource>\n</RCC>\n");
    return qrc;
}

} // namespace

bool writeViewerBundle(const QString &html, const QList<ManualPicture> &pictures, const QString &folder, QString &error)
{
    if (!QDir().mkpath(folder)) {
        error = QStringLiteral("cannot make the folder %1").arg(folder);
        return false;
    }
    QString page = html;
    // Every occurrence of the exact text src="name" is replaced, so the page asks for the same
    // names that resourceList gives the pictures as aliases.
    for (const ManualPicture &picture : pictures) {
        page.replace(QStringLiteral("src=\"%1\"").arg(picture.name),
                     QStringLiteral("src=\"%1\"").arg(bundleName(picture.name)));
    }
    // The path is made absolute, so the resource entry does not depend on the folder against which
    // relative paths are resolved.
    const QString pagePath = QFileInfo(QDir(folder).filePath(QStringLiteral("manual.html"))).absoluteFilePath();
    return writeFile(pagePath, page.toUtf8(), error)
        && writeFile(QDir(folder).filePath(QStringLiteral("manual.qrc")), resourceList(pagePath, pictures).toUtf8(),
                     error);
}
