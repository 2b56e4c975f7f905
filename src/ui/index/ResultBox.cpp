/*
 * Shows one read-only result whose over-long text is shortened for display without losing its
 * exponent, with the whole text always mirrored into the tool-tip. The constructor ties the
 * tool-tip to every text change. paintEvent leaves drawing to QLineEdit while the box has focus or
 * the text fits, and otherwise draws the frame itself and the text from shortened.
 */
#include "ResultBox.h"

#include <QFontMetrics>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>

namespace zev {

namespace {

// QLineEdit's own gap between its contents rectangle and the text.
constexpr int kTextGap = 2;

} // namespace

ResultBox::ResultBox(QWidget *parent) : QLineEdit(parent)
{
    setReadOnly(true);
    connect(this, &QLineEdit::textChanged, this, [this](const QString &text) { setToolTip(text); });
}

QString ResultBox::shortened(const QString &text, const QFontMetrics &metrics, int width)
{
    if (metrics.horizontalAdvance(text) <= width)
        return text;
    const qsizetype exponentAt = text.indexOf(QLatin1Char('E'), 0, Qt::CaseInsensitive);
    if (exponentAt < 0)
        return metrics.elidedText(text, Qt::ElideRight, width);
    const QString exponent = text.mid(exponentAt);
    // Clamped at zero so a very wide exponent leaves just the ellipsis before it; "2.02784E-06"
    // too wide keeps "E-06" whole and elides "2.02784" to the width that is left.
    const int mantissaWidth = std::max(0, width - metrics.horizontalAdvance(exponent));
    return metrics.elidedText(text.left(exponentAt), Qt::ElideRight, mantissaWidth) + exponent;
}

void ResultBox::paintEvent(QPaintEvent *event)
{
    QStyleOptionFrame option;
    initStyleOption(&option);
    QRect textArea = style()->subElementRect(QStyle::SE_LineEditContents, &option, this);
    textArea = textArea.marginsRemoved(textMargins()).adjusted(kTextGap, 0, -kTextGap, 0);
    if (hasFocus() || fontMetrics().horizontalAdvance(text()) <= textArea.width()) {
        QLineEdit::paintEvent(event);
        return;
    }
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &option, &painter, this);
    painter.setPen(palette().color(QPalette::Text));
    painter.drawText(textArea, Qt::AlignLeft | Qt::AlignVCenter, shortened(text(), fontMetrics(), textArea.width()));
}

} // namespace zev
