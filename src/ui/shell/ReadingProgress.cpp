#include "ReadingProgress.h"

#include <QCoreApplication>

#include <algorithm>

namespace zev {

namespace {

// The dialog's bar runs over thousandths of the file.
constexpr int kSteps = 1000;

} // namespace

ReadingProgress::ReadingProgress(QWidget *parent, const QString &title, const QString &what, int showAfterMs)
    : m_parent(parent), m_title(title), m_what(what), m_showAfterMs(showAfterMs)
{
    m_clock.start();
}

ReadingProgress::~ReadingProgress()
{
    delete m_dialog;
}

TableFile::Progress ReadingProgress::callback()
{
    return [this](qint64 done, qint64 total) { return step(done, total); };
}

bool ReadingProgress::step(qint64 done, qint64 total)
{
    if (!m_dialog && m_clock.elapsed() >= m_showAfterMs) {
        m_dialog = new QProgressDialog(QStringLiteral("Reading %1...").arg(m_what), QStringLiteral("Cancel"), 0,
                                       kSteps, m_parent);
        m_dialog->setObjectName(QStringLiteral("frmReadingProgress"));
        m_dialog->setWindowTitle(m_title);
        m_dialog->setWindowModality(Qt::WindowModal);
        m_dialog->setMinimumDuration(0);
        m_dialog->show();
    }
    if (m_dialog) {
        const double share = total > 0 ? static_cast<double>(done) / static_cast<double>(total) : 0.0;
        m_dialog->setValue(static_cast<int>(std::min(1.0, share) * (kSteps - 1)));
        QCoreApplication::processEvents();
        m_cancelled = m_cancelled || m_dialog->wasCanceled();
    }
    return !m_cancelled;
}

} // namespace zev
