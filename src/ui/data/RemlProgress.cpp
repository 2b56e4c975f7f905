/*
 * Wraps WorkProgress for a REML fit: options() hands the fit a callback that sends each iteration
 * to step(), which shows the iteration number.
 */
#include "RemlProgress.h"

namespace zev {

RemlProgress::RemlProgress(QWidget *parent, int showAfterMs)
    : m_work(parent, QStringLiteral("Trial Analysis"), QStringLiteral("frmRemlProgress"), showAfterMs)
{
}

RemlOptions RemlProgress::options()
{
    RemlOptions options;
    // The callback captures this, so the fit must end before this object does.
    options.progress = [this](int iteration) { return step(iteration); };
    return options;
}

bool RemlProgress::step(int iteration)
{
    return m_work.step(
        QStringLiteral("Estimating the variance components by REML: iteration %1...").arg(iteration), 0, 0);
}

} // namespace zev
