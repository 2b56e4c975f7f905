#pragma once

#include "ChartNumberFormat.h"

#include <QGraphicsWidget>
#include <QStringList>
#include <vector>

namespace zev {

/// A matrix of correlations as coloured cells with their values written in
/// them: blue for negative, white for none, red for positive, the deeper
/// the stronger; grey with "n/a" where a correlation is not defined. An
/// estimate beyond ±1 (a genotypic correlation can stray there in a small
/// trial) takes the full colour and keeps its value. The traits' names
/// stand to the left of the rows and above the columns; a key beside the
/// matrix reads the colours. Hovering over a cell names its two traits in a
/// tool-tip.
///
/// Qt Charts has no matrix chart; this item draws one in the same scene as
/// the charts beside it, so the page exports and prints as one picture.
class CorrelationMatrixItem : public QGraphicsWidget {
    Q_OBJECT

public:
    /// values[a][b] for traits a, b in the order of `traits`; `what` names
    /// the correlations in the title and tool-tips ("Genotypic correlation").
    CorrelationMatrixItem(const QString &title, const QString &what, QStringList traits,
                          std::vector<std::vector<double>> values, QGraphicsItem *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

    /// The colour of a correlation's cell.
    static QColor cellColour(double r);
    /// The cell under a point of the item, or (-1, -1).
    std::pair<int, int> cellAt(const QPointF &point) const;
    /// The text of the tool-tip over a cell.
    QString cellToolTip(int row, int column) const;

protected:
    void hoverMoveEvent(QGraphicsSceneHoverEvent *event) override;
    QSizeF sizeHint(Qt::SizeHint which, const QSizeF &constraint = QSizeF()) const override;

private:
    struct Layout {
        QRectF title;
        QRectF grid;    ///< the cells
        qreal cell = 0; ///< side of one cell
        QRectF key;     ///< the colour key
        qreal rowLabels = 0;
    };
    Layout layout() const;
    QFont labelFont() const;
    QFont titleFont() const;
    void paintLabels(QPainter &painter, const Layout &at) const;
    void paintKey(QPainter &painter, const Layout &at) const;

    QString m_title;
    QString m_what;
    QStringList m_traits;
    std::vector<std::vector<double>> m_values;
    ChartNumberFormat m_numbers;
};

} // namespace zev
