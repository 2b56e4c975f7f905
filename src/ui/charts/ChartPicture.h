#pragma once

#include "ChartPage.h"

#include <QGraphicsScene>
#include <QImage>
#include <QSize>
#include <QString>
#include <memory>
#include <optional>

class QMimeData;
class QPainter;
class QPrinter;

namespace zev {

/// A chart page laid out at a given size, as a picture to write, print or
/// copy. The size is in the screen's logical pixels, as the window shows
/// the page; a PNG may hold more pixels than that (pixelRatio), while SVG
/// and PDF keep every line and letter as drawn, at any scale.
class ChartPicture {
public:
    /// The file formats Export writes.
    enum class Format { Png, Svg, Pdf };

    /// Takes the page and lays it out at `size`.
    ChartPicture(std::unique_ptr<ChartPage> page, QSize size, QString title);

    QSize size() const { return m_size; }
    const QString &title() const { return m_title; }

    /// Draws the picture into `target` of the painter, scaled to fill it.
    void paint(QPainter &painter, const QRectF &target);
    /// The picture as an image of size × pixelRatio pixels on white.
    QImage image(qreal pixelRatio = 1.0);
    /// The picture as an SVG document.
    QByteArray svg();

    /// The format a file name asks for by its extension, or nothing.
    static std::optional<Format> formatOf(const QString &path);
    /// Writes the picture into the file in the format its extension names
    /// (.png, .svg, .pdf), a PNG at pngPixelRatio. A file that cannot be
    /// written is left as it was; false then, with *error naming the file and
    /// the reason.
    bool save(const QString &path, qreal pngPixelRatio, QString *error);
    /// Prints the picture on one page of the printer, as large as it fits
    /// and centred, turning the page to landscape for a wide picture (and
    /// back afterwards). False when the printer could not be started.
    bool print(QPrinter &printer);
    /// The picture for the clipboard: an image at pixelRatio and its SVG.
    QMimeData *mimeData(qreal pixelRatio);

private:
    bool writePdf(QIODevice &device);

    QGraphicsScene m_scene;
    ChartPage *m_page; ///< owned by the scene
    QSize m_size;
    QString m_title;
};

} // namespace zev
