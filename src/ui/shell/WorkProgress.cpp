/*
 * Shows a delayed progress dialog for long work that runs in the window's thread. The constructor
 * starts a clock. Each step() call creates the dialog once showAfterMs has passed, updates its
 * label, range and value, and lets events through so that a Cancel click can arrive. Cancellation
 * sticks: once it is seen, every later step() returns false.
 */
#include "WorkProgress.h"

#include <QCoreApplication>
#include <QProgressBar>
#include <QPushButton>

namespace zev {

WorkProgress::WorkProgress(QWidget *parent, const QString &title, const QString &objectName, int showAfterMs)
    : m_parent(parent), m_title(title), m_objectName(objectName), m_showAfterMs(showAfterMs)
{
    m_clock.start();
}

WorkProgress::~WorkProgress()
{
    // m_dialog is a QPointer, so if the parent has already deleted the dialog it is null here and
    // the delete does nothing.
    delete m_dialog;
}

bool WorkProgress::step(const QString &label, int value, int maximum)
{
    // The dialog can only appear inside step(), so work that stops calling step() before the time
    // is up never shows it.
    if (!m_dialog && m_clock.elapsed() >= m_showAfterMs) {
        m_dialog = new QProgressDialog(label, QString(), 0, maximum, m_parent);
        m_dialog->setObjectName(m_objectName);
        // The bar and the button by name, as every other control: a screen
        // reader says what the bar measures, not only "progress bar".
        auto *bar = new QProgressBar;
        bar->setObjectName(QStringLiteral("barProgress"));
        m_dialog->setBar(bar);
        auto *cancel = new QPushButton(QStringLiteral("Cancel"));
        cancel->setObjectName(QStringLiteral("cmdCancel"));
        m_dialog->setCancelButton(cancel);
        m_dialog->setWindowTitle(m_title);
        m_dialog->setWindowModality(Qt::WindowModal);
        // The delay is already measured by m_clock, so the dialog's own minimum duration is set to
        // zero and it appears at once.
        m_dialog->setMinimumDuration(0);
        m_dialog->show();
    }
    if (m_dialog) {
        m_dialog->setLabelText(label);
        // The bar is found again by its object name because no pointer to it is kept.
        m_dialog->findChild<QProgressBar *>(QStringLiteral("barProgress"))->setAccessibleName(label);
        m_dialog->setMaximum(maximum);
        m_dialog->setValue(value);
        QCoreApplication::processEvents();
        m_cancelled = m_cancelled || m_dialog->wasCanceled();
    }
    return !m_cancelled;
}

} // namespace zev
