#include "RemlProgress.h"

#include <QCoreApplication>
#include <QProgressDialog>

namespace zev {

RemlProgress::RemlProgress(QWidget *parent, int showAfterMs) : m_parent(parent), m_showAfterMs(showAfterMs)
{
    m_clock.start();
}

RemlProgress::~RemlProgress()
{
    delete m_dialog;
}

RemlOptions RemlProgress::options()
{
    RemlOptions options;
    options.progress = [this](int iteration) { return step(iteration); };
    return options;
}

bool RemlProgress::step(int iteration)
{
    if (!m_dialog && m_clock.elapsed() >= m_showAfterMs) {
        m_dialog = new QProgressDialog(QStringLiteral("Estimating the variance components by REML..."),
                                       QStringLiteral("Cancel"), 0, 0, m_parent);
        m_dialog->setObjectName(QStringLiteral("frmRemlProgress"));
        m_dialog->setWindowTitle(QStringLiteral("Trial Analysis"));
        m_dialog->setWindowModality(Qt::WindowModal);
        m_dialog->setMinimumDuration(0);
        m_dialog->show();
    }
    if (m_dialog) {
        m_dialog->setLabelText(
            QStringLiteral("Estimating the variance components by REML: iteration %1...").arg(iteration));
        QCoreApplication::processEvents();
        m_cancelled = m_cancelled || m_dialog->wasCanceled();
    }
    return !m_cancelled;
}

} // namespace zev
