#pragma once

#include <QString>
#include <QStringList>

namespace zev {

/// The most traits a data set can hold: the grids have ten rows and
/// columns, and every list of traits has at most ten boxes.
constexpr int kMaxTraits = 10;

/// The name of trait k (1-based) of a data set typed by hand: "Trait k".
QString defaultTraitName(int k);

/// Names for traits 1..n: the given names where there is one that is not
/// blank, "Trait k" elsewhere.
QStringList traitNamesOrDefault(const QStringList &names, int n);

/// The name of trait k: the given name when there is one that is not blank,
/// "Trait k" otherwise.
QString traitNameOrDefault(const QStringList &names, int k);

} // namespace zev
