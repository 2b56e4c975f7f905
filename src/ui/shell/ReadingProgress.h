#pragma once

#include "datafile/TableFile.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QProgressDialog>
#include <QString>

class QWidget;

namespace zev {

/// The progress of reading a large table file as the windows show it:
/// nothing for a file read within half a second, then a progress dialog with
/// the share read so far and Cancel. The reading runs in the window's thread;
/// each piece of the file lets the window answer (a click on Cancel among
/// it). callback() is handed to the file (TableFile::setProgress).
class ReadingProgress {
public:
    /// title: the window's title; what: the file as the label names it.
    /// showAfterMs: how long a reading runs before the dialog shows (500).
    ReadingProgress(QWidget *parent, const QString &title, const QString &what, int showAfterMs = 500);
    ~ReadingProgress();
    ReadingProgress(const ReadingProgress &) = delete;
    ReadingProgress &operator=(const ReadingProgress &) = delete;

    TableFile::Progress callback();
    /// After each piece: shows the dialog once the time is up, lets events
    /// through, and says whether to go on (false once cancelled).
    bool step(qint64 done, qint64 total);
    bool cancelled() const { return m_cancelled; }
    /// The dialog, once shown (tests press its Cancel).
    QProgressDialog *dialog() const { return m_dialog; }

private:
    QWidget *m_parent;
    QString m_title;
    QString m_what;
    int m_showAfterMs;
    QElapsedTimer m_clock;
    QPointer<QProgressDialog> m_dialog;
    bool m_cancelled = false;
};

} // namespace zev
