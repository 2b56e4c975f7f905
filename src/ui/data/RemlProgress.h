#pragma once

#include "mixed/RemlFit.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QProgressDialog>

class QWidget;

namespace zev {

/// The progress of a REML fit as the windows show it: nothing for a fit
/// that ends within half a second, then a progress dialog with Cancel. The
/// fit runs in the window's thread; each iteration lets the window answer
/// (a click on Cancel among it). options() hands the fit its progress.
class RemlProgress {
public:
    /// showAfterMs: how long a fit runs before the dialog shows (500).
    explicit RemlProgress(QWidget *parent, int showAfterMs = 500);
    ~RemlProgress();
    RemlProgress(const RemlProgress &) = delete;
    RemlProgress &operator=(const RemlProgress &) = delete;

    RemlOptions options();
    /// After each iteration: shows the dialog once the time is up, lets
    /// events through, and says whether to go on (false once cancelled).
    bool step(int iteration);
    bool cancelled() const { return m_cancelled; }
    /// The dialog, once shown (tests press its Cancel).
    QProgressDialog *dialog() const { return m_dialog; }

private:
    QWidget *m_parent;
    int m_showAfterMs;
    QElapsedTimer m_clock;
    QPointer<QProgressDialog> m_dialog;
    bool m_cancelled = false;
};

} // namespace zev
