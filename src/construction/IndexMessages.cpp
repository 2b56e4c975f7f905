/*
 * Builds each message box of the index checks and constructions as a fresh Message value: title,
 * text, icon, buttons and a stable id. Three helpers give the messages their shape: information
 * sets the information icon with OK, plain sets the application title with no icon, and paragraphs
 * joins two paragraphs with an empty line between. Phrases that several messages share are held as
 * constants in the anonymous namespace. Messages that quote a box pass its text as typed, not the
 * number read from it, so the box reads back as the user entered it.
 */
#include "IndexMessages.h"

namespace zev::IndexMessages {

namespace {

// Check messages: the caller's title, the information icon, a single OK button, and the id stored
// as the Message's last member.
Message information(const QString &id, const QString &title, const QString &text)
{
    return Message{title, text, MessageIcon::Information, MessageButtons::Ok, id};
}

// The title is always kAppTitle and there is no icon; only the two inversion messages and the
// run-time error message use this form.
Message plain(const QString &id, const QString &text)
{
    return Message{kAppTitle, text, MessageIcon::None, MessageButtons::Ok, id};
}

// Two CR LF pairs leave one empty line between the paragraphs, so "A" and "B" become "A\r\n\r\nB".
QString paragraphs(const QString &first, const QString &second)
{
    return first + kCrLf + kCrLf + second;
}

// Changing one of these phrases changes every message below that shows it.
const QString kCheckInfoTab = QStringLiteral("Check INFO tab!");
const QString kCheckMatrixOrInfoTab = QStringLiteral("Check your Matrix Data or INFO tab!");
const QString kCheckPartialRestriction = QStringLiteral("Check under partial restriction in Info tab");
const QString kDegreeTitle = QStringLiteral("Error in Entry of Degree of Restriction");
const QString kDesiredGainTitle = QStringLiteral("Error in Entry of Desired Genetic Gain");

} // namespace

Message pMatrixTooSmall()
{
    return information(QStringLiteral("P-too-small"),
        QStringLiteral("Error in P matrix"),
        paragraphs(QStringLiteral("Phenotypic Variance-Covariance Matrix size is less than number of traits "
                                  "entered for Economic Weights"),
                   QStringLiteral("Check Phenotypic Variance-Covariance Matrix in Data tab")));
}

Message gMatrixTooSmall()
{
    return information(QStringLiteral("G-too-small"),
        QStringLiteral("Error in G matrix"),
        paragraphs(QStringLiteral("Genetic Variance-Covariance Matrix size is less than number of traits "
                                  "entered for Economic Weights"),
                   QStringLiteral("Check Genetic Variance-Covariance Matrix in Data tab")));
}

Message intensityMissing()
{
    return information(QStringLiteral("intensity-missing"), QStringLiteral("Error in Selection Intensity"),
                       paragraphs(QStringLiteral("You have not entered the selection intensity in Data tab"),
                                  QStringLiteral("Check Selection Intensity in Data tab")));
}

Message criterionTraitNotInMatrix()
{
    return information(QStringLiteral("criterion-trait-outside"), QStringLiteral("Error Found"),
                       paragraphs(QStringLiteral("Trait in the index is not available in the Matrix"),
                                  QStringLiteral("Check trait number in Info tab")));
}

Message countsZero(int n, int nI, int nA, const std::vector<CountLine> &furtherCounts)
{
    // The three base counts always show, one per line, even when only a further count is the zero
    // one.
    QString counts = QStringLiteral("Number of Traits in Matrix : ") + QString::number(n) + kCrLf
        + QStringLiteral("Number of Traits in Selection Criterion : ") + QString::number(nI) + kCrLf
        + QStringLiteral("Number of Traits in Selection Objective : ") + QString::number(nA);
    // Each further count adds one line, its label followed directly by its value; the label
    // carries its own " : ", so an nR of 0 gives "Number of Traits completely restricted : 0".
    for (const CountLine &line : furtherCounts)
        counts += kCrLf + line.label + QString::number(line.value);
    return information(QStringLiteral("count-zero"), kAppTitle,
                       paragraphs(QStringLiteral("Check the following values. None should be zero"), counts));
}

Message countsAboveMatrixSize()
{
    return information(QStringLiteral("count-above-traits"),
        kAppTitle,
        paragraphs(QStringLiteral("Number of Traits in INFO tab is more than Matrix size"), kCheckMatrixOrInfoTab));
}

Message traitNotAvailable(const QString &typedTrait)
{
    return information(QStringLiteral("trait-outside"),
        kAppTitle,
        paragraphs(QStringLiteral("Trait Number ") + typedTrait + QStringLiteral(" is not available in Matrix"),
                   kCheckMatrixOrInfoTab));
}

Message restrictedTraitNotInObjective(const QString &typedTrait)
{
    return information(QStringLiteral("restricted-not-objective"), kAppTitle,
                       paragraphs(QStringLiteral("Trait Number ") + typedTrait
                                      + QStringLiteral(" is not selected in Selection Objective"),
                                  kCheckInfoTab));
}

// The index name is spliced into the sentence, so "Completely Restricted" reads "You cannot
// construct Completely Restricted Index with only one trait in Selection Objective".
Message singleObjectiveTrait(const QString &indexName)
{
    return information(QStringLiteral("single-objective-trait"), kAppTitle,
                       QStringLiteral("You cannot construct ") + indexName
                           + QStringLiteral(" Index with only one trait in Selection Objective"));
}

Message restrictedTraitsDoNotMatch()
{
    return information(QStringLiteral("restricted-mismatch"),
        QStringLiteral("Error in Restricted trait(s)"),
        paragraphs(QStringLiteral("Trait(s) restricted does not match with traits in Selection Objective"),
                   QStringLiteral("Check the traits that you have restricted")));
}

Message degreeMissing(const QString &typedTrait)
{
    return information(QStringLiteral("degree-missing"),
        kDegreeTitle,
        paragraphs(QStringLiteral("You have not entered degree of restriction for Trait Number ") + typedTrait,
                   kCheckPartialRestriction));
}

Message degreeForBlankTrait(const QString &typedDegree)
{
    return information(QStringLiteral("degree-without-trait"), kDegreeTitle,
                       paragraphs(QStringLiteral("You have entered degree of restriction ") + typedDegree
                                      + QStringLiteral(" for a blank trait"),
                                  kCheckPartialRestriction));
}

Message degreeOutOfRange()
{
    return information(QStringLiteral("degree-out-of-range"), kAppTitle,
                       paragraphs(QStringLiteral("Degree of Restriction should range between 0 and 1"), kCheckInfoTab));
}

// The first paragraph is the general rule and the second names the box, the reverse of the degree
// messages.
Message desiredGainMissing(const QString &typedTrait)
{
    return information(QStringLiteral("desired-gain-missing"), kDesiredGainTitle,
                       paragraphs(QStringLiteral("You have to enter Desired Gain for all shaded box"),
                                  QStringLiteral("You have not entered Desired Gain for Trait Number ") + typedTrait));
}

// A single paragraph with no hint where to look, unlike degreeForBlankTrait.
Message desiredGainForBlankTrait(const QString &typedGain)
{
    return information(QStringLiteral("desired-gain-without-trait"), kDesiredGainTitle,
                       QStringLiteral("You have entered Desired Gain ") + typedGain
                           + QStringLiteral(" for a blank trait"));
}

// Worded "Please check data." while the partial kind says "Check data."; only the ids tell the two
// apart reliably.
Message completeRestrictionNotInvertible()
{
    return plain(QStringLiteral("restricted-singular"),
                 QStringLiteral("Inverse of the matrix could not be calculated. Please check data."));
}

Message partialRestrictionNotInvertible()
{
    return plain(QStringLiteral("partial-singular"),
                 QStringLiteral("Inverse of the matrix could not be calculated. Check data."));
}

// The description follows after a single CR LF, so it starts on the line right after "The error
// description is given below:".
Message constructionError(const QString &description)
{
    return plain(QStringLiteral("run-time-error"),
                 paragraphs(QStringLiteral("An error has occurred. Please check your data."),
                            QStringLiteral("The error description is given below:"))
                     + kCrLf + description);
}

} // namespace zev::IndexMessages
