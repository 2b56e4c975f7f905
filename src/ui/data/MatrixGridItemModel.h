#pragma once

#include "MatrixGrid.h"

#include <QAbstractTableModel>
#include <QColor>

namespace zev {

/// Presents a MatrixGrid to a QTableView: the 10 × 10 data area as items, the
/// headings of the format text as header data, each cell's whole text as its
/// tool-tip (a long number is cut short in its column), and the highlight of
/// the current cell: bold on yellow while the view has the keyboard focus,
/// bold on pale yellow otherwise, so of the Data window's two grids only the
/// one that receives typing shows yellow. Every other cell is white and of
/// normal weight. It only reads the grid; changes come from its signals.
class MatrixGridItemModel : public QAbstractTableModel {
    Q_OBJECT

public:
    /// The grid must outlive the item model.
    explicit MatrixGridItemModel(MatrixGrid &grid, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    /// The headings as the format text writes them (column 0 first).
    const MatrixGrid::Headings &headings() const { return m_headings; }

    /// The names of traits 1..n, shown as the tool-tips of the row and
    /// column headings ("Trait k" where none is given).
    void setTraitNames(const QStringList &names);

    /// The current cell's yellow while the view has the focus.
    static QColor focusedHighlight();
    /// The current cell's pale yellow while another control has the focus.
    static QColor unfocusedHighlight();
    /// Tells the model whether its view has the keyboard focus.
    void setViewHasFocus(bool hasFocus);

private:
    void refreshCell(int row, int column);

    MatrixGrid &m_grid;
    MatrixGrid::Headings m_headings;
    QStringList m_traitNames;
    bool m_viewHasFocus = false;
};

} // namespace zev
