// Clip text as it arrives from the clipboard or a spreadsheet: split into
// rows of cells, and joined again.

#include "FuzzText.h"
#include "datafile/ClipText.h"

using namespace zev;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString text = fuzz::textOf(data, size);
    const QList<QStringList> rows = ClipText::split(text);
    fuzz::require(!rows.isEmpty(), "at least one row");
    for (const QStringList &row : rows) {
        fuzz::require(!row.isEmpty(), "at least one cell in a row");
        for (const QString &cell : row)
            fuzz::require(!cell.contains(QLatin1Char('\t')) && !cell.contains(QLatin1Char('\r'))
                              && !cell.contains(QLatin1Char('\n')),
                          "no separator inside a cell");
    }
    // Joining and splitting again gives the same cells: nothing is lost or moved.
    fuzz::require(ClipText::split(ClipText::join(rows)) == rows, "split(join(rows)) == rows");
    return 0;
}
