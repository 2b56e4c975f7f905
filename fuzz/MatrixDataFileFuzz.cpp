// The matrix data file as the Data window opens it: the first data item of
// the text, then its clip text split into grid rows.

#include "FuzzText.h"
#include "datafile/ClipText.h"
#include "datafile/MatrixDataFile.h"

using namespace zev;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString text = fuzz::textOf(data, size);
    const std::optional<QString> item = MatrixDataFile::firstItem(text);
    if (!item)
        return 0;
    fuzz::require(item->size() <= text.size(), "the item is part of the text");
    const QList<QStringList> rows = ClipText::split(*item);
    fuzz::require(!rows.isEmpty(), "clip text has at least one row");
    return 0;
}
