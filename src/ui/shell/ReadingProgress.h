#pragma once

#include "WorkProgress.h"
#include "datafile/TableFile.h"

#include <QString>

class QWidget;

namespace zev {

/// The reading of a large table file as the windows show it (WorkProgress):
/// after half a second, the share of the file read so far and Cancel.
/// callback() is handed to the file (TableFile::setProgress).
class ReadingProgress {
public:
    /// title: the window's title; what: the file as the label names it.
    ReadingProgress(QWidget *parent, const QString &title, const QString &what, int showAfterMs = 500);

    TableFile::Progress callback();
    /// After each piece: the bar moves on; false once cancelled.
    bool step(qint64 done, qint64 total);
    bool cancelled() const { return m_work.cancelled(); }
    QProgressDialog *dialog() const { return m_work.dialog(); }

private:
    QString m_what;
    WorkProgress m_work;
};

} // namespace zev
