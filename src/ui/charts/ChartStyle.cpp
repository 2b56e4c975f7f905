#include "ChartStyle.h"

#include "common/EstimateNumberFormat.h"

#include <QAbstractAxis>
#include <QBarCategoryAxis>
#include <QFontMetricsF>
#include <QChart>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPen>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace zev::ChartStyle {

QColor indexKindColour(IndexKind kind)
{
    switch (kind) {
    case IndexKind::General:
        return QColor(0x00, 0x72, 0xb2); // blue
    case IndexKind::CompletelyRestricted:
        return QColor(0xd5, 0x5e, 0x00); // vermilion
    case IndexKind::PartiallyRestricted:
        return QColor(0xe6, 0x9f, 0x00); // orange
    case IndexKind::DesiredGain:
        return QColor(0x00, 0x9e, 0x73); // bluish green
    case IndexKind::All:
        break;
    }
    return QColor(Qt::gray);
}

QColor strongColour()
{
    return QColor(0x00, 0x72, 0xb2);
}

QColor weakColour()
{
    return QColor(0xb8, 0xb8, 0xb8);
}

QColor referenceLineColour()
{
    return QColor(0x33, 0x33, 0x33);
}

QChart *newChart(const QString &title)
{
    auto *chart = new QChart;
    chart->setTheme(QChart::ChartThemeLight);
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->setBackgroundRoundness(0);
    chart->setMargins(QMargins(6, 6, 6, 6));
    QFont titleFont = chart->titleFont();
    titleFont.setBold(true);
    titleFont.setPointSizeF(std::max(titleFont.pointSizeF(), 10.5));
    chart->setTitleFont(titleFont);
    chart->setTitle(title);
    // The axes number in the user's locale, as every estimate is written:
    // its decimal mark and never a group separator (12000, not 12,000).
    chart->setLocalizeNumbers(true);
    chart->setLocale(EstimateNumberFormat(QLocale()).locale());
    chart->legend()->setAlignment(Qt::AlignBottom);
    QFont legendFont = chart->legend()->font();
    legendFont.setPointSizeF(8.5);
    chart->legend()->setFont(legendFont);
    return chart;
}

QString titleWithNote(const QString &title, const QString &note)
{
    return QStringLiteral("<div align=\"center\">%1<br><span style=\"font-weight:normal\">%2</span></div>")
        .arg(title.toHtmlEscaped(), note.toHtmlEscaped());
}

void setAxisTitle(QAbstractAxis *axis, const QString &title)
{
    QFont font = axis->titleFont();
    font.setBold(false);
    axis->setTitleFont(font);
    axis->setTitleText(title);
}

void fitValueAxis(QValueAxis *axis, double low, double high)
{
    low = std::min(low, 0.0);
    high = std::max(high, 0.0);
    if (!(high > low)) // nothing but zeros (or no number at all)
        high = 1.0;
    // A value label sits beyond each bar's end: keep a margin for it on the
    // sides the bars reach.
    const double margin = 0.12 * (high - low);
    if (low < 0.0)
        low -= margin;
    if (high > 0.0)
        high += margin;
    axis->setRange(low, high);
    axis->applyNiceNumbers();
    useShortLabels(axis);
}

void setRoundTicks(QValueAxis *axis, double low, double high)
{
    if (!(high > low))
        high = low + 1.0;
    const double rough = (high - low) / 5.0;
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    double step = 10.0 * power;
    for (double factor : {1.0, 2.0, 5.0}) {
        if (factor * power >= rough) {
            step = factor * power;
            break;
        }
    }
    axis->setRange(low, high);
    axis->setTickType(QValueAxis::TicksDynamic);
    axis->setTickAnchor(0.0);
    axis->setTickInterval(step);
    useShortLabels(axis);
}

void showToolTip(QChart *chart, bool shown, const QString &text)
{
    // The chart lies under its bars: the scene shows the tool-tip of the
    // topmost item under the mouse that has one, the usual way and after
    // the usual delay.
    chart->setToolTip(shown ? text : QString());
}

void useShortLabels(QValueAxis *axis)
{
    // "2", "0.5", never "2.0" or "0.50"; in the user's locale (the chart's
    // numbers are localised, which needs the precision written out).
    axis->setLabelFormat(QStringLiteral("%.6g"));
}

QLineSeries *zeroLine(QChart *chart, int categories, Qt::Orientation bars)
{
    auto *line = new QLineSeries;
    line->setName(QStringLiteral("zero"));
    const double from = -0.5;
    const double to = categories - 0.5;
    if (bars == Qt::Vertical) {
        line->append(from, 0.0);
        line->append(to, 0.0);
    } else {
        line->append(0.0, from);
        line->append(0.0, to);
    }
    line->setPen(QPen(referenceLineColour(), 1.5));
    chart->addSeries(line);
    for (QLegendMarker *marker : chart->legend()->markers(line))
        marker->setVisible(false);
    return line;
}

QString wrappedLabel(const QString &label, const QFontMetricsF &metrics, qreal width)
{
    // Pieces between the places a line may break: after a space (which
    // goes) and after a hyphen (which stays, "1000-" "kernel").
    QStringList pieces;
    QString piece;
    for (const QChar c : label) {
        if (c == QLatin1Char(' ')) {
            if (!piece.isEmpty())
                pieces.append(piece + c);
            piece.clear();
        } else {
            piece += c;
            if (c == QLatin1Char('-')) {
                pieces.append(piece);
                piece.clear();
            }
        }
    }
    if (!piece.isEmpty())
        pieces.append(piece);

    QStringList lines;
    QString line;
    for (const QString &next : pieces) {
        if (!line.isEmpty() && metrics.horizontalAdvance((line + next).trimmed()) > width) {
            lines.append(line.trimmed());
            line.clear();
        }
        line += next;
    }
    if (!line.trimmed().isEmpty())
        lines.append(line.trimmed());
    for (QString &text : lines)
        text = text.toHtmlEscaped();
    return lines.join(QStringLiteral("<br>"));
}

void setCategories(QChart *chart, QBarCategoryAxis *axis, const QStringList &names, Qt::Orientation bars)
{
    // Wrapping keeps the labels apart: two different names never wrap into
    // the same label, which the axis would take as one category.
    const auto wrap = [chart, axis, names, bars] {
        const QFontMetricsF metrics(axis->labelsFont());
        // The axis gives each label about the plot's width over one more
        // than the number of categories, less its padding and the margins
        // of the rich text; wrapping a little early costs nothing.
        const qreal width = bars == Qt::Vertical && !names.isEmpty()
            ? 0.8 * chart->plotArea().width() / (names.size() + 1) - 12.0
            : metrics.averageCharWidth() * 14;
        const QStringList shown = axis->categories();
        for (int k = 0; k < names.size(); ++k) {
            const QString label = wrappedLabel(names[k], metrics, std::max<qreal>(width, 1.0));
            if (k < shown.size() && shown[k] != label)
                axis->replace(shown[k], label);
        }
    };
    for (const QString &name : names)
        axis->append(name.toHtmlEscaped());
    QObject::connect(chart, &QChart::plotAreaChanged, axis, wrap);
    wrap();
}

} // namespace zev::ChartStyle
