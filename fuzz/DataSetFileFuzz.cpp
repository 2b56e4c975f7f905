// The data set file (.zevset) as File > Open Data Set... and zev-index
// --data read it.
//
// What a breeder relies on: a file that is refused says why; a data set that
// reads, saved and read again, is the same data set (and the file the same
// byte for byte when saved once more); and a data set moved between a
// computer that writes decimal points and one that writes decimal commas
// keeps the value of every number.

#include "FuzzText.h"
#include "common/NumberText.h"
#include "common/Traits.h"
#include "dataset/DataSetFile.h"
#include "dataset/DataSetNumbers.h"

#include <functional>

using namespace zev;

namespace {

QStringList withoutTrailingEmpty(QStringList texts)
{
    while (!texts.isEmpty() && texts.last().isEmpty())
        texts.removeLast();
    return texts;
}

QList<QStringList> withoutTrailingEmpty(QList<QStringList> rows)
{
    for (QStringList &row : rows)
        row = withoutTrailingEmpty(row);
    while (!rows.isEmpty() && rows.last().isEmpty())
        rows.removeLast();
    return rows;
}

// The data set as a file keeps it: lists and grids up to their last text.
SavedDataSet kept(SavedDataSet set)
{
    set.data.traitNames = withoutTrailingEmpty(set.data.traitNames);
    set.data.weights = withoutTrailingEmpty(set.data.weights);
    set.data.P = withoutTrailingEmpty(set.data.P);
    set.data.G = withoutTrailingEmpty(set.data.G);
    for (const IndexRequest::Row &row : IndexRequest::rows())
        set.request.*row.texts = withoutTrailingEmpty(set.request.*row.texts);
    return set;
}

bool sameData(const DataSetTexts &a, const DataSetTexts &b)
{
    return a.total == b.total && a.P == b.P && a.G == b.G && a.weights == b.weights && a.intensity == b.intensity
        && a.traitNames == b.traitNames;
}

// Every text of a data set that may be a number, in the same order for
// data sets of the same shape.
QStringList numberTexts(const SavedDataSet &set)
{
    QStringList texts{set.data.total, set.data.intensity};
    for (const QList<QStringList> *grid : {&set.data.P, &set.data.G})
        for (const QStringList &row : *grid)
            texts += row;
    texts += set.data.weights;
    for (const IndexRequest::Row &row : IndexRequest::rows())
        texts += set.request.*row.texts;
    return texts;
}

bool sameShape(const SavedDataSet &a, const SavedDataSet &b)
{
    const auto rowSizes = [](const QList<QStringList> &grid) {
        QList<qsizetype> sizes;
        for (const QStringList &row : grid)
            sizes.append(row.size());
        return sizes;
    };
    bool same = rowSizes(a.data.P) == rowSizes(b.data.P) && rowSizes(a.data.G) == rowSizes(b.data.G)
        && a.data.weights.size() == b.data.weights.size();
    for (const IndexRequest::Row &row : IndexRequest::rows())
        same = same && (a.request.*row.texts).size() == (b.request.*row.texts).size();
    return same;
}

void checkSavedAgain(const SavedDataSet &set, const QLocale &locale)
{
    const QByteArray saved = DataSetFile::toJson(set, locale);
    QString error;
    const std::optional<SavedDataSet> again = DataSetFile::fromJson(saved, locale, &error);
    fuzz::require(again.has_value(), "a data set ZEV saved opens again");
    const SavedDataSet expected = kept(set);
    fuzz::require(sameData(again->data, expected.data), "saved and opened again: the same data");
    fuzz::require(again->request == expected.request, "saved and opened again: the same request");
    fuzz::require(DataSetFile::toJson(*again, locale) == saved, "saved again: the same file byte for byte");
}

// Saved where numbers have decimal commas and opened where they have points,
// every number keeps its value.
void checkAcrossLocales(const SavedDataSet &point, const SavedDataSet &comma)
{
    static const QLocale c = QLocale::c();
    static const QLocale german(QLocale::German, QLocale::Germany);
    QString error;
    const std::optional<SavedDataSet> back = DataSetFile::fromJson(DataSetFile::toJson(comma, german), c, &error);
    fuzz::require(back.has_value(), "a data set saved with decimal commas opens where points are written");
    const SavedDataSet before = kept(point);
    const SavedDataSet after = kept(*back);
    if (!sameShape(before, after))
        return; // a text that is a number in one locale only may end a list elsewhere
    const NumberText numbers(c);
    const QStringList was = numberTexts(before);
    const QStringList is = numberTexts(after);
    for (qsizetype k = 0; k < was.size(); ++k) {
        if (!numbers.isNumeric(was[k]))
            continue;
        fuzz::require(numbers.isNumeric(is[k]) && numbers.toReal(is[k]) == numbers.toReal(was[k]),
                      "a number keeps its value across locales");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static const QLocale c = QLocale::c();
    static const QLocale german(QLocale::German, QLocale::Germany);
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    QString error;
    const std::optional<SavedDataSet> point = DataSetFile::fromJson(bytes, c, &error);
    if (!point) {
        fuzz::require(!error.isEmpty(), "a refused file says why");
        return 0;
    }
    const int total = DataSetNumbers::traitCount(point->data.total, c).value_or(0);
    fuzz::require(total >= 1 && total <= kMaxTraits, "a total from 1 to 10 traits");
    checkSavedAgain(*point, c);

    QString commaError;
    const std::optional<SavedDataSet> comma = DataSetFile::fromJson(bytes, german, &commaError);
    if (!comma)
        return 0;
    checkSavedAgain(*comma, german);
    checkAcrossLocales(*point, *comma);
    return 0;
}
