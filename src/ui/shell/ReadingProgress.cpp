#include "ReadingProgress.h"

#include <algorithm>

namespace zev {

namespace {

// The bar runs over thousandths of the file; it stops short of the end,
// where a progress dialog would close itself.
constexpr int kSteps = 1000;

} // namespace

ReadingProgress::ReadingProgress(QWidget *parent, const QString &title, const QString &what, int showAfterMs)
    : m_what(what), m_work(parent, title, QStringLiteral("frmReadingProgress"), showAfterMs)
{
}

TableFile::Progress ReadingProgress::callback()
{
    return [this](qint64 done, qint64 total) { return step(done, total); };
}

bool ReadingProgress::step(qint64 done, qint64 total)
{
    const double share = total > 0 ? static_cast<double>(done) / static_cast<double>(total) : 0.0;
    return m_work.step(QStringLiteral("Reading %1...").arg(m_what),
                       static_cast<int>(std::min(1.0, share) * (kSteps - 1)), kSteps);
}

} // namespace zev
