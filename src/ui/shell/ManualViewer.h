#pragma once

#include <QUrl>
#include <QWidget>

class QTextBrowser;

namespace zev {

/// The user manual shown by ZEV itself, for when the desktop has no program
/// to open Manual.pdf: the manual's HTML with its pictures in a text browser,
/// in a window of its own that stays open beside the main window. Links to
/// web pages go to the desktop's browser. Close or Escape closes it.
class ManualViewer : public QWidget {
    Q_OBJECT

public:
    explicit ManualViewer(QWidget *parent = nullptr);

    /// Shows the manual at `source`, a file or resource URL; its pictures are
    /// found relative to it. When there is nothing there, shows a note saying
    /// where the manual was looked for, and returns false.
    bool showManual(const QUrl &source);

    QTextBrowser *txtManual() const { return m_txtManual; }

private:
    QTextBrowser *m_txtManual = nullptr;
};

} // namespace zev
