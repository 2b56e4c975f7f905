#include "CompareTraitSubsets.h"

#include "SubsetReport.h"
#include "checks/DataChecks.h"
#include "common/IndexBoxNames.h"
#include "common/IndexWindowModel.h"
#include "common/ResultDocument.h"
#include "engine/IndexBoxes.h"
#include "engine/IndexChecks.h"
#include "engine/IndexMessages.h"
#include "engine/IndexProblemReader.h"
#include "engine/OpeningChecks.h"
#include "engine/RequestCounts.h"
#include "matrix/ZevError.h"

namespace zev {

namespace {

SubsetComparisonOutcome compare(IndexWindowModel &window, int listed)
{
    if (CheckIndexInputs(window))
        return {};
    IndexBoxes boxes(window);
    const RequestCounts counts = RequestCounts::read(boxes);
    if (openingChecksFail(boxes, counts, OpeningRules::general()))
        return {};
    const IndexProblem problem = readIndexProblem(boxes, counts);
    TraitSubsetComparison comparison = TraitSubsetComparison::compute(problem);
    if (window.firstResultDocument().wantsText()) {
        const SectionStyle style = SectionStyle::of(window);
        QString section =
            SubsetReport(style, comparison).compose(problem.objectiveTraits, window.text(box::txtIntensity), listed);
        // As the index reports do, the section ends with a warning for each
        // data check the request fails.
        const QStringList warnings = DataChecks::warningLines(DataChecks::request(problem, window.locale()));
        if (!warnings.isEmpty())
            section += kCrLf + warnings.join(kCrLf) + kCrLf;
        window.firstResultDocument().appendText(section);
    }
    window.showMessage(subsetComparisonCompleted());
    window.firstResultDocument().moveCaretToEnd();
    return {ConstructionEnd::Completed, std::move(comparison)};
}

} // namespace

SubsetComparisonOutcome compareTraitSubsets(IndexWindowModel &window, int listed)
{
    try {
        return compare(window, listed);
    } catch (const ZevError &error) {
        window.showMessage(IndexMessages::constructionError(error.description()));
        return {ConstructionEnd::RunTimeError, std::nullopt};
    }
}

Message subsetComparisonCompleted()
{
    return {QStringLiteral("Selection Index"),
            QStringLiteral("Comparison of trait subsets completed") + kCrLf + kCrLf
                + QStringLiteral("Check Result window to view the result"),
            MessageIcon::Information, MessageButtons::Ok};
}

} // namespace zev
