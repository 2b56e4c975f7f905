// The analysis section of the result document, as a whole text.

#include "TrialTestSupport.h"
#include "trial/TrialReport.h"
#include "support/TextAssertions.h"

using namespace zev;
using namespace zev::test;

namespace {

// Joins the rows with CRLF and ends the last row with CRLF too, so an expected block matches whole
// report lines. An empty row becomes a blank line: {"a", ""} gives "a\r\n\r\n".
QString lines(const QStringList &rows)
{
    return rows.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

// 119 asterisks, the first non-empty line of the expected report.
const QString kBanner = QString(119, QLatin1Char('*'));

// The hand-worked trial's numbers (see TrialTestSupport.h) rounded to six
// significant digits: F = 96/11 and 536/77, p = 121/3481 and 5929/119025,
// h² = 85/96 and 459/536, rG = (257/36) / √(85/18 · 17/2).
TEST(TrialReportTest, HandWorkedTrialInTheReportsStyle)
{
    // The whole report is compared exactly, so any change in spacing, column alignment or rounding
    // fails the test. The report starts with three empty CRLF lines. Worked for yield: MPE = 11/6,
    // G = (16 − 11/6)/3 = 85/18 ≈ 4.72222, F = 16/(11/6) ≈ 8.72727, SE = √(11/18) ≈ 0.781736, CV =
    // √(11/6)/(37/3)·100 ≈ 10.9784. Values are right-aligned to column 44, the width of the
    // variance table's header.
    const QString expected = QStringLiteral("\r\n\r\n\r\n")
        + lines({
            kBanner,
            "Field Trial Analysis : Randomised Complete Blocks",
            "",
            "Source : test.csv",
            "Genotypes : 3     Replications : 3     Plots : 9     Traits : 2",
            "Phenotypic (co)variances on the basis of genotype means over 3 replications: P = G + E / 3",
            "Genotypic (co)variances G = (MPG - MPE) / 3, error (co)variances E = MPE",
            "",
            "Flagged Estimates :",
            "",
            "- Genetic correlation of traits 1 (yield) and 2 (height) is 1.1268 (|G(1,2)| = 7.13888888888889 is larger "
            "than",
            "  √(G(1,1)·G(2,2)) = 6.33553).",
            "",
            "Trait 1 : yield",
            "",
            "Source of variation       DF     Mean square",
            "Replications               2         5.33333",
            "Genotypes                  2              16",
            "Error                      4         1.83333",
            "",
            "Mean                                 12.3333",
            "F (genotypes)                        8.72727",
            "p                                     0.0348",
            "CV %                                 10.9784",
            "Heritability                        0.885417",
            "Genotypic variance                   4.72222",
            "Error variance                       1.83333",
            "SE of a genotype mean               0.781736",
            "LSD (5 %)                            3.06948",
            "",
            "Trait 2 : height",
            "",
            "Source of variation       DF     Mean square",
            "Replications               2         4.77778",
            "Genotypes                  2         29.7778",
            "Error                      4         4.27778",
            "",
            "Mean                                 22.4444",
            "F (genotypes)                        6.96104",
            "p                                     0.0498",
            "CV %                                  9.2151",
            "Heritability                        0.856343",
            "Genotypic variance                       8.5",
            "Error variance                       4.27778",
            "SE of a genotype mean                1.19412",
            "LSD (5 %)                             4.6887",
            "",
            "Genotypic Correlations :",
            "",
            "                   1         2",
            " 1 yield      1.0000    1.1268",
            " 2 height     1.1268    1.0000",
            "",
            "Phenotypic Correlations :",
            "",
            "                   1         2",
            " 1 yield      1.0000    0.9774",
            " 2 height     0.9774    1.0000",
        });
    // analysisOf uses the table's proposed choice unchanged, which gives the genotype-mean basis
    // the expected text names. The C locale writes a decimal point.
    EXPECT_EQ(TrialReport::compose(analysisOf(kHandWorkedTrial), QLocale::c()), expected);
}

// Trait 1 has G = −5/2 (see TrialAnalysisTest); trait 3 ("p") is additive,
// so MPE = 0; traits 2 and 3 have G = 3/2 and 1 and a genotypic covariance
// of 2, a correlation 2/√1.5 = 1.63299 that the data checks flag; and three
// genotype means cannot give three traits a P of full rank.
TEST(TrialReportTest, FlagsComeFirstWrappedAndUndefinedValuesAreSaidSo)
{
    // Semicolon-separated input. Trait 3 ("p") is 0, 1 and 2 for A, B and C in both blocks, so it
    // is exactly its genotype's effect and has no error. The part of the third header after "|"
    // does not appear in the trait's name in the report. The lambda clears the choice's
    // environment before the analysis.
    const TrialAnalysis a = analysisOf(QStringLiteral("entry;block;weight;fresh root weight|CO_334:0000012;p\n"
                                                      "A;1;10;1;0\nA;2;14;2;0\nB;1;12;3;1\nB;2;11;5;1\n"
                                                      "C;1;13;2;2\nC;2;11;9;2\n"),
                                       [](TrialChoice &c) { c.environment.clear(); });
    const QString report = TrialReport::compose(a, QLocale::c());

    // The expected flags block. Each flag is a "- " item, wrapped with two-space continuation
    // lines, and a blank line follows each item. The first two flags quote the trait name; the
    // correlation and P flags do not.
    const QString flags = lines({
        "Flagged Estimates :",
        "",
        "- The genotypic variance of trait 1 (\"weight\") is negative (-2.5): its genotype means differ less than its "
        "error",
        "  variation alone would make them differ (F = 0.0322581, below 1). It is kept as estimated, not set to zero; "
        "its",
        "  heritability is negative and its genotypic correlations are not defined.",
        "",
        "- Trait 3 (\"p\") has no error variation: every plot is exactly its genotype's and its replication's effect, "
        "so F and its",
        "  p-value are not defined.",
        "",
        "- Genetic correlation of traits 2 (fresh root weight) and 3 (p) is 1.63299 (|G(2,3)| = 2 is larger than",
        "  √(G(2,2)·G(3,3)) = 1.22474).",
        "",
        "- P is not positive definite: trait 2 (fresh root weight) is (nearly) a combination of traits 1 (weight) and 3 "
        "(p).",
        "",
        "Trait 1 : weight",
    });
    // The block ends with "Trait 1 : weight", so the last flag must be followed directly by the
    // first trait section.
    EXPECT_CONTAINS(report, flags);
    // A second check that the flags come before the first trait section, independent of the exact
    // wording above.
    EXPECT_LT(report.indexOf(QStringLiteral("Flagged Estimates")), report.indexOf(QStringLiteral("Trait 1 :")));
    // For trait 3 the undefined F and p are printed as "not defined", right-aligned in the value
    // column like numbers.
    EXPECT_CONTAINS(
        report,
        lines({"F (genotypes)                    not defined", "p                                not defined"}));
    // Trait 1's row and column are "-" everywhere, its diagonal included, because its genotypic
    // variance is negative. A legend line under the table explains "-". The 2–3 correlation is
    // still printed even though it is above 1.
    EXPECT_CONTAINS(report,
                    lines({"Genotypic Correlations :", "", "                              1         2         3",
                           " 1 weight                     -         -         -",
                           " 2 fresh root weight          -    1.0000    1.6330",
                           " 3 p                          -    1.6330    1.0000",
                           "-: not defined, as a variance of the trait is not positive"}));
}

TEST(TrialReportTest, PlotBasisEnvironmentAndCommaLocale)
{
    // Two environments. With the scope set to One, only Ibadan is used: 2 genotypes × 2
    // replications = 4 plots.
    const QString text = QStringLiteral("TRIAL_INSTANCE,GID,REP_NO,GY\n"
                                        "Ibadan,1,1,1.5\nIbadan,1,2,2\nIbadan,2,1,3\nIbadan,2,2,4.5\n"
                                        "Mokwa,1,1,1\nMokwa,1,2,2\nMokwa,2,1,3\nMokwa,2,2,4\n");
    const TrialAnalysis a = analysisOf(text, [](TrialChoice &c) {
        c.basis = TrialBasis::Plot;
        // Plot basis changes the phenotypic line to "P = G + E" with no division by the
        // replications.
        c.scope = EnvironmentScope::One;
    });
    // A German locale, so decimals are written with a comma.
    const QString report = TrialReport::compose(a, QLocale(QLocale::German));
    EXPECT_CONTAINS(report,
                    lines({"Source : test.csv", "Environment : TRIAL_INSTANCE = Ibadan",
                           "Genotypes : 2     Replications : 2     Plots : 4     Traits : 1",
                           "Phenotypic (co)variances on the basis of single plots: P = G + E"}));
    // The Ibadan mean of GY is (1.5 + 2 + 3 + 4.5)/4 = 2.75, written "2,75". Four letters, 36
    // spaces and four characters reach column 44.
    EXPECT_CONTAINS(report, QStringLiteral("Mean") + QString(36, QLatin1Char(' ')) + QStringLiteral("2,75\r\n"));
    // With a single trait, no correlation table is written.
    EXPECT_FALSE(report.contains(QStringLiteral("Correlations")));
}

} // namespace
