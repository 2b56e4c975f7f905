// make_manual: renders the user manual, written as HTML that QTextDocument
// understands, into an A4 PDF, and bundles the same manual for the window
// in which ZEV shows it itself. The build runs it to put Manual.pdf beside
// the zev executable, where Help on ZEV looks for it.
//
//     make_manual docs/manual/manual.html build/Manual.pdf
//                 [--pictures FOLDER]... [--viewer FOLDER]
//
// Pictures are found relative to the HTML file, then in each --pictures
// folder (the screenshots the build makes live there). A picture that cannot
// be loaded fails the run, so a broken manual never reaches the build folder.
// --viewer writes the manual and a resource list of it and its pictures into
// FOLDER (see ViewerBundle.h).

#include "ManualPictures.h"
#include "Pagination.h"
#include "ViewerBundle.h"

#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTextDocument>
#include <QTextFrame>

#include <cstdio>

namespace {

constexpr int kResolution = 300;
// The margin around each page, 2 cm, in the 96-dpi units of the manual's
// HTML; the layout scales it to the writer.
constexpr qreal kMargin = 2.0 / 2.54 * 96.0;

struct Arguments {
    QString input;
    QString output;
    QStringList pictureFolders;
    QString viewerFolder;
};

void fail(const QString &text)
{
    std::fprintf(stderr, "make_manual: %s\n", qPrintable(text));
}

bool parseArguments(const QStringList &args, Arguments &parsed)
{
    QStringList positional;
    for (int k = 1; k < args.size(); ++k) {
        const QString &arg = args.at(k);
        if ((arg == QLatin1String("--pictures") || arg == QLatin1String("--viewer")) && k + 1 < args.size()) {
            if (arg == QLatin1String("--pictures"))
                parsed.pictureFolders << args.at(++k);
            else
                parsed.viewerFolder = args.at(++k);
        } else {
            positional << arg;
        }
    }
    if (positional.size() != 2)
        return false;
    parsed.input = positional.at(0);
    parsed.output = positional.at(1);
    return true;
}

// Lays the manual out in the writer's own resolution, one A4 page less the
// margins at a time, so the page breaks can be checked before printing.
void paginate(QTextDocument &document, QPdfWriter &writer)
{
    document.documentLayout()->setPaintDevice(&writer);
    QTextFrameFormat frame = document.rootFrame()->frameFormat();
    frame.setMargin(kMargin);
    document.rootFrame()->setFrameFormat(frame);
    document.setPageSize(QSizeF(writer.width(), writer.height()));
}

// Prints each page and its number at the foot, right-aligned in the margin.
bool printPages(QTextDocument &document, QPdfWriter &writer)
{
    QPainter painter;
    if (!painter.begin(&writer))
        return false;
    const QSizeF page = document.pageSize();
    const qreal scale = writer.logicalDpiY() / 96.0;
    QFont numberFont = document.defaultFont();
    for (int p = 0; p < document.pageCount(); ++p) {
        if (p > 0)
            writer.newPage();
        const QRectF area(0, p * page.height(), page.width(), page.height());
        painter.save();
        painter.translate(0, -area.top());
        document.drawContents(&painter, area);
        painter.restore();
        painter.setFont(numberFont);
        const QRectF foot(0, page.height() - kMargin * scale, page.width() - kMargin * scale, kMargin * scale / 2);
        painter.drawText(foot, Qt::AlignRight | Qt::AlignVCenter, QString::number(p + 1));
    }
    return painter.end();
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv); // fonts and pictures need a GUI application
    Arguments args;
    if (!parseArguments(QCoreApplication::arguments(), args)) {
        fail(QStringLiteral("usage: make_manual MANUAL.html OUTPUT.pdf [--pictures FOLDER]... [--viewer FOLDER]"));
        return 2;
    }

    QFile file(args.input);
    if (!file.open(QIODevice::ReadOnly)) {
        fail(QStringLiteral("cannot read %1: %2").arg(args.input, file.errorString()));
        return 1;
    }
    const QString html = QString::fromUtf8(file.readAll());

    QTextDocument document;
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(10);
    document.setDefaultFont(font);
    document.setHtml(html);

    QStringList missing;
    const QList<ManualPicture> pictures =
        attachPictures(document, QFileInfo(args.input).absoluteDir(), args.pictureFolders, missing);
    if (!missing.isEmpty()) {
        fail(QStringLiteral("pictures not found: %1").arg(missing.join(QStringLiteral(", "))));
        return 1;
    }

    QPdfWriter writer(args.output);
    writer.setTitle(document.metaInformation(QTextDocument::DocumentTitle));
    writer.setCreator(QStringLiteral("ZEV make_manual"));
    writer.setResolution(kResolution);
    writer.setPageLayout(
        QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter));
    paginate(document, writer);
    const int moved = keepBlocksTogether(document);
    if (!printPages(document, writer) || QFileInfo(args.output).size() <= 0) {
        fail(QStringLiteral("nothing was written to %1").arg(args.output));
        QFile::remove(args.output);
        return 1;
    }
    std::printf("wrote %s: %d pages, %d blocks moved to keep them together\n", qPrintable(args.output),
                document.pageCount(), moved);

    if (!args.viewerFolder.isEmpty()) {
        QString error;
        if (!writeViewerBundle(html, pictures, args.viewerFolder, error)) {
            fail(error);
            return 1;
        }
        std::printf("wrote the manual for ZEV's own viewer to %s\n", qPrintable(args.viewerFolder));
    }
    return 0;
}
