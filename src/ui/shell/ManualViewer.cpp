/*
 * Shows the user manual in a top-level window holding a text browser and a Close button.
 * showManual first checks that the URL's file exists and loads it into the browser; otherwise it
 * writes a note naming the place searched.
 */
#include "ManualViewer.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QGuiApplication>
#include <QKeySequence>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace zev {

namespace {

// The file behind a URL, as QFile reads it: "qrc:/a" is ":/a".
QString localPath(const QUrl &source)
{
    // toLocalFile gives an empty string for a URL that is not a local file, so such a source
    // counts as missing.
    if (source.scheme() == QLatin1String("qrc"))
        return QLatin1Char(':') + source.path();
    return source.toLocalFile();
}

} // namespace

ManualViewer::ManualViewer(QWidget *parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("frmManual"));
    setWindowTitle(QStringLiteral("ZEV User Manual"));

    m_txtManual = new QTextBrowser(this);
    m_txtManual->setObjectName(QStringLiteral("txtManual"));
    m_txtManual->setAccessibleName(QStringLiteral("Manual text"));
    m_txtManual->setOpenExternalLinks(true);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QWidget::close);
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_txtManual, 1);
    layout->addWidget(buttons);

    // Room for a page of the manual, but never more than the screen.
    const QSize available = screen()->availableGeometry().size();
    // An available area of 1366x728 gives 1229x655 at 90%, so the window opens at 820x655.
    resize(QSize(820, 900).boundedTo(available * 0.9));
}

bool ManualViewer::showManual(const QUrl &source)
{
    if (!QFile::exists(localPath(source))) {
        // The URL is HTML-escaped because the note is set as HTML.
        m_txtManual->setHtml(QStringLiteral("<h2>The manual was not found</h2><p>ZEV looked for it in %1.</p>")
                                 .arg(source.toDisplayString().toHtmlEscaped()));
        return false;
    }
    // setSource lets the browser resolve the pictures' relative paths against this URL.
    m_txtManual->setSource(source);
    return true;
}

} // namespace zev
