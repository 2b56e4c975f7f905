// make_manual: renders the user manual, written as HTML that QTextDocument
// understands, into an A4 PDF. The build runs it to put Manual.pdf beside the
// zev executable, where Help on ZEV looks for it.
//
//     make_manual docs/manual/manual.html build/Manual.pdf
//
// Pictures are found relative to the HTML file. A picture that cannot be
// loaded fails the run, so a broken manual never reaches the build folder.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextImageFormat>
#include <QUrl>

#include <cstdio>

namespace {

void fail(const QString &text)
{
    std::fprintf(stderr, "make_manual: %s\n", qPrintable(text));
}

// Loads every <img> of the document from the folder of the HTML file and
// hands it to the document as a resource. Resources added this way travel
// with the copy of the document that printing lays out (pictures loaded
// lazily through the base URL would not). Returns the names not found.
QStringList attachPictures(QTextDocument &document, const QDir &folder)
{
    QStringList missing;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            if (!format.isImageFormat())
                continue;
            const QString name = format.toImageFormat().name();
            const QImage picture(folder.filePath(name));
            if (picture.isNull())
                missing << name;
            else
                document.addResource(QTextDocument::ImageResource, QUrl(name), picture);
        }
    }
    return missing;
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv); // fonts and pictures need a GUI application
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 3) {
        fail(QStringLiteral("usage: make_manual MANUAL.html OUTPUT.pdf"));
        return 2;
    }
    const QString input = args.at(1);
    const QString output = args.at(2);

    QFile file(input);
    if (!file.open(QIODevice::ReadOnly)) {
        fail(QStringLiteral("cannot read %1: %2").arg(input, file.errorString()));
        return 1;
    }
    const QString html = QString::fromUtf8(file.readAll());

    QTextDocument document;
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(10);
    document.setDefaultFont(font);
    document.setHtml(html);

    const QStringList missing = attachPictures(document, QFileInfo(input).absoluteDir());
    if (!missing.isEmpty()) {
        fail(QStringLiteral("pictures not found: %1").arg(missing.join(QStringLiteral(", "))));
        return 1;
    }

    QPdfWriter writer(output);
    writer.setTitle(document.metaInformation(QTextDocument::DocumentTitle));
    writer.setCreator(QStringLiteral("ZEV make_manual"));
    writer.setResolution(300);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter));
    // Printing a document without a page size of its own lays it out with
    // 2 cm margins on every side and numbers the pages.
    document.print(&writer);

    if (QFileInfo(output).size() <= 0) {
        fail(QStringLiteral("nothing was written to %1").arg(output));
        QFile::remove(output);
        return 1;
    }
    std::printf("wrote %s\n", qPrintable(output));
    return 0;
}
