#pragma once

#include <QFont>
#include <QGraphicsWidget>
#include <QString>

namespace zev {

/// One tab of the chart window as a picture: its charts laid out side by
/// side in one graphics widget, so that the window shows it, and Export,
/// Print and Copy draw it, through the same scene. Each page is made from
/// its chart's data alone.
class ChartPage : public QGraphicsWidget {
    Q_OBJECT

public:
    using QGraphicsWidget::QGraphicsWidget;

    /// What the page shows, in sentences, for screen readers: the chart's
    /// title and every value it draws.
    virtual QString summary() const = 0;

    /// Where the page's numbers came from, "Data: maize-trial.csv, 18:42" or
    /// "Earlier data: ..." (ChartResults::originNote), written as the first
    /// line of the page above the charts' titles, in the window and in
    /// every copy, export and print. Empty: no such line.
    void setOrigin(const QString &origin);
    const QString &origin() const { return m_origin; }

    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

protected:
    /// Lays the page out as one chart filling it.
    void setSingleChart(QGraphicsWidget *chart);

private:
    QFont originFont() const;

    QString m_origin;
    qreal m_originHeight = 0;
};

} // namespace zev
