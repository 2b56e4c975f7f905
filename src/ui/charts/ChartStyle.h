#pragma once

#include "common/IndexKind.h"

#include <QColor>
#include <QFont>
#include <QString>

class QAbstractAxis;
class QBarCategoryAxis;
class QFontMetricsF;
class QChart;
class QLineSeries;
class QValueAxis;

namespace zev {

/// The look shared by every chart: a white background (it prints and
/// pastes into documents as it shows), titles in bold, no animation (a
/// picture copied or exported mid-animation would be half drawn), and the
/// colours. The colours are the Okabe–Ito set, which readers with the common
/// colour-vision deficiencies tell apart.
namespace ChartStyle {

/// The colour of an index kind, the same in every chart.
QColor indexKindColour(IndexKind kind);

/// Bars that tell something (a significant test) and bars to read with care.
QColor strongColour();
QColor weakColour();
/// The zero line and the reference lines.
QColor referenceLineColour();

/// A chart styled as all of ZEV's are, with its title.
QChart *newChart(const QString &title);

/// A chart title with a second, plain line under it (the intensity, the
/// trial), both centred.
QString titleWithNote(const QString &title, const QString &note);

/// Gives an axis its title in the charts' font.
void setAxisTitle(QAbstractAxis *axis, const QString &title);

/// Sets a value axis to hold [low, high] and zero, with room beyond the
/// bars' ends for their value labels, on round numbers.
void fitValueAxis(QValueAxis *axis, double low, double high);

/// A value axis from `low` to `high`, ticks and labels on round numbers
/// (multiples of 1, 2 or 5 times a power of ten), about five of them; the
/// range ends where the data need, not on a tick. Two such axes of one
/// chart keep their own round numbers.
void setRoundTicks(QValueAxis *axis, double low, double high);

/// What the tool-tip over a chart says while the mouse is over one of its
/// bars (shown), and none once it has left (not shown).
void showToolTip(QChart *chart, bool shown, const QString &text);

/// Writes an axis's numbers without trailing zeros.
void useShortLabels(QValueAxis *axis);

/// A horizontal (or, for bars lying down, vertical) line through zero of a
/// bar chart with `categories` categories, left out of the legend. The
/// caller attaches it to the chart's axes.
QLineSeries *zeroLine(QChart *chart, int categories, Qt::Orientation bars);

/// A label broken into lines at spaces, each no wider than `width` (a
/// single longer word stays whole), as rich text for an axis.
QString wrappedLabel(const QString &label, const QFontMetricsF &metrics, qreal width);

/// Gives a bar chart's category axis its names, wrapped to the width of a
/// category (for bars standing up) and wrapped again whenever the chart is
/// resized, so long trait names are not cut off while there is room.
/// Whatever still does not fit the axis cuts off with an ellipsis; the
/// bars' tool-tips give the whole names.
void setCategories(QChart *chart, QBarCategoryAxis *axis, const QStringList &names, Qt::Orientation bars);

} // namespace ChartStyle

} // namespace zev
