/*
 * Reads the Index window's saved text into a SourcesRequest: the data set's numbers first, then
 * each economic weight and the intensity, then the four request lists. The first text that is not
 * a number stops the reading, with one sentence in *why.
 */
#include "SavedDataSetRequest.h"

#include "common/NumberText.h"
#include "common/Traits.h"

namespace zev {

namespace {

// The filled items of a list of boxes, as numbers; false at the first text
// that is not one.
template <typename T>
bool readList(const QStringList &texts, const NumberText &numbers, std::vector<T> &values)
{
    // Blank boxes are skipped, so a gap does not end a list; values pushed before a failing box
    // stay in `values`.
    for (const QString &text : texts) {
        if (text.trimmed().isEmpty())
            continue;
        if (!numbers.isNumeric(text.trimmed()))
            return false;
        // For an integral T the cast truncates toward zero, so a trait typed as 2.7 reads as 2.
        values.push_back(static_cast<T>(numbers.toReal(text.trimmed())));
    }
    return true;
}

} // namespace

std::optional<SourcesRequest> sourcesRequestOf(const SavedDataSet &set, const QLocale &locale, QString *why)
{
    const std::optional<TraitMatrixData> data = readDataSetNumbers(set.data, locale);
    if (!data) {
        *why = QStringLiteral("The Index window holds no data set whose total, P and G are numbers: load one with "
                              "the Data window first.");
        return std::nullopt;
    }
    const NumberText numbers(locale);
    SourcesRequest request(data->traitCount);
    request.data = *data;
    request.data.traitNames = set.data.traitNames;
    for (int k = 1; k <= data->traitCount; ++k) {
        // value() yields an empty text, not a read past the end, when fewer weights than traits
        // were saved.
        const QString weight = set.data.weights.value(k - 1).trimmed();
        if (!numbers.isNumeric(weight)) {
            *why = QStringLiteral("The economic weight of trait %1 is not a number.").arg(k);
            return std::nullopt;
        }
        request.data.economicWeights(k, 1) = numbers.toReal(weight);
    }
    if (!numbers.isNumeric(set.data.intensity.trimmed())) {
        *why = QStringLiteral("The selection intensity is not a number.");
        return std::nullopt;
    }
    request.data.selectionIntensity = numbers.toReal(set.data.intensity.trimmed());
    // The && chain stops at the first list that fails, leaving the later lists unread.
    const bool lists = readList(set.request.objective, numbers, request.objectiveTraits)
        && readList(set.request.restricted, numbers, request.restrictedTraits)
        && readList(set.request.degrees, numbers, request.restrictionDegrees)
        && readList(set.request.desiredGains, numbers, request.desiredGains);
    if (!lists) {
        *why = QStringLiteral("A box of the objective, the restrictions or the desired gains in the Index window "
                              "does not hold a number.");
        return std::nullopt;
    }
    if (request.objectiveTraits.empty()) {
        *why = QStringLiteral("The Index window names no trait in the Selection Objective: type the objective's "
                              "traits there first.");
        return std::nullopt;
    }
    // Pads with 0 or cuts to one degree per restricted trait, so a missing degree reads as 0 and a
    // surplus one is dropped.
    request.restrictionDegrees.resize(request.restrictedTraits.size(), 0.0);
    return request;
}

} // namespace zev
