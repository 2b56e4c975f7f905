#pragma once

#include "algebra/TraitMatrixData.h"
#include "matrix/Matrix.h"

#include <QList>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <optional>

namespace zev {

class IndexWindowModel;

/// A data set as the breeder typed it (or a file held it): texts, not yet
/// numbers. Rows of P and G hold the cells of traits 1..n; a missing row or
/// cell is an empty text.
struct DataSetTexts {
    QString total;          ///< the total number of traits, as typed
    QList<QStringList> P;   ///< P(1..n, 1..n) by rows
    QList<QStringList> G;   ///< G(1..n, 1..n) by rows
    QStringList weights;    ///< economic weights of traits 1, 2, …
    QString intensity;      ///< the selection intensity
    QStringList traitNames; ///< names of traits 1..n, or none for a data set typed by hand

    QString cell(const QList<QStringList> &grid, int row, int column) const;

    /// The texts of estimated or computed matrices: the total, and every
    /// cell in the general number text of the locale (15 significant digits),
    /// as the Data window's grids show them. No weights or intensity.
    static DataSetTexts ofMatrices(const Matrix &P, const Matrix &G, const QStringList &traitNames,
                                   const QLocale &locale);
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

/// The data set in numbers, read in the locale as a construction would read
/// it, for the data checks before loading: the total (a whole number, ties
/// to even) from 1 to kMaxTraits, and cells (1..n, 1..n) of P and G. The
/// weights and intensity are left at 0, the trait names given or "Trait k".
/// Nothing when the total or a cell does not read as a number: such a data
/// set is loaded as it is, and the construction says what does not read.
std::optional<TraitMatrixData> readDataSetNumbers(const DataSetTexts &data, const QLocale &locale);

} // namespace zev
