#pragma once

#include "ChartPage.h"

#include <QGraphicsView>
#include <memory>

namespace zev {

/// Shows one chart page, filling the view: the page is laid out again at
/// every size the window takes, so titles, labels and values stay readable
/// (values that no longer fit beside their bars are left to the tool-tips).
/// Screen readers find it by its name ("Responses chart") and read the
/// page's summary as its description.
class ChartPageView : public QGraphicsView {
    Q_OBJECT

public:
    explicit ChartPageView(QWidget *parent = nullptr);

    /// Shows a new page in place of the one shown before.
    void setPage(std::unique_ptr<ChartPage> page);
    ChartPage *page() const { return m_page; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void fitPage();

    ChartPage *m_page = nullptr; ///< owned by the scene
};

} // namespace zev
