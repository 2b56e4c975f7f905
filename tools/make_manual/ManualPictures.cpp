/*
 * Finds the distinct picture names the parsed manual uses and resolves each to a file, looking
 * first in the manual's folder and then in each extra folder in the given order. It loads each
 * file as an image and adds it to the document as a resource under the name the document uses.
 * Names with no file, or with a file that will not load, go to `missing` and are left out of the
 * returned list.
 */
#include "ManualPictures.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextImageFormat>
#include <QUrl>

namespace {

QString findPicture(const QString &name, const QDir &manualFolder, const QStringList &folders)
{
    // The first candidate that exists wins, so a file in the manual's folder takes precedence over
    // a file with the same name in any extra folder.
    QStringList candidates{manualFolder.filePath(name)};
    for (const QString &folder : folders)
        candidates << QDir(folder).filePath(name);
    for (const QString &candidate : candidates) {
        if (QFileInfo::exists(candidate))
            return QFileInfo(candidate).absoluteFilePath();
    }
    // An empty path gives a null QImage, so attachPictures reports the name as missing.
    return QString();
}

QStringList pictureNames(const QTextDocument &document)
{
    QStringList names;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            // Names are kept once each, so a picture shown twice is looked up and added only once.
            if (format.isImageFormat() && !names.contains(format.toImageFormat().name()))
                names << format.toImageFormat().name();
        }
    }
    return names;
}

} // namespace

QList<ManualPicture> attachPictures(QTextDocument &document, const QDir &manualFolder, const QStringList &folders,
                                    QStringList &missing)
{
    QList<ManualPicture> pictures;
    for (const QString &name : pictureNames(document)) {
        const QString file = findPicture(name, manualFolder, folders);
        const QImage picture(file);
        if (file.isEmpty() || picture.isNull()) {
            missing << name;
            continue;
        }
        // The resource is keyed by the name exactly as the document gives it, which is the URL the
        // document looks up when it lays out and draws the image.
        document.addResource(QTextDocument::ImageResource, QUrl(name), picture);
        pictures.append({name, file});
    }
    return pictures;
}
