#pragma once

#include "mixed/RemlFit.h"
#include "ui/shell/WorkProgress.h"

class QWidget;

namespace zev {

/// The progress of a REML fit as the windows show it (WorkProgress):
/// nothing for a fit that ends within half a second, then the iteration
/// and Cancel. options() hands the fit its progress.
class RemlProgress {
public:
    /// showAfterMs: how long a fit runs before the dialog shows (500).
    explicit RemlProgress(QWidget *parent, int showAfterMs = 500);

    RemlOptions options();
    /// After each iteration: false once cancelled.
    bool step(int iteration);
    bool cancelled() const { return m_work.cancelled(); }
    /// The dialog, once shown (tests press its Cancel).
    QProgressDialog *dialog() const { return m_work.dialog(); }

private:
    WorkProgress m_work;
};

} // namespace zev
