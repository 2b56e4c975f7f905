#pragma once

#include "CovarianceMatrices.h"
#include "dataset/DataSetTexts.h"

#include <QLocale>
#include <QString>
#include <optional>

namespace zev {

/// A data set's texts read as numbers, for what looks at the data set as a
/// whole (Show Parameters, the parameters dialog's starting values).
class DataSetNumbers {
public:
    /// The total read as Load Data reads it (a whole number, ties to even),
    /// when that is a number of traits from 1 to kMaxTraits.
    static std::optional<int> traitCount(const QString &total, const QLocale &locale);

    /// P and G of traits 1..n, n the total. Nothing, with *why one sentence
    /// naming the box or the cell, when the total is not a number of traits
    /// from 1 to kMaxTraits or a cell of rows and columns 1..n does not read
    /// as a number in the locale.
    static std::optional<CovarianceMatrices> read(const DataSetTexts &data, const QLocale &locale, QString *why);
};

} // namespace zev
