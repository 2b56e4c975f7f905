#pragma once

#include "common/IndexWindowBoxes.h"

#include <QString>

namespace zev {

/// Where the values of a construction go as it computes them. The Index
/// window shows each value in its box the moment it is computed, and at a few
/// steps its arithmetic goes on with a value as the box shows it (15
/// significant digits) rather than with the double: that is part of what the
/// window's results are, and is kept there. The exact engine, used by
/// zev-index's further sections, trait subsets, scoring and charts, shows
/// nothing and keeps every double (FrameOutput::exact()).
///
/// Box names are those of the kind's ResultFrame; an index of kNoIndex is a
/// box outside any row.
class FrameOutput {
public:
    virtual ~FrameOutput() = default;

    /// A value has been computed; the window shows it in box (name, index).
    virtual void show(const QString &name, int index, double value) = 0;
    /// Shows the value and returns it as the box gives it back.
    virtual double showAndReadBack(const QString &name, int index, double value) = 0;
    /// The value as a box shows it, without showing it anywhere.
    virtual double asShown(double value) const = 0;

    void show(const QString &name, double value) { show(name, kNoIndex, value); }
    double showAndReadBack(const QString &name, double value) { return showAndReadBack(name, kNoIndex, value); }

    /// Shows nothing and keeps full precision: asShown(x) = x.
    static FrameOutput &exact();
};

} // namespace zev
