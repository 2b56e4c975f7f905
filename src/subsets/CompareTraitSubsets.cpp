/*
 * Runs Index > Compare Trait Subsets against the Index window. compare() applies the window
 * checks, then the general opening checks, and reads the IndexProblem. It computes every subset's
 * comparison, appends the report section and any data-check warnings when the first document takes
 * text, then announces completion. compareTraitSubsets wraps it so that a ZevError becomes a
 * construction error message and a RunTimeError outcome.
 */
#include "CompareTraitSubsets.h"

#include "SubsetReport.h"
#include "checks/DataChecks.h"
#include "common/IndexBoxNames.h"
#include "common/IndexWindowModel.h"
#include "common/ResultDocument.h"
#include "construction/IndexBoxes.h"
#include "construction/IndexChecks.h"
#include "construction/IndexMessages.h"
#include "construction/IndexProblemReader.h"
#include "construction/OpeningChecks.h"
#include "construction/RequestCounts.h"
#include "matrix/ZevError.h"

namespace zev {

namespace {

SubsetComparisonOutcome compare(IndexWindowModel &window, int listed)
{
    // A failed check ends the run with no comparison, carrying the stopping message's id.
    if (const CheckStop stop = CheckIndexInputs(window))
        return {ConstructionEnd::StoppedByCheck, std::nullopt, stop.id};
    IndexBoxes boxes(window);
    const RequestCounts counts = RequestCounts::read(boxes);
    // The counts read from the boxes feed the opening checks under the General construction's
    // rules, and then the problem reader.
    if (const CheckStop stop = openingChecksFail(boxes, counts, OpeningRules::general()))
        return {ConstructionEnd::StoppedByCheck, std::nullopt, stop.id};
    const IndexProblem problem = readIndexProblem(boxes, counts);
    // The comparison is computed even when no text is wanted, because the outcome returns it.
    TraitSubsetComparison comparison = TraitSubsetComparison::compute(problem);
    if (window.firstResultDocument().wantsText()) {
        const SectionStyle style = SectionStyle::of(window);
        QString section =
            SubsetReport(style, comparison).compose(problem.objectiveTraits, window.text(box::txtIntensity), listed);
        // As the index reports do, the section ends with a warning for each
        // data check the request fails.
        const QStringList warnings = DataChecks::warningLines(DataChecks::request(problem, window.locale()));
        // Warnings are joined by CR LF, and a final CR LF closes the section.
        if (!warnings.isEmpty())
            section += kCrLf + warnings.join(kCrLf) + kCrLf;
        window.firstResultDocument().appendText(section);
    }
    // The completion message and the caret move happen whether or not a section was appended.
    window.showMessage(subsetComparisonCompleted());
    window.firstResultDocument().moveCaretToEnd();
    return {ConstructionEnd::Completed, std::move(comparison), QString()};
}

} // namespace

SubsetComparisonOutcome compareTraitSubsets(IndexWindowModel &window, int listed)
{
    try {
        return compare(window, listed);
    } catch (const ZevError &error) {
        const Message message = IndexMessages::constructionError(error.description());
        window.showMessage(message);
        return {ConstructionEnd::RunTimeError, std::nullopt, message.id};
    }
}

Message subsetComparisonCompleted()
{
    // The fields are the title, the text with an empty line between its two sentences, the icon,
    // the buttons, and the id that callers match on.
    return {QStringLiteral("Selection Index"),
            QStringLiteral("Comparison of trait subsets completed") + kCrLf + kCrLf
                + QStringLiteral("Check Result window to view the result"),
            MessageIcon::Information, MessageButtons::Ok, QStringLiteral("subsets-completed")};
}

} // namespace zev
