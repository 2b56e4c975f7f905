#pragma once

// The 10 × 10 data area of a grid as a map, to compare a whole grid before
// and after a command in one assertion.

#include "ui/data/MatrixGrid.h"

#include <QString>
#include <map>
#include <utility>

namespace zev::test {

using Cell = std::pair<int, int>;
using Cells = std::map<Cell, QString>;

inline Cells allCells(const MatrixGrid &grid)
{
    Cells cells;
    for (int r = 1; r <= 10; ++r)
        for (int c = 1; c <= 10; ++c)
            cells[{r, c}] = grid.cell(r, c);
    return cells;
}

} // namespace zev::test
