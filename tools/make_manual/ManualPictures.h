#pragma once

#include <QStringList>

class QDir;
class QTextDocument;

/// One picture of the manual: the name its <img> gives and the file found
/// for it.
struct ManualPicture {
    QString name;
    QString file;
};

/// Finds every picture the manual shows (<img src="...">), each looked for
/// relative to the manual's own folder and then to each further folder in
/// turn (the build's folder of screenshots, for instance), and hands it to the
/// document as a resource: resources travel with the document into its
/// layout for the printer. Names found nowhere are returned in `missing`.
QList<ManualPicture> attachPictures(QTextDocument &document, const QDir &manualFolder, const QStringList &folders,
                                    QStringList &missing);
