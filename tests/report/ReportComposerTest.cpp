/*
 * Checks the exact text that ReportArguments::compose builds from its matrices and the window's
 * fields: the heading with its locale-formatted date, the index title, the trait lists, the input
 * sections chosen by check boxes, the heritability table with its note, and the result sections
 * read from the window. The sample General report is compared in full against kSampleInputSections
 * and kSampleResults, while the restricted and desired-gain reports are compared line by line
 * through linesAfterHeading. fillRestrictedExample builds the shared three-trait input, and
 * headingDateTime pulls the date out of the heading so it can be checked on its own.
 */
#include "ReportTestData.h"

#include "report/ProgramInfo.h"
#include "support/TextAssertions.h"

#include <gtest/gtest.h>

using namespace zev;
using namespace zev::test;

namespace {

// The line that closes the heritability table whenever the table is printed; the expected lists
// put it after one blank line.
const QString kNote = QStringLiteral("Note: Estimates of Heritability on the diagonal and Phenotypic & Genetic "
                                     "Correlation above and below the diagonal, respectively");

// Title to heritability table of the two-trait General sample, as the
// breeder sees it in the result document.
const QString kSampleInputSections = QStringLiteral(
    "GENERAL SELECTION INDEX\r\n"
    "\r\n"
    "\r\n"
    "Traits in the Selection Criterion :\r\n"
    "\r\n"
    "1          2          \r\n"
    "\r\n"
    "\r\n"
    "Traits in the Selection Objective :\r\n"
    "\r\n"
    "1          2          \r\n"
    "\r\n"
    "\r\n"
    "Phenotypic Variance & Covariance Matrix of Traits in Selection Criterion :\r\n"
    "\r\n"
    "100.0000          20.0000          \r\n"
    "20.0000          50.0000          \r\n"
    "\r\n"
    "\r\n"
    "Genetic Variance & Covariance Matrix of Traits in Selection Objective :\r\n"
    "\r\n"
    "25.0000          5.0000          \r\n"
    "5.0000          10.0000          \r\n"
    "\r\n"
    "\r\n"
    "Economic Weight Vector of Traits in Selection Objective :\r\n"
    "\r\n"
    "1          2          \r\n"
    "\r\n"
    "Selection Intensity : 1.40\r\n"
    "\r\n"
    "\r\n"
    "\r\n"
    "\r\n"
    "Heritability and Genetic & Phenotypic Correlation among traits in Selection Criterion :\r\n"
    "\r\n"
    "0.2500          0.2828          \r\n"
    "0.3162          0.2000          \r\n"
    "\r\n"
    "Note: Estimates of Heritability on the diagonal and Phenotypic & Genetic Correlation above and below the "
    "diagonal, respectively\r\n");

// Results part of the sample report. Its figures agree with the sample input: the aggregate
// genotype variance is 1*25 + 2*1*2*5 + 2*2*10 = 85 with square root 9.2195, the overall response
// is 1.40 * 4.3924 = 6.1494, and the accuracy is 4.3924 / 9.2195 = 0.4764. The two leading line
// breaks follow the note's own line break, leaving two blank lines before the b heading.
const QString kSampleResults = QStringLiteral("\r\n"
                                              "\r\n"
                                              "Vector of Selection Criterion Coefficients (b) :\r\n"
                                              "\r\n"
                                              "b(1) = 0.2717\r\n"
                                              "b(2) = 0.3913\r\n"
                                              "\r\n"
                                              "\r\n"
                                              "Contribution of Traits in the Selection Criterion:\r\n"
                                              "\r\n"
                                              "Contribution(1) = 0.1951\r\n"
                                              "Contribution(2) = 0.2032\r\n"
                                              "\r\n"
                                              "\r\n"
                                              "Responses for Traits in the Selection Objective :\r\n"
                                              "\r\n"
                                              "Response(1) = 2.7889\r\n"
                                              "Response(2) = 1.6803\r\n"
                                              "\r\n"
                                              "\r\n"
                                              "Contribution of Traits in the Selection Objective :\r\n"
                                              "\r\n"
                                              "Contribution(1) = 0.1270\r\n"
                                              "Contribution(2) = 0.1210\r\n"
                                              "\r\n"
                                              "\r\n"
                                              "Estimates of Other Parameters :\r\n"
                                              "\r\n"
                                              "Variance of the Index (Selection Criterion) = 19.2935\r\n"
                                              "\r\n"
                                              "Standard Deviation of the Index = 4.3924\r\n"
                                              "\r\n"
                                              "Variance of the Aggregate Genotype (Selection Objective) = 85.0000\r\n"
                                              "\r\n"
                                              "Standard Deviation of the Aggregate Genotype = 9.2195\r\n"
                                              "\r\n"
                                              "Overall Response in the Aggregate Genotype = 6.1494\r\n"
                                              "\r\n"
                                              "Accuracy of the Index = 0.4764\r\n");

// Heading text up to the date: three line breaks, a row of 119 asterisks, a line break, then the
// thank-you text and the date label. The date follows on the same line and ends at the next CRLF.
const QString kHeadingUpToDate = QStringLiteral("\r\n\r\n\r\n") + QString(119, QLatin1Char('*'))
    + QStringLiteral("\r\n") + QStringLiteral("Thank you for using ZEV 1.0   ") + QStringLiteral("      Date & Time: ");

/// The date and time of the heading block.
QString headingDateTime(const QString &report)
{
    // Returns a marker instead of slicing, so a report without the heading fails the comparison
    // with readable text.
    if (!report.startsWith(kHeadingUpToDate))
        return QStringLiteral("<no heading>");
    // Searching from the end of the prefix skips the CRLFs inside the prefix, so the first one
    // found ends the date line.
    const qsizetype end = report.indexOf(QStringLiteral("\r\n"), kHeadingUpToDate.size());
    return report.mid(kHeadingUpToDate.size(), end - kHeadingUpToDate.size());
}

/// The worked three-trait example shared by the restricted kinds: P rows
/// (4, 1, 0), (1, 9, 1), (0, 1, 16), G rows (1, 0.5, 0), (0.5, 2, 0.5),
/// (0, 0.5, 4), weights 1, intensity 1; criterion traits 1, 2, 3, objective
/// traits 1, 2, correlated trait 3, trait 2 restricted.
ReportArguments fillRestrictedExample(InMemoryIndexWindowModel &window, IndexKind IndexId)
{
    // A fixed date makes the heading the same on every run.
    window.setCurrentDateTime(fixedDateTime());
    // The window holds the 3x3 P and G, three weights of 1 and intensity 1.
    window.loadData({{4, 1, 0}, {1, 9, 1}, {0, 1, 16}}, {{1, 0.5, 0}, {0.5, 2, 0.5}, {0, 0.5, 4}}, {1, 1, 1}, 1);
    // Criterion traits 1, 2, 3; objective traits 1, 2; correlated trait 3; restricted trait 2.
    // Each total text gives the number of entries in its row.
    window.setRow(QStringLiteral("txtIndex"), {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")});
    window.setRow(QStringLiteral("txtAggre"), {QStringLiteral("1"), QStringLiteral("2")});
    window.setRow(QStringLiteral("txtCorr"), {QStringLiteral("3")});
    window.setRow(QStringLiteral("txtRestr"), {QStringLiteral("2")});
    window.setText(QStringLiteral("txtIndexTotal"), QStringLiteral("3"));
    window.setText(QStringLiteral("txtAggreTotal"), QStringLiteral("2"));
    window.setText(QStringLiteral("txtCorrTotal"), QStringLiteral("1"));
    window.setText(QStringLiteral("txtRestrTotal"), QStringLiteral("1"));
    // The arguments repeat P and G, add the 2x2 genetic block of objective traits 1 and 2 and a
    // column of two weights of 1, then the standard deviations of P and G. With weights (1, 1)
    // that block gives 1 + 2*0.5 + 2 = 4, matching the aggregate variance 4 and deviation 2 the
    // tests put into the window.
    const Matrix P = matrixOf({{4, 1, 0}, {1, 9, 1}, {0, 1, 16}});
    const Matrix G = matrixOf({{1, 0.5, 0}, {0.5, 2, 0.5}, {0, 0.5, 4}});
    return {IndexId,
            P,
            G,
            matrixOf({{1, 0.5}, {0.5, 2}}),
            matrixOf({{1}, {1}}),
            standardDeviationsOf(P),
            standardDeviationsOf(G)};
}

} // namespace

// The date is checked on its own; everything from the CRLF that ends the date line is compared as
// one string. In the heritability table, 25/100 = 0.2500 and 10/50 = 0.2000 sit on the diagonal,
// the phenotypic correlation 20/sqrt(100*50) = 0.2828 above it and the genetic correlation
// 5/sqrt(25*10) = 0.3162 below it.
TEST(ReportComposer, SampleGeneralReportByteForByte)
{
    InMemoryIndexWindowModel window;
    const QString report = fillSampleGeneralReport(window).compose(window);

    EXPECT_EQ(headingDateTime(report), QStringLiteral("5 Mar 2024 14:07:09 UTC"));
    const qsizetype dateLineEnd = report.indexOf(QStringLiteral("\r\n"), kHeadingUpToDate.size());
    EXPECT_EQ(report.mid(dateLineEnd),
              QStringLiteral("\r\n") + ProgramInfo::attributionLine() + QStringLiteral("\r\n\r\n\r\n")
                  + kSampleInputSections + kSampleResults);
    // No correlated-response traits were asked for: no section, no heading.
    EXPECT_FALSE(report.contains(QStringLiteral("Correlated Response")));
}

// Completely restricted report for the three-trait example with results typed into the txtR
// fields, checked line by line from the index title to the accuracy.
TEST(ReportComposer, CompletelyRestrictedReport)
{
    InMemoryIndexWindowModel window;
    const ReportArguments arguments = fillRestrictedExample(window, IndexKind::CompletelyRestricted);
    window.setText(QStringLiteral("txtIndex"), 3, QStringLiteral("03")); // trait texts print as typed
    // The b lines take the criterion trait texts as labels, so the third reads b(03), while Corr.
    // Response(3) takes its label from txtCorr.
    setNumbers(window, QStringLiteral("txtRb"),
               {0.21551724137931, -0.0517241379310345, -0.00862068965517241, 1.37931034482759});
    setNumber(window, QStringLiteral("txtRVI"), 0.189655172413793);
    setNumber(window, QStringLiteral("txtRSI"), 0.435494170355693);
    setNumber(window, QStringLiteral("txtRVH"), 4);
    setNumber(window, QStringLiteral("txtRSH"), 2);
    setNumber(window, QStringLiteral("txtRrIH"), 0.217747085177846);
    setNumber(window, QStringLiteral("txtRDH"), 0.435494170355693);
    // Values that round to zero print without a sign: -1.195E-17 shows as Response(2) = 0.0000,
    // and -8.45E-18 below as Contribution(2) = 0.0000.
    setNumbers(window, QStringLiteral("txtRRsp"), {0.435494170355693, -1.19500346552972E-17});
    setNumbers(window, QStringLiteral("txtRCorrRsp"), {-0.138566326931357});
    // txtRCost fills the criterion contributions and txtRContrb the objective contributions;
    // 0.928382 prints as 0.9284 at four places.
    setNumbers(window, QStringLiteral("txtRCost"), {0.928382, 0.486545, 0.00315182});
    setNumbers(window, QStringLiteral("txtRContrb"), {0.435494170355693, -8.44995054017489E-18});

    // The heritability table follows from P and G. The diagonal is 1/4, 2/9 and 4/16. Above it are
    // 1/sqrt(4*9) = 0.1667 and 1/sqrt(9*16) = 0.0833, and below it 0.5/sqrt(1*2) = 0.3536 and
    // 0.5/sqrt(2*4) = 0.1768. Zero covariances give 0.0000.
    const QStringList expected = {
        "",
        "",
        "RESTRICTED SELECTION INDEX",
        "",
        "",
        "Traits in the Selection Criterion :",
        "",
        separated({"1", "2", "03"}),
        "",
        "",
        "Traits in the Selection Objective :",
        "",
        separated({"1", "2"}),
        "",
        "",
        "Trait(s) Restricted in the Selection Objective :",
        "",
        separated({"2"}),
        "",
        "Selection Intensity : 1",
        "",
        "",
        "",
        "",
        "Heritability and Genetic & Phenotypic Correlation among traits in Selection Criterion :",
        "",
        separated({"0.2500", "0.1667", "0.0000"}),
        separated({"0.3536", "0.2222", "0.0833"}),
        separated({"0.0000", "0.1768", "0.2500"}),
        "",
        kNote,
        "",
        "",
        "Vector of Selection Criterion Coefficients (b) :",
        "",
        "b(1) = 0.2155",
        "b(2) = -0.0517",
        "b(03) = -0.0086",
        "",
        "",
        "Contribution of Traits in the Selection Criterion:",
        "",
        "Contribution(1) = 0.9284",
        "Contribution(2) = 0.4865",
        "Contribution(03) = 0.0032",
        "",
        "",
        "Responses for Traits in the Selection Objective :",
        "",
        "Response(1) = 0.4355",
        "Response(2) = 0.0000",
        "",
        "",
        "Contribution of Traits in the Selection Objective :",
        "",
        "Contribution(1) = 0.4355",
        "Contribution(2) = 0.0000",
        "",
        "",
        "Correlated Response for Traits excluded in the Selection Objective :",
        "",
        "Corr. Response(3) = -0.1386",
        "",
        "",
        "Estimates of Other Parameters :",
        "",
        "Variance of the Index (Selection Criterion) = 0.1897",
        "",
        "Standard Deviation of the Index = 0.4355",
        "",
        "Variance of the Aggregate Genotype (Selection Objective) = 4.0000",
        "",
        "Standard Deviation of the Aggregate Genotype = 2.0000",
        "",
        "Overall Response in the Aggregate Genotype = 0.4355",
        "",
        "Accuracy of the Index = 0.2177",
        ""};
    EXPECT_EQ(linesAfterHeading(arguments.compose(window)), expected);
}

// Partially restricted report with 6 decimal places, the matrix and weight sections checked and
// the heritability table cleared. The restriction row pairs trait 2 with its degree from
// txtPartial, giving 2 (0.5). The genetic matrix printed is the 2x2 objective block, not the 3x3
// G, and the weights stay 1. Without the heritability section, three blank lines rather than four
// separate the intensity line from the b heading, and no note is printed.
TEST(ReportComposer, PartiallyRestrictedReportWithInputSections)
{
    InMemoryIndexWindowModel window;
    const ReportArguments arguments = fillRestrictedExample(window, IndexKind::PartiallyRestricted);
    window.setDecimalPlacesText(QStringLiteral("6"));
    window.setChecked(ReportSection::PhenotypicMatrix, true);
    window.setChecked(ReportSection::GeneticMatrix, true);
    window.setChecked(ReportSection::EconomicWeights, true);
    window.setChecked(ReportSection::Heritabilities, false);
    window.setRow(QStringLiteral("txtPartial"), {QStringLiteral("0.5")});
    window.setText(QStringLiteral("txtPartialTotal"), QStringLiteral("1"));
    setNumbers(window, QStringLiteral("txtPb"), {0.248594228065823, 0.0458529727941785, -0.000351442983544199});
    setNumber(window, QStringLiteral("txtPVI"), 0.487348052592409);
    setNumber(window, QStringLiteral("txtPSI"), 0.698103181909672);
    setNumber(window, QStringLiteral("txtPVH"), 4);
    setNumber(window, QStringLiteral("txtPSH"), 2);
    setNumber(window, QStringLiteral("txtPrIH"), 0.349052);
    setNumber(window, QStringLiteral("txtPDH"), 0.698103181909672);
    setNumbers(window, QStringLiteral("txtPRsp"), {0.388941, 0.309163});
    setNumbers(window, QStringLiteral("txtPCorrRsp"), {0.0308274});
    // At six places, 0.00000202782 prints as 0.000002 and 0.0431084 as 0.043108.
    setNumbers(window, QStringLiteral("txtPCost"), {0.298248, 0.0431084, 0.00000202782});
    setNumbers(window, QStringLiteral("txtPContrb"), {0.388941, 0.218611});

    const QStringList expected = {"",
                                  "",
                                  "PARTIALLY RESTRICTED SELECTION INDEX",
                                  "",
                                  "",
                                  "Traits in the Selection Criterion :",
                                  "",
                                  separated({"1", "2", "3"}),
                                  "",
                                  "",
                                  "Traits in the Selection Objective :",
                                  "",
                                  separated({"1", "2"}),
                                  "",
                                  "",
                                  "Trait(s) Partially Restricted in the Selection Objective and Degree of Restriction:",
                                  "",
                                  separated({"2 (0.5)"}),
                                  "",
                                  "",
                                  "Phenotypic Variance & Covariance Matrix of Traits in Selection Criterion :",
                                  "",
                                  separated({"4.000000", "1.000000", "0.000000"}),
                                  separated({"1.000000", "9.000000", "1.000000"}),
                                  separated({"0.000000", "1.000000", "16.000000"}),
                                  "",
                                  "",
                                  "Genetic Variance & Covariance Matrix of Traits in Selection Objective :",
                                  "",
                                  separated({"1.000000", "0.500000"}),
                                  separated({"0.500000", "2.000000"}),
                                  "",
                                  "",
                                  "Economic Weight Vector of Traits in Selection Objective :",
                                  "",
                                  separated({"1", "1"}),
                                  "",
                                  "Selection Intensity : 1",
                                  "",
                                  "",
                                  "",
                                  "Vector of Selection Criterion Coefficients (b) :",
                                  "",
                                  "b(1) = 0.248594",
                                  "b(2) = 0.045853",
                                  "b(3) = -0.000351",
                                  "",
                                  "",
                                  "Contribution of Traits in the Selection Criterion:",
                                  "",
                                  "Contribution(1) = 0.298248",
                                  "Contribution(2) = 0.043108",
                                  "Contribution(3) = 0.000002",
                                  "",
                                  "",
                                  "Responses for Traits in the Selection Objective :",
                                  "",
                                  "Response(1) = 0.388941",
                                  "Response(2) = 0.309163",
                                  "",
                                  "",
                                  "Contribution of Traits in the Selection Objective :",
                                  "",
                                  "Contribution(1) = 0.388941",
                                  "Contribution(2) = 0.218611",
                                  "",
                                  "",
                                  "Correlated Response for Traits excluded in the Selection Objective :",
                                  "",
                                  "Corr. Response(3) = 0.030827",
                                  "",
                                  "",
                                  "Estimates of Other Parameters :",
                                  "",
                                  "Variance of the Index (Selection Criterion) = 0.487348",
                                  "",
                                  "Standard Deviation of the Index = 0.698103",
                                  "",
                                  "Variance of the Aggregate Genotype (Selection Objective) = 4.000000",
                                  "",
                                  "Standard Deviation of the Aggregate Genotype = 2.000000",
                                  "",
                                  "Overall Response in the Aggregate Genotype = 0.698103",
                                  "",
                                  "Accuracy of the Index = 0.349052",
                                  ""};
    EXPECT_EQ(linesAfterHeading(arguments.compose(window)), expected);
}

// Desired-gain report for the one-trait sample. The desired value row shows trait 1 with its goal,
// 1 (2). The results stop after the index deviation with the generations line, so the aggregate
// genotype, overall response and accuracy lines never appear.
TEST(ReportComposer, DesiredGainReportEndsWithGenerations)
{
    InMemoryIndexWindowModel window;
    const ReportArguments arguments = fillSingleTraitReport(window, IndexKind::DesiredGain);

    // One criterion trait: a one-cell table, still followed by the note.
    const QStringList expected = {
        "",
        "",
        "SELECTION INDEX WITH DESIRED GENETIC GAIN",
        "",
        "",
        "Traits in the Selection Criterion :",
        "",
        separated({"1"}),
        "",
        "",
        "Traits in the Selection Objective :",
        "",
        separated({"1"}),
        "",
        "",
        "Desired values for Trait(s) in the Selection Objective :",
        "",
        separated({"1 (2)"}),
        "",
        "Selection Intensity : 1",
        "",
        "",
        "",
        "",
        "Heritability and Genetic & Phenotypic Correlation among traits in Selection Criterion :",
        "",
        separated({"0.2500"}),
        "",
        kNote,
        "",
        "",
        "Vector of Selection Criterion Coefficients (b) :",
        "",
        "b(1) = 2.0000",
        "",
        "",
        "Contribution of Traits in the Selection Criterion:",
        "",
        "Contribution(1) = 0.0000",
        "",
        "",
        "Responses for Traits in the Selection Objective :",
        "",
        "Response(1) = 0.5000",
        "",
        "",
        "Contribution of Traits in the Selection Objective :",
        "",
        "Contribution(1) = 0.1250",
        "",
        "",
        "Estimates of Other Parameters :",
        "",
        "Variance of the Index (Selection Criterion) = 16.0000",
        "",
        "Standard Deviation of the Index = 4.0000",
        "",
        "Number of generations required to attain the goal = 4.0000",
        ""};
    EXPECT_EQ(linesAfterHeading(arguments.compose(window)), expected);
}

// Generations divide the full txtDSI text by the intensity: 4.39243420677756 / 1.40 = 3.13745,
// printed 3.1375. Dividing the printed 4.3924 would give 3.13743, printed 3.1374. In the test
// above, 4 / 1 gives 4.0000.
TEST(ReportComposer, GenerationsDivideTheShownSIByTheIntensity)
{
    InMemoryIndexWindowModel window;
    const ReportArguments arguments = fillSingleTraitReport(window, IndexKind::DesiredGain);
    window.setText(QStringLiteral("txtDSI"), QStringLiteral("4.39243420677756"));
    window.setText(QStringLiteral("txtIntensity"), QStringLiteral("1.40"));
    EXPECT_TRUE(arguments.compose(window).endsWith(
        QStringLiteral("\r\nNumber of generations required to attain the goal = 3.1375\r\n")));
}

// With every section cleared, the matrices, weights and heritability table are gone. The objective
// trait row is followed by one blank line, the intensity line, and three blank lines before the b
// heading.
TEST(ReportComposer, AllInputSectionsCleared)
{
    InMemoryIndexWindowModel window;
    const ReportArguments arguments = fillSampleGeneralReport(window);
    for (ReportSection section : kAllReportSections)
        window.setChecked(section, false);
    const QStringList lines = linesAfterHeading(arguments.compose(window));
    const QStringList expectedStart = {"",
                                       "",
                                       "GENERAL SELECTION INDEX",
                                       "",
                                       "",
                                       "Traits in the Selection Criterion :",
                                       "",
                                       separated({"1", "2"}),
                                       "",
                                       "",
                                       "Traits in the Selection Objective :",
                                       "",
                                       separated({"1", "2"}),
                                       "",
                                       "Selection Intensity : 1.40",
                                       "",
                                       "",
                                       "",
                                       "Vector of Selection Criterion Coefficients (b) :"};
    EXPECT_EQ(lines.mid(0, expectedStart.size()), expectedStart);
    // The note is printed only with the heritability table, so it must be absent here too.
    EXPECT_FALSE(lines.join(QString()).contains(QStringLiteral("Note:")));
}

// Economic weights print in general form whatever the decimal setting. With 1 decimal, a fixed
// format could not show 12.75, and with 10 decimals it would pad 0.5 with zeros.
TEST(ReportComposer, EconomicWeightsKeepTheirGeneralForm)
{
    for (const char *decimals : {"1", "10"}) {
        InMemoryIndexWindowModel window;
        ReportArguments arguments = fillSampleGeneralReport(window);
        window.setDecimalPlacesText(QString::fromLatin1(decimals));
        // Ag takes 1-based (row, column) indices; these are the weights of objective traits 1 and
        // 2.
        arguments.Ag(1, 1) = 0.5;
        arguments.Ag(2, 1) = 12.75;
        const QStringList lines = linesAfterHeading(arguments.compose(window));
        const qsizetype heading =
            lines.indexOf(QStringLiteral("Economic Weight Vector of Traits in Selection Objective :"));
        ASSERT_GE(heading, 0);
        // value() gives an empty string past the end, so a heading on the last line fails the
        // check instead of reading out of range.
        EXPECT_EQ(lines.value(heading + 2), separated({"0.5", "12.75"})) << decimals << " decimals";
    }
}

// Under a German locale, numbers use a decimal comma in the matrices, weights, intensity,
// heritability table and results, and the heading date takes the locale's short numeric form. The
// weight 0.5 prints as 0,5, still in general form.
TEST(ReportComposer, GermanLocale)
{
    InMemoryIndexWindowModel window(QLocale(QLocale::German, QLocale::Germany));
    ReportArguments arguments = fillSampleGeneralReport(window);
    arguments.Ag(2, 1) = 0.5;
    const QString report = arguments.compose(window);

    EXPECT_EQ(headingDateTime(report), QStringLiteral("05.03.24 14:07:09 UTC"));
    const QStringList lines = linesAfterHeading(report);
    // Each expected line is looked for anywhere among the report lines, so their order is not
    // checked; the streamed text names any missing line.
    for (const QString &line :
         {separated({"100,0000", "20,0000"}), separated({"5,0000", "10,0000"}), separated({"1", "0,5"}),
          QStringLiteral("Selection Intensity : 1,40"), separated({"0,2500", "0,2828"}),
          QStringLiteral("b(1) = 0,2717"), QStringLiteral("Standard Deviation of the Index = 4,3924"),
          QStringLiteral("Variance of the Aggregate Genotype (Selection Objective) = 85,0000")})
        EXPECT_CONTAINS(lines, line) << line.toStdString();
}
