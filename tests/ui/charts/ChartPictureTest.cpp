// Export, print and copy of a chart: each file written, not empty, of the
// right type and size (the PNG has the asked size, the SVG parses, the PDF
// has one page of the picture's size), and a file that cannot be written
// reported with its name.

#include "ChartTestData.h"
#include "support/SmallFileSystem.h"

#include "ui/charts/ChartPicture.h"
#include "ui/charts/RankingChartPage.h"
#include "ui/charts/ResponsesChartData.h"
#include "ui/charts/ResponsesChartPage.h"
#include "ui/charts/SubsetsChartPage.h"
#include "ui/charts/TrialChartData.h"
#include "ui/charts/TrialChartPage.h"
#include "support/TextAssertions.h"

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QMimeData>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

namespace zev::test {
namespace {

// Checks that a chart picture is exported as PNG, SVG or PDF, printed and copied to the clipboard
// correctly, and that a failed save is reported. The page builders below make each chart page from
// the shared hand-worked data, and each page is handed to a ChartPicture along with a logical size
// and a title. The tests then read back what was written: PNG through QImageReader, SVG through an
// XML stream and QSvgRenderer, and PDF through the output of the external pdfinfo tool. The
// fixture gives each test a new temporary directory, so files from one test never meet another.
std::unique_ptr<ChartPage> responsesPage()
{
    std::vector<IndexResult> results;
    for (IndexKind kind : kConstructionKinds)
        results.push_back(workedIndex(kind));
    // Takes the indices in kConstructionKinds order, and passes an empty name list so the traits
    // show as "Trait 1", "Trait 2".
    return std::make_unique<ResponsesChartPage>(ResponsesChartData::from(results, QStringList()));
}

std::unique_ptr<ChartPage> trialPage()
{
    return std::make_unique<TrialChartPage>(TrialChartData::from(handWorkedTrial()));
}

std::unique_ptr<ChartPage> subsetsPage()
{
    return std::make_unique<SubsetsChartPage>(SubsetsChartData::from(workedSubsets(), QStringList()));
}

std::unique_ptr<ChartPage> rankingPage()
{
    const CandidateTable table = fiveCandidates();
    // Ranks the five candidates keeping two, so the picture has both selected and unselected bars.
    return std::make_unique<RankingChartPage>(
        RankingChartData::from(table, workedRanking(table, 2), IndexKind::General));
}

QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    // A missing or unreadable file reads as an empty array, so the signature and content checks
    // fail without any exception.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// What pdfinfo (poppler-utils) says of a PDF file.
QString pdfInfo(const QString &path)
{
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {path});
    // If pdfinfo cannot be started, this fails with the hint, and the empty output then makes
    // every field lookup fail too.
    EXPECT_TRUE(info.waitForFinished()) << "pdfinfo (poppler-utils) is needed";
    return QString::fromUtf8(info.readAllStandardOutput());
}

QString pdfField(const QString &info, const QString &field)
{
    // MultilineOption lets ^ and $ match at each line of the report, so the line "Pages:
    // 1" gives "1" for the field "Pages".
    const QRegularExpressionMatch match = QRegularExpression(QStringLiteral("^") + field + QStringLiteral(":\\s*(.*)$"),
                                                             QRegularExpression::MultilineOption)
                                              .match(info);
    // An absent field gives an empty string, which never equals an expected value.
    return match.hasMatch() ? match.captured(1).trimmed() : QString();
}

// The size the SVG says it has, and whether the whole document parsed.
void expectSvgOfSize(const QByteArray &svg, QSize size)
{
    QXmlStreamReader xml(svg);
    bool sized = false;
    while (!xml.atEnd()) {
        // The viewBox is in logical pixels, so it must match the picture's size whatever the scale
        // of the save.
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("svg")) {
            EXPECT_EQ(xml.attributes().value(QLatin1String("viewBox")).toString(),
                      QStringLiteral("0 0 %1 %2").arg(size.width()).arg(size.height()));
            sized = true;
        }
    }
    // The loop reads to the end, so this also catches malformed XML after the svg element.
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    EXPECT_TRUE(sized);
    // A second, independent parse checks that a renderer accepts the file, not just the XML
    // reader.
    QSvgRenderer renderer(svg);
    EXPECT_TRUE(renderer.isValid());
    EXPECT_EQ(renderer.viewBox().size(), size);
}

class ChartPictures : public ::testing::Test {
protected:
    QString path(const QString &name) const { return m_dir.filePath(name); }
    QTemporaryDir m_dir;
};

TEST_F(ChartPictures, PngHasTheAskedSize)
{
    // Bars fill more of a picture than a curve of a few points does.
    const struct {
        std::unique_ptr<ChartPage> (*makePage)();
        int drawnPercent;
    } pages[] = {{&responsesPage, 5}, {&trialPage, 5}, {&subsetsPage, 2}, {&rankingPage, 5}};
    for (const auto &[makePage, drawnPercent] : pages) {
        ChartPicture picture(makePage(), QSize(800, 500), QStringLiteral("chart"));
        const QString file = path(QStringLiteral("chart.png"));
        QString error;
        ASSERT_TRUE(picture.save(file, 2.0, &error)) << error.toStdString();
        // This is the eight-byte PNG signature, checked on the raw bytes before the decoder reads
        // them.
        EXPECT_TRUE(bytesOf(file).startsWith("\x89PNG\r\n\x1a\n"));
        QImageReader reader(file);
        EXPECT_EQ(reader.format(), QByteArray("png"));
        const QImage image = reader.read();
        // The asked size times the scale: 800 × 500 at 2.0 gives 1600 × 1000.
        EXPECT_EQ(image.size(), QSize(1600, 1000));
        // The charts are drawn: bars, text and lines cover a good part of it.
        int drawn = 0;
        // Every fourth pixel in both directions is sampled, which is a sixteenth of the image. For
        // 1600 × 1000 that is 100000 samples, so 5 % needs more than 5000 that are not white.
        for (int y = 0; y < image.height(); y += 4)
            for (int x = 0; x < image.width(); x += 4)
                drawn += image.pixel(x, y) != qRgb(255, 255, 255);
        EXPECT_GT(drawn, image.width() * image.height() / 16 * drawnPercent / 100)
            << "at least " << drawnPercent << " % not white";
    }
}

TEST_F(ChartPictures, SvgParsesAndHasTheSize)
{
    ChartPicture picture(trialPage(), QSize(900, 560), QStringLiteral("Field trial chart"));
    const QString file = path(QStringLiteral("trial.svg"));
    QString error;
    ASSERT_TRUE(picture.save(file, 2.0, &error)) << error.toStdString();
    const QByteArray svg = bytesOf(file);
    ASSERT_FALSE(svg.isEmpty());
    // The scale of 2.0 does not change the SVG's size, only the PNG's.
    expectSvgOfSize(svg, QSize(900, 560));
    // Lines and letters stay drawings: the trait names are text in the file.
    EXPECT_CONTAINS(svg, "yield");
    // The picture's title becomes the SVG's title element.
    EXPECT_CONTAINS(svg, "<title>Field trial chart</title>");
}

TEST_F(ChartPictures, PdfHasOnePageOfThePicturesSize)
{
    ChartPicture picture(responsesPage(), QSize(800, 500), QStringLiteral("Responses chart"));
    const QString file = path(QStringLiteral("responses.pdf"));
    QString error;
    ASSERT_TRUE(picture.save(file, 2.0, &error)) << error.toStdString();
    EXPECT_TRUE(bytesOf(file).startsWith("%PDF-"));
    const QString info = pdfInfo(file);
    EXPECT_EQ(pdfField(info, QStringLiteral("Pages")), QStringLiteral("1")) << info.toStdString();
    // 800 × 500 pixels of 1/96 inch are 600 × 375 points.
    EXPECT_TRUE(pdfField(info, QStringLiteral("Page size")).startsWith(QStringLiteral("600 x 375 pts")))
        << info.toStdString();
    EXPECT_EQ(pdfField(info, QStringLiteral("Title")), QStringLiteral("Responses chart"));
}

TEST_F(ChartPictures, PrintsOnOnePageTurnedToLandscapeAndBack)
{
    ChartPicture picture(responsesPage(), QSize(900, 560), QStringLiteral("chart"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    const QString file = path(QStringLiteral("printed.pdf"));
    printer.setOutputFileName(file);
    // Starting from portrait shows that print turns the page to landscape for a wide chart and
    // then restores the printer's own orientation.
    printer.setPageOrientation(QPageLayout::Portrait);
    ASSERT_TRUE(picture.print(printer));
    EXPECT_EQ(printer.pageLayout().orientation(), QPageLayout::Portrait);
    const QString info = pdfInfo(file);
    EXPECT_EQ(pdfField(info, QStringLiteral("Pages")), QStringLiteral("1"));
    const QRegularExpressionMatch size = QRegularExpression(QStringLiteral("([\\d.]+) x ([\\d.]+) pts"))
                                             .match(pdfField(info, QStringLiteral("Page size")));
    ASSERT_TRUE(size.hasMatch()) << info.toStdString();
    // A width larger than the height in points means the single printed page was landscape.
    EXPECT_GT(size.captured(1).toDouble(), size.captured(2).toDouble()) << "landscape";
}

TEST_F(ChartPictures, ClipboardDataIsAnImageAndItsSvg)
{
    ChartPicture picture(trialPage(), QSize(640, 400), QStringLiteral("chart"));
    std::unique_ptr<QMimeData> data(picture.mimeData(2.0));
    ASSERT_TRUE(data->hasImage());
    // The bitmap is scaled (640 × 400 at 2.0 gives 1280 × 800), while the SVG keeps the logical
    // size.
    EXPECT_EQ(qvariant_cast<QImage>(data->imageData()).size(), QSize(1280, 800));
    expectSvgOfSize(data->data(QStringLiteral("image/svg+xml")), QSize(640, 400));
}

TEST_F(ChartPictures, WhatCannotBeWrittenIsSaidAndLeavesTheOldFile)
{
    ChartPicture picture(trialPage(), QSize(640, 400), QStringLiteral("chart"));
    const QString kept = path(QStringLiteral("kept.jpg"));
    {
        QFile file(kept);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("an old picture");
    }
    // An existing file with an unsupported extension must be refused and left alone. A path into a
    // missing folder must fail with the path named; that case requires no particular reason text.
    const struct {
        const char *name;
        QString file;
        const char *reason;
    } cases[] = {
        {"another format", kept, "PNG, SVG or PDF"},
        {"a folder that does not exist", path(QStringLiteral("no-such-folder/chart.png")), ""},
    };
    for (const auto &c : cases) {
        QString error;
        EXPECT_FALSE(picture.save(c.file, 2.0, &error)) << c.name;
        EXPECT_CONTAINS(error, c.file);
        EXPECT_CONTAINS(error, QString::fromLatin1(c.reason));
    }
    // A refused save leaves the old content byte for byte.
    EXPECT_EQ(bytesOf(kept), QByteArray("an old picture"));
    // Saving never creates the missing folder.
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("no-such-folder"))));
}

// On a full disk each format fails with the system's reason, and the old
// picture stays byte for byte.
TEST_F(ChartPictures, OnAFullDiskTheOldPictureStays)
{
    SmallFileSystem disk;
    ZEV_SKIP_UNLESS_MOUNTED(disk);
    // The old files are written before the disk is filled, so each save meets a full disk with a
    // file already in place.
    for (const char *name : {"chart.png", "chart.svg", "chart.pdf"})
        disk.put(QLatin1String(name), "an old picture");
    disk.fill();
    ChartPicture picture(trialPage(), QSize(640, 400), QStringLiteral("chart"));
    for (const char *name : {"chart.png", "chart.svg", "chart.pdf"}) {
        QString error;
        EXPECT_FALSE(picture.save(disk.path(QLatin1String(name)), 2.0, &error)) << name;
        // The message is exact: the fixed prefix, the path, a colon and the system's text for
        // ENOSPC decoded from the local encoding.
        EXPECT_EQ(error, QStringLiteral("The chart could not be written to ") + disk.path(QLatin1String(name))
                             + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(ENOSPC)));
        EXPECT_EQ(bytesOf(disk.path(QLatin1String(name))), QByteArray("an old picture")) << name;
    }
}

TEST(ChartPictureFormat, FollowsTheExtension)
{
    // The extension is matched without regard to case, and the folder part of the path does not
    // matter. An unknown or missing extension gives no format at all.
    EXPECT_EQ(ChartPicture::formatOf(QStringLiteral("a/b.PNG")), ChartPicture::Format::Png);
    EXPECT_EQ(ChartPicture::formatOf(QStringLiteral("b.svg")), ChartPicture::Format::Svg);
    EXPECT_EQ(ChartPicture::formatOf(QStringLiteral("b.pdf")), ChartPicture::Format::Pdf);
    EXPECT_FALSE(ChartPicture::formatOf(QStringLiteral("b.jpg")).has_value());
    EXPECT_FALSE(ChartPicture::formatOf(QStringLiteral("b")).has_value());
}

} // namespace
} // namespace zev::test
