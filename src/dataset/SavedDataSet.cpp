#include "SavedDataSet.h"

#include "common/IndexBoxNames.h"
#include "common/IndexWindowModel.h"

namespace zev {

// Copies the Data window's texts as they are shown, every one of the kMaxTraits × kMaxTraits cells
// of P and G, and every weight, however many traits are in use. Rows and columns run from 1. The
// request is taken from the same window.
SavedDataSet SavedDataSet::of(const IndexWindowModel &window)
{
    SavedDataSet set;
    DataSetTexts &data = set.data;
    data.total = window.text(box::txtTotal);
    for (int row = 1; row <= kMaxTraits; ++row) {
        QStringList p;
        QStringList g;
        for (int column = 1; column <= kMaxTraits; ++column) {
            p.append(window.cell(MatrixGridId::P, row, column));
            g.append(window.cell(MatrixGridId::G, row, column));
        }
        data.P.append(p);
        data.G.append(g);
    }
    for (int k = 1; k <= kMaxTraits; ++k)
        data.weights.append(window.text(box::txtEcon, k));
    data.intensity = window.text(box::txtIntensity);
    data.traitNames = window.traitNames();
    set.request = IndexRequest::of(window);
    return set;
}

} // namespace zev
