#pragma once

#include "MatrixGrid.h"
#include "MatrixGridItemModel.h"

#include <QTableView>

namespace zev {

/// The widget of one Data-window grid, bound to a MatrixGrid: a fixed heading
/// row and column from the grid's format text ("*" in the corner), the
/// current cell in bold on yellow while the view has the focus (pale yellow
/// otherwise), each cell's whole text as its tool-tip, and a selected block that the mouse (drag,
/// Shift+click) and Shift+arrow keys extend. Typing goes to the grid's editing
/// rules (MatrixGrid::keyPress and keyDown), not to an item editor; arrow,
/// Home, End and page keys move the current cell. Tab leaves the grid.
///
/// Each column is at least as wide as its heading and as the widest text in
/// it (an estimate at full precision shows whole), and the columns share the
/// room the view has beyond that, so they widen with the window; where they
/// need more than the view has, it scrolls.
class MatrixGridView : public QTableView {
    Q_OBJECT

public:
    /// The grid must outlive the view.
    explicit MatrixGridView(MatrixGrid &grid, QWidget *parent = nullptr);

    MatrixGrid &grid() const { return m_grid; }

    /// Sets the width of the heading column in pixels (never narrower than
    /// its headings need).
    void setHeadingColumnWidth(int pixels);

    /// Trait names for the headings' tool-tips (see MatrixGridItemModel).
    void setTraitNames(const QStringList &names) { m_items->setTraitNames(names); }

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool moveByKey(QKeyEvent *event);
    QModelIndex cellIndexAt(const QPoint &position, bool clampToViewport) const;
    void showCurrentCell();
    void showSelection();
    void applyColumnWidths();
    int neededColumnWidth(int column) const;
    void paintCorner(QWidget *corner);

    MatrixGrid &m_grid;
    MatrixGridItemModel *m_items; // child of the view
    bool m_dragging = false;
};

} // namespace zev
