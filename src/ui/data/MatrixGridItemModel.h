#pragma once

#include "MatrixGrid.h"

#include <QAbstractTableModel>

namespace zev {

/// Presents a MatrixGrid to a QTableView: the 10 × 10 data area as items, the
/// headings of the format text as header data, and the highlight of the
/// current cell (yellow background, bold text; every other cell white and
/// normal weight). It only reads the grid; changes come from its signals.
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

private:
    void refreshCell(int row, int column);

    MatrixGrid &m_grid;
    MatrixGrid::Headings m_headings;
    QStringList m_traitNames;
};

} // namespace zev
