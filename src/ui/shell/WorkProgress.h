#pragma once

#include <QElapsedTimer>
#include <QPointer>
#include <QProgressDialog>
#include <QString>

class QWidget;

namespace zev {

/// Long work in the window's thread as the windows show it: nothing for
/// work that ends within half a second, then a progress dialog with Cancel.
/// The work calls step() now and then; each call lets the window answer (a
/// click on Cancel among it).
class WorkProgress {
public:
    /// title: the dialog's title; objectName: the dialog's, for tests and
    /// screen readers; showAfterMs: how long the work runs before the dialog
    /// shows.
    WorkProgress(QWidget *parent, const QString &title, const QString &objectName, int showAfterMs);
    ~WorkProgress();
    WorkProgress(const WorkProgress &) = delete;
    WorkProgress &operator=(const WorkProgress &) = delete;

    /// Shows the dialog once the time is up with the label and the bar at
    /// value of maximum (a busy bar when maximum is 0), lets events through,
    /// and says whether to go on (false once cancelled).
    bool step(const QString &label, int value, int maximum);
    bool cancelled() const { return m_cancelled; }
    /// The dialog, once shown (tests press its Cancel).
    QProgressDialog *dialog() const { return m_dialog; }

private:
    QWidget *m_parent;
    QString m_title;
    QString m_objectName;
    int m_showAfterMs;
    QElapsedTimer m_clock;
    QPointer<QProgressDialog> m_dialog;
    bool m_cancelled = false;
};

} // namespace zev
