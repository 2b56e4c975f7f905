#include "frmText.h"

#include "datafile/InputFile.h"
#include "datafile/SafeSave.h"
#include "datafile/TextFileCodec.h"
#include "common/Message.h"
#include "ui/shell/DialogService.h"

#include <QAbstractTextDocumentLayout>
#include <QClipboard>
#include <QCloseEvent>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QStyle>
#include <QTextCursor>
#include <QTextDocument>
#include <QVBoxLayout>

#include <algorithm>

namespace zev {

namespace {

const QString kUntitled = QStringLiteral("(untitled)");

// A result document collects a session's reports, a few kilobytes each; a
// file far beyond that is no result document.
constexpr qint64 kMaxDocumentBytes = 64 * 1024 * 1024;

// Whether the font's glyphs share one width, as the report's columns need.
// Measured, not asked: fontconfig does not flag every fixed font as such
// (Noto Sans Mono), and the system's "fixed" font may not be.
bool glyphsShareOneWidth(const QFont &font)
{
    const QFontMetricsF metrics(font);
    const qreal width = metrics.horizontalAdvance(QLatin1Char('M'));
    return width > 0 && metrics.horizontalAdvance(QLatin1Char('i')) == width
        && metrics.horizontalAdvance(QLatin1Char('0')) == width;
}

// Courier New is what the reports were laid out in; where it is missing, the
// first installed font of those known to be fixed, then the system's
// fixed-pitch font, keeps the report's columns aligned.
QFont documentFont()
{
    const QStringList installed = QFontDatabase::families();
    for (const char *family : {"Courier New", "Liberation Mono", "DejaVu Sans Mono", "Noto Sans Mono", "Noto Mono",
                               "Cousine", "Nimbus Mono PS", "FreeMono"}) {
        QFont font{QString::fromLatin1(family)};
        font.setPointSizeF(9.75);
        font.setStyleHint(QFont::TypeWriter);
        if (installed.contains(QLatin1String(family)) && glyphsShareOneWidth(font))
            return font;
    }
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPointSizeF(9.75);
    font.setStyleHint(QFont::TypeWriter);
    return font;
}

// The editor keeps paragraphs; its raw text separates them with U+2029 (and
// line breaks typed inside a paragraph with U+2028). Files, reports and the
// report writer see CR LF instead. The raw text is used because the
// editor's plain text would turn non-breaking spaces into ordinary ones.
QString toCrLf(QString raw)
{
    raw.replace(QChar::ParagraphSeparator, kCrLf);
    raw.replace(QChar::LineSeparator, kCrLf);
    return raw;
}

} // namespace

frmText::frmText(DialogService &dialogs, QWidget *parent) : QWidget(parent), m_dialogs(dialogs)
{
    setWindowTitle(QStringLiteral("Result"));

    m_txtLog = new QPlainTextEdit(this);
    m_txtLog->setObjectName(QStringLiteral("txtLog"));
    m_txtLog->setAccessibleName(QStringLiteral("Result text"));
    m_txtLog->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_txtLog->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_txtLog->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_txtLog->setFont(documentFont());
    QPalette palette = m_txtLog->palette();
    palette.setColor(QPalette::Text, Qt::blue);
    m_txtLog->setPalette(palette);
    m_txtLog->viewport()->setMouseTracking(true);
    m_txtLog->viewport()->installEventFilter(this);

    // The text box always fills the window's client area.
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_txtLog);
    setFocusProxy(m_txtLog);

    connect(m_txtLog, &QPlainTextEdit::textChanged, this, [this] {
        m_isDirty = true;
        emit commandStatesChanged(); // modified, and perhaps empty now
    });
    connect(m_txtLog, &QPlainTextEdit::copyAvailable, this, &frmText::commandStatesChanged);

    // Writing the introductory text is a change: a new window is modified
    // until its creator says otherwise.
    replaceText(ResultDocument::introductoryText());
}

void frmText::IsDirty(bool newValue)
{
    m_isDirty = newValue;
    emit commandStatesChanged();
}

void frmText::filename(const QString &newValue)
{
    m_filename = newValue;
    applyCaptionRule();
}

bool frmText::IsEmpty() const
{
    return m_txtLog->document()->isEmpty();
}

bool frmText::CanCopy() const
{
    return m_txtLog->textCursor().hasSelection();
}

bool frmText::CanPaste() const
{
    return !QGuiApplication::clipboard()->text().isEmpty();
}

void frmText::Copy()
{
    if (CanCopy())
        m_txtLog->copy();
    else
        QGuiApplication::clipboard()->setText(QString());
}

void frmText::Cut()
{
    if (CanCut())
        m_txtLog->cut();
    else
        QGuiApplication::clipboard()->setText(QString());
}

void frmText::Paste()
{
    m_txtLog->insertPlainText(QGuiApplication::clipboard()->text());
}

bool frmText::PrintDoc()
{
    if (m_printer)
        return PrintDoc(*m_printer);
    QPrinter printer(QPrinter::HighResolution);
    return PrintDoc(printer);
}

// The page and font that keep the widest line of the report whole: the
// printer's orientation if the line fits at the window's font size, else the
// other one; where it fits neither way, the wider page and the font made
// just small enough. Returns the font, with the printer turned as chosen.
QFont frmText::fitWidestLine(QPrinter &printer, const QString &text) const
{
    QFont font = m_txtLog->font();
    const auto widest = [&](const QFont &candidate) {
        const QFontMetricsF metrics(candidate, &printer);
        qreal width = 0;
        for (const QString &line : text.split(QLatin1Char('\n')))
            width = std::max(width, metrics.horizontalAdvance(QString(line).remove(QLatin1Char('\r'))));
        return width;
    };
    const auto pageWidth = [&] { return printer.pageLayout().paintRectPixels(printer.resolution()).width(); };
    const qreal needed = widest(font);
    // A hundredth to spare, for the rounding of the text layout.
    if (needed * 1.01 <= pageWidth())
        return font;
    const QPageLayout::Orientation chosen = printer.pageLayout().orientation();
    printer.setPageOrientation(chosen == QPageLayout::Portrait ? QPageLayout::Landscape : QPageLayout::Portrait);
    if (needed * 1.01 <= pageWidth())
        return font;
    if (printer.pageLayout().fullRect().width() < printer.pageLayout().fullRect().height())
        printer.setPageOrientation(QPageLayout::Landscape);
    // Text scales with its size; a hair smaller keeps rounding on the page.
    font.setPointSizeF(font.pointSizeF() * pageWidth() / needed * 0.98);
    return font;
}

bool frmText::PrintDoc(QPrinter &printer)
{
    // The orientation is chosen for this report only: the printer goes back
    // to the layout Print Setup gave it.
    const QPageLayout before = printer.pageLayout();
    const QString report = text();
    const QFont font = fitWidestLine(printer, report);
    QPainter painter;
    if (!painter.begin(&printer)) {
        printer.setPageLayout(before);
        return false;
    }

    // Lay the text out in the printer's own resolution, one printable area
    // per page; the layout moves a line that would straddle a page break to
    // the next page. The window's fixed-pitch font keeps report columns
    // aligned on paper too, at a size that keeps every line whole.
    QTextDocument document;
    document.documentLayout()->setPaintDevice(&printer);
    document.setDefaultFont(font);
    document.setDocumentMargin(0);
    document.setPlainText(report);
    const QSizeF page = printer.pageLayout().paintRectPixels(printer.resolution()).size();
    document.setPageSize(page);

    for (int p = 0; p < document.pageCount(); ++p) {
        if (p > 0)
            printer.newPage();
        const QRectF area(0, p * page.height(), page.width(), page.height());
        painter.save();
        painter.translate(0, -area.top());
        document.drawContents(&painter, area);
        painter.restore();
    }
    const bool printed = painter.end();
    printer.setPageLayout(before);
    return printed;
}

bool frmText::LoadFile(const QString &newFile)
{
    if (newFile.isEmpty())
        return false;
    // Only a regular file, and one a text window can hold: a FIFO or a
    // device would leave the window waiting or filling memory for ever.
    QString reason;
    const std::optional<QByteArray> bytes =
        InputFile::read(newFile, &reason, kMaxDocumentBytes, QStringLiteral("result document"));
    if (!bytes) {
        // The program's own words, then why as a sentence on a line of its
        // own, as a failed save says it.
        showFileError(QStringLiteral("Error while opening file: "),
                      newFile + kCrLf + InputFile::sentence(reason));
        return false;
    }

    replaceText(TextFileCodec::decode(*bytes));
    filename(newFile);
    IsDirty(false);
    return true;
}

bool frmText::SaveFile(const QString &newFile)
{
    if (newFile.isEmpty())
        return false;
    // All or nothing, and never onto a device or FIFO: a failure leaves an
    // existing file as it was.
    QString reason;
    if (!SafeSave::write(newFile, TextFileCodec::encode(text() + kCrLf), &reason)) {
        showFileError(QStringLiteral("Error while writing file: "), newFile + kCrLf + reason);
        return false;
    }
    filename(newFile);
    IsDirty(false);
    return true;
}

QString frmText::AskFilename(bool saveFlag)
{
    FileDialogRequest request;
    request.title = saveFlag ? QStringLiteral("Save As") : QStringLiteral("Open");
    request.filters = QStringList{QStringLiteral("All Files (*)"), QStringLiteral("Text Files (*.txt)")};
    request.selectedFilter = request.filters.constFirst();
    // The folder is the session's (SessionFolderDialogs); the name is kept.
    if (!m_lastDialogName.isEmpty())
        request.fileName = QFileInfo(m_lastDialogName).fileName();
    const QString name = saveFlag ? m_dialogs.saveFileName(this, request) : m_dialogs.openFileName(this, request);
    // Cancel answers empty: the caller must not act on an earlier choice.
    if (!name.isEmpty())
        m_lastDialogName = name;
    return name;
}

bool frmText::confirmClose()
{
    if (!m_isDirty)
        return true;
    const Message prompt{windowTitle(),
                         QStringLiteral("The text in this window has been modified.") + QStringLiteral("\r")
                             + QStringLiteral("Do you wish to save it?"),
                         MessageIcon::Information, MessageButtons::YesNoCancel};
    switch (m_dialogs.message(this, prompt)) {
    case MessageAnswer::No:
        return true;
    case MessageAnswer::Yes:
        break;
    default:
        return false;
    }
    const QString name = m_filename.isEmpty() ? AskFilename(true) : m_filename;
    if (name.isEmpty())
        return false;
    // A failed save has shown its error; closing now would lose the text.
    return SaveFile(name);
}

QString frmText::text() const
{
    return toCrLf(m_txtLog->document()->toRawText());
}

void frmText::appendText(const QString &text)
{
    // Inserting at the end touches only the new paragraphs, so a document
    // that has collected many reports takes the next one as fast as the
    // first. The cursor takes CR LF as a single paragraph break.
    QTextCursor cursor(m_txtLog->document());
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(text);
}

void frmText::moveCaretToEnd()
{
    m_txtLog->moveCursor(QTextCursor::End);
}

// Wide enough for the longest line of the introductory text and of the
// reports, and about thirty lines high.
QSize frmText::sizeHint() const
{
    const QFontMetrics metrics(m_txtLog->font());
    const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    const int frame = 2 * m_txtLog->frameWidth() + 8;
    return QSize(metrics.horizontalAdvance(QLatin1Char('0')) * 124 + scrollBar + frame,
                 metrics.lineSpacing() * 30 + scrollBar + frame);
}

void frmText::closeEvent(QCloseEvent *event)
{
    if (!confirmClose()) {
        event->ignore();
        return;
    }
    event->accept();
    emit documentClosed();
}

void frmText::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    applyCaptionRule();
}

bool frmText::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_txtLog->viewport() && event->type() == QEvent::MouseMove)
        emit mouseOverText();
    return QWidget::eventFilter(watched, event);
}

void frmText::applyCaptionRule()
{
    setWindowTitle(m_filename.isEmpty() ? kUntitled : m_filename);
}

void frmText::replaceText(const QString &text)
{
    m_txtLog->setPlainText(text);
}

void frmText::showFileError(const QString &prefix, const QString &file)
{
    m_dialogs.message(this, Message{kAppTitle, prefix + file, MessageIcon::Critical, MessageButtons::Ok});
}

} // namespace zev
