/*
 * Holds a chart page in a private scene at a fixed logical size and renders it to an image, an SVG
 * document, a PDF page, a printer or clipboard data. Every output goes through paint, which maps
 * the whole scene rectangle onto a target rectangle. The constructor forces layout before
 * returning, because the outputs draw straight away. save builds the bytes in memory and hands
 * them to SafeSave::write, so the file is touched only once a complete picture exists.
 */
#include "ChartPicture.h"

#include "datafile/SafeSave.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGraphicsLayout>
#include <QMimeData>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QSvgGenerator>

namespace zev {

namespace {

// Logical pixels are 1/96 inch, as on a screen at 100 %.
constexpr int kScreenDpi = 96;
// Converts logical pixels to PDF points at 0.75 each, so an 800 x 600 picture becomes a 600 x 450
// point page.
constexpr qreal kPointsPerPixel = 72.0 / kScreenDpi;

// Shared by every output, so lines, text and scaled pixmaps are smoothed alike.
void beginSmooth(QPainter &painter)
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
}

} // namespace

ChartPicture::ChartPicture(std::unique_ptr<ChartPage> page, QSize size, QString title)
    : m_page(page.release()), m_size(size), m_title(std::move(title))
{
    // The scene takes ownership of the page; the raw pointer is kept only to resize and lay it
    // out.
    m_scene.addItem(m_page);
    m_scene.setSceneRect(QRectF(QPointF(0, 0), QSizeF(m_size)));
    m_page->resize(QSizeF(m_size));
    // Lay the page and its charts out now, not at the next turn of the
    // event loop: the picture is drawn before that.
    if (m_page->layout())
        m_page->layout()->activate();
    // Flushes layout requests posted for any object, including the charts nested in the page, so
    // they are placed before the first draw.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
}

void ChartPicture::paint(QPainter &painter, const QRectF &target)
{
    // IgnoreAspectRatio stretches the picture to any target; print keeps the ratio by passing a
    // fitted rectangle.
    m_scene.render(&painter, target, QRectF(QPointF(0, 0), QSizeF(m_size)), Qt::IgnoreAspectRatio);
}

QImage ChartPicture::image(qreal pixelRatio)
{
    // The buffer holds size times ratio device pixels, so 900 x 560 at 2.0 is 1800 x 1120, while
    // the device pixel ratio keeps painting in logical units.
    QImage image(m_size * pixelRatio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(pixelRatio);
    // The image is filled with white first, because a new QImage's contents are uninitialised and
    // the scene may leave pixels unpainted.
    image.fill(Qt::white);
    QPainter painter(&image);
    beginSmooth(painter);
    paint(painter, QRectF(QPointF(0, 0), QSizeF(m_size)));
    return image;
}

QByteArray ChartPicture::svg()
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setSize(m_size);
    // The view box in logical pixels matches the scene rectangle, so the SVG scales as one
    // drawing.
    generator.setViewBox(QRect(QPoint(0, 0), m_size));
    generator.setResolution(kScreenDpi);
    generator.setTitle(m_title);
    generator.setDescription(QStringLiteral("Drawn by ZEV"));
    QPainter painter(&generator);
    beginSmooth(painter);
    // An explicit white background keeps the SVG from being transparent where the page paints
    // nothing.
    painter.fillRect(QRectF(QPointF(0, 0), QSizeF(m_size)), Qt::white);
    paint(painter, QRectF(QPointF(0, 0), QSizeF(m_size)));
    // Ending the painter completes the document before the buffer's bytes are read.
    painter.end();
    return buffer.data();
}

bool ChartPicture::writePdf(QIODevice &device)
{
    QPdfWriter pdf(&device);
    pdf.setResolution(kScreenDpi);
    pdf.setTitle(m_title);
    pdf.setCreator(QStringLiteral("ZEV"));
    // One page of exactly the picture's size, no margins: a figure to place
    // in a report, not a sheet to print.
    const QPageSize page(QSizeF(m_size) * kPointsPerPixel, QPageSize::Point, m_title, QPageSize::ExactMatch);
    pdf.setPageLayout(QPageLayout(page, QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    QPainter painter;
    // If begin fails, nothing is drawn and false is returned.
    if (!painter.begin(&pdf))
        return false;
    beginSmooth(painter);
    paint(painter, QRectF(QPointF(0, 0), QSizeF(m_size)));
    // end() reports whether the PDF was finished, and that result is returned.
    return painter.end();
}

std::optional<ChartPicture::Format> ChartPicture::formatOf(const QString &path)
{
    // Only the lowercased suffix counts, so "CHART.PNG" is a PNG; a name with no extension or any
    // other extension gives nothing.
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("png"))
        return Format::Png;
    if (suffix == QLatin1String("svg"))
        return Format::Svg;
    if (suffix == QLatin1String("pdf"))
        return Format::Pdf;
    return std::nullopt;
}

bool ChartPicture::save(const QString &path, qreal pngPixelRatio, QString *error)
{
    // Fills *error when given and returns false, so each failure path is a single return.
    const auto fail = [&](const QString &reason) {
        if (error)
            *error = QStringLiteral("The chart could not be written to ") + path + QStringLiteral(": ") + reason;
        return false;
    };
    const std::optional<Format> format = formatOf(path);
    if (!format)
        return fail(QStringLiteral("ZEV writes charts as PNG, SVG or PDF files; the name must end in .png, .svg "
                                   "or .pdf."));
    // The picture is made in memory first, then saved all or nothing: a
    // full disk leaves an existing file as it was, and says so.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    bool made = false;
    switch (*format) {
    case Format::Png:
        made = image(pngPixelRatio).save(&buffer, "PNG");
        break;
    case Format::Svg:
        // QIODevice::write returns -1 on failure, so any non-negative count counts as made.
        made = buffer.write(svg()) >= 0;
        break;
    case Format::Pdf:
        made = writePdf(buffer);
        break;
    }
    if (!made)
        return fail(QStringLiteral("the picture could not be made"));
    QString reason;
    // fail runs only when SafeSave::write returns false, passing on its reason.
    return SafeSave::write(path, buffer.data(), &reason) || fail(reason);
}

bool ChartPicture::print(QPrinter &printer)
{
    // The caller's layout is saved so the orientation change is undone afterwards, even when begin
    // fails.
    const QPageLayout before = printer.pageLayout();
    printer.setPageOrientation(m_size.width() > m_size.height() ? QPageLayout::Landscape : QPageLayout::Portrait);
    QPainter painter;
    const bool started = painter.begin(&printer);
    if (started) {
        beginSmooth(painter);
        // This is the page's paint area in device pixels at the printer's resolution. The picture
        // is scaled to fit it with its aspect ratio kept and then centred: 900 x 560 on 4000 x
        // 3000 fits to about 4000 x 2489, with about 255 pixels above and below.
        const QSizeF page = printer.pageLayout().paintRectPixels(printer.resolution()).size();
        QSizeF fitted = QSizeF(m_size).scaled(page, Qt::KeepAspectRatio);
        const QPointF corner((page.width() - fitted.width()) / 2, (page.height() - fitted.height()) / 2);
        paint(painter, QRectF(corner, fitted));
        painter.end();
    }
    printer.setPageLayout(before);
    return started;
}

QMimeData *ChartPicture::mimeData(qreal pixelRatio)
{
    // The new object is returned without an owner; whoever receives it must take it over.
    auto *data = new QMimeData;
    data->setImageData(image(pixelRatio));
    // Offering both an image and SVG bytes lets a receiving program take whichever it reads.
    data->setData(QStringLiteral("image/svg+xml"), svg());
    return data;
}

} // namespace zev
