/*
 * Checks how ReportArguments::print puts a composed report into the window's first result
 * document. Each call appends the composed text after what the document already holds, shows one
 * completion message, and then moves the caret to the end. MessageSpyWindow records the document's
 * text and caret at the moment the message comes up, which is how that order is observed.
 * printFailure turns a thrown ZevError into its kind, so the failure tests can check what text was
 * already written, that no message came up and that the caret stayed at 0.
 */
#include "ReportTestData.h"

#include "matrix/ZevError.h"
#include "common/InMemoryResultDocument.h"
#include "support/TextAssertions.h"

#include <gtest/gtest.h>

#include <optional>

using namespace zev;
using namespace zev::test;

namespace {

/// Notes what the result document looked like when the completion message
/// came up, to show the order: text appended, message, caret moved.
class MessageSpyWindow : public InMemoryIndexWindowModel {
public:
    using InMemoryIndexWindowModel::InMemoryIndexWindowModel;

    // Reads the document before delegating, so the base class still records the message in
    // messages(); with no open document it records an empty text and caret -1.
    MessageAnswer showMessage(const Message &message) override
    {
        const InMemoryResultDocument *document = documents().document();
        textAtMessage = document ? document->text() : QString();
        caretAtMessage = document ? document->caret() : -1;
        return InMemoryIndexWindowModel::showMessage(message);
    }

    QString textAtMessage;
    qsizetype caretAtMessage = -1;
};

// Returns the kind of a ZevError thrown by print, or nullopt when print finishes; other exceptions
// are not caught here and fail the test.
std::optional<ErrorKind> printFailure(const ReportArguments &arguments, IndexWindowModel &window)
{
    try {
        arguments.print(window);
    } catch (const ZevError &e) {
        return e.kind();
    }
    return std::nullopt;
}

} // namespace

// Two prints into one window must both land in the single document opened at the start, one
// directly after the other.
TEST(PrintResult, AppendsEachReportToTheFirstDocument)
{
    InMemoryIndexWindowModel window;
    const ReportArguments arguments = fillSampleGeneralReport(window);
    const QString report = arguments.compose(window);
    // Cleared here so the dirty check below can only pass if printing set the flag again.
    window.documents().document()->setDirty(false);

    arguments.print(window);
    arguments.print(window);

    const InMemoryResultDocument &document = *window.documents().document();
    EXPECT_EQ(document.text(), ResultDocument::introductoryText() + report + report);
    // The first report ends with the line break after its last parameter
    // line; the second opens with the three line breaks of its heading.
    EXPECT_CONTAINS(document.text(), QStringLiteral("Accuracy of the Index = 0.4764\r\n\r\n\r\n\r\n*****"));
    EXPECT_TRUE(document.isDirty());
    EXPECT_EQ(window.documents().documentsOpened(), 1);
}

// For each index kind, the message names that kind. When it came up the whole report was already
// in the document but the caret was still at 0; afterwards the caret sits after the last
// character.
TEST(PrintResult, CompletionMessageThenCaretAtTheEnd)
{
    const struct {
        IndexKind IndexId;
        const char *completionLine;
    } cases[] = {
        {IndexKind::General, "Construction of General Selection Index completed"},
        {IndexKind::CompletelyRestricted, "Construction of Restricted Selection Index completed"},
        {IndexKind::PartiallyRestricted, "Construction of Partially Restricted Selection Index completed"},
        {IndexKind::DesiredGain, "Construction of Selection Index with Desired Genetic Gain completed"},
    };
    for (const auto &c : cases) {
        // A fresh window per case keeps messages() at exactly one entry.
        MessageSpyWindow window;
        const ReportArguments arguments = fillSingleTraitReport(window, c.IndexId);
        const QString report = arguments.compose(window);

        arguments.print(window);

        // ASSERT stops this case before front() is read from an empty list; the streamed kind
        // number tells which case failed.
        ASSERT_EQ(window.messages().size(), 1u) << static_cast<int>(c.IndexId);
        const Message expected{QStringLiteral("Selection Index"),
                               QString::fromLatin1(c.completionLine)
                                   + QStringLiteral("\r\n\r\nCheck Result window to view the result"),
                               MessageIcon::Information, MessageButtons::Ok};
        EXPECT_EQ(window.messages().front(), expected) << static_cast<int>(c.IndexId);
        EXPECT_EQ(window.textAtMessage, ResultDocument::introductoryText() + report) << static_cast<int>(c.IndexId);
        EXPECT_EQ(window.caretAtMessage, 0) << static_cast<int>(c.IndexId);
        const InMemoryResultDocument &document = *window.documents().document();
        EXPECT_EQ(document.caret(), document.text().size()) << static_cast<int>(c.IndexId);
    }
}

// After the first document is closed, print opens a second one, which holds only the introductory
// text and this single report.
TEST(PrintResult, OpensANewFirstDocumentWhenTheFirstWasClosed)
{
    InMemoryIndexWindowModel window;
    const ReportArguments arguments = fillSampleGeneralReport(window);
    window.documents().closeFirstResultDocument();

    arguments.print(window);

    ASSERT_NE(window.documents().document(), nullptr);
    EXPECT_EQ(window.documents().documentsOpened(), 2);
    const InMemoryResultDocument &document = *window.documents().document();
    EXPECT_EQ(document.text(), ResultDocument::introductoryText() + arguments.compose(window));
    EXPECT_EQ(document.caret(), document.text().size());
}

// Zeroing trait 2's genetic variance makes print throw DivisionByZero inside the heritability
// table. What was written before the throw stays: the sound report cut just before 0.3162, the
// first cell of row 2, so it ends with the complete row 1. No message comes up and the caret is
// not moved.
TEST(PrintResult, ZeroGeneticVarianceEndsTheReportInsideTheTable)
{
    InMemoryIndexWindowModel window;
    ReportArguments arguments = fillSampleGeneralReport(window);
    const QString sound = arguments.compose(window);
    // Indices start at 1, so (2, 2) is trait 2's diagonal cell in both matrices.
    arguments.Gi(2, 2) = 0.0;
    arguments.Sg(2, 2) = 0.0;

    EXPECT_EQ(printFailure(arguments, window), ErrorKind::DivisionByZero);

    // Row 1 of the table stands; row 2 begins with the genetic correlation
    // with trait 2, whose standard deviation is 0.
    const QString partial = sound.left(sound.indexOf(QStringLiteral("0.3162")));
    EXPECT_TRUE(partial.endsWith(separated({"0.2500", "0.2828"}) + QStringLiteral("\r\n")));
    const InMemoryResultDocument &document = *window.documents().document();
    EXPECT_EQ(document.text(), ResultDocument::introductoryText() + partial);
    EXPECT_TRUE(window.messages().empty());
    EXPECT_EQ(document.caret(), 0);
}

// With intensity 0 the generations line divides by zero, so the report stops after the index
// standard deviation line.
TEST(PrintResult, DesiredGainWithIntensityZeroEndsAfterTheIndexDeviation)
{
    InMemoryIndexWindowModel window;
    const ReportArguments arguments = fillSingleTraitReport(window, IndexKind::DesiredGain);
    window.setText(QStringLiteral("txtIntensity"), QStringLiteral("0"));

    EXPECT_EQ(printFailure(arguments, window), ErrorKind::DivisionByZero);

    const QString text = window.documents().document()->text();
    EXPECT_TRUE(text.startsWith(ResultDocument::introductoryText() + QStringLiteral("\r\n\r\n\r\n*")));
    EXPECT_TRUE(text.endsWith(QStringLiteral("\r\n\r\nStandard Deviation of the Index = 4.0000\r\n")));
    EXPECT_FALSE(text.contains(QStringLiteral("Number of generations")));
    EXPECT_TRUE(window.messages().empty());
}

// The trait count text two is not a number, so print fails with TypeMismatch before writing
// anything; the document keeps only its introductory text and stays clean.
TEST(PrintResult, FailureBeforeAnyTextLeavesTheDocumentAlone)
{
    InMemoryIndexWindowModel window;
    const ReportArguments arguments = fillSampleGeneralReport(window);
    window.setText(QStringLiteral("txtIndexTotal"), QStringLiteral("two"));
    window.documents().document()->setDirty(false);

    EXPECT_EQ(printFailure(arguments, window), ErrorKind::TypeMismatch);

    EXPECT_EQ(window.documents().document()->text(), ResultDocument::introductoryText());
    EXPECT_FALSE(window.documents().document()->isDirty());
    EXPECT_TRUE(window.messages().empty());
}
