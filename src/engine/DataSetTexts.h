#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace zev {

class IndexWindowModel;

/// A data set as the breeder typed it (or a file held it): texts, not yet
/// numbers. Rows of P and G hold the cells of traits 1..n; a missing row or
/// cell is an empty text.
struct DataSetTexts {
    QString total;            ///< the total number of traits, as typed
    QList<QStringList> P;     ///< P(1..n, 1..n) by rows
    QList<QStringList> G;     ///< G(1..n, 1..n) by rows
    QStringList weights;      ///< economic weights of traits 1, 2, …
    QString intensity;        ///< the selection intensity
    QStringList traitNames;   ///< names of traits 1..n, or none for a data set typed by hand

    QString cell(const QList<QStringList> &grid, int row, int column) const;
};

/// How loading a data set into the Index window ended.
enum class DataSetLoad {
    Loaded,
    TotalNotANumber, ///< the total does not read as a number: nothing copied
    TotalOutOfRange, ///< more traits than the grids hold, or beyond 16 bits: nothing copied
};

/// Copies a data set into the Index window's Data tab, as texts: the total,
/// cells (1..n, 1..n) of both grids, the first n weights (those given; the
/// boxes of weights not given keep their text), the intensity and the trait
/// names. A total that is not a number, or above the grids' ten traits, is
/// refused before anything is copied, so the window keeps its data set. A
/// total of 0 or below copies the total and intensity and no cell.
DataSetLoad loadDataSet(IndexWindowModel &window, const DataSetTexts &data);

} // namespace zev
