// Every way a trial table is refused, each with the sentence the breeder
// reads: it names the line and the column, and the genotype and
// replication, wherever they apply.

#include "TrialTestSupport.h"

#include <functional>

using namespace zev;
using namespace zev::test;

namespace {

// One parameterised case: a table's text, an edit to the analysis choice, and the sentence, line
// and column the refusal must carry.
struct RefusedCase {
    // Becomes the gtest parameter name through the lambda given to INSTANTIATE_TEST_SUITE_P, so
    // each name must be unique and made of letters, digits or underscores.
    const char *name;
    QString text;
    // Receives the choice the helper builds for the table; asProposed leaves it untouched, and the
    // other lambdas change the method, traits, columns or environment before the table is judged.
    std::function<void(TrialChoice &)> adjust;
    QString message;
    // Zero where the refusal concerns the table as a whole, such as a missing plot, a count of
    // genotypes or a trait choice; where two lines clash, as in PlotGivenTwice, it is the later
    // line, 5.
    int line;
    // Empty where the refusal names no single column, as for trait counts, field counts or an
    // empty table.
    QString column;
};

// Builds a table wide enough for the ElevenTraits case, which appends t11 to the choice and
// expects the count of 11 traits to be refused.
QString elevenTraits()
{
    QString text = QStringLiteral("geno,rep");
    // The header becomes geno,rep,t1,...,t11: two key columns and eleven traits, thirteen columns
    // in all.
    for (int k = 1; k <= 11; ++k)
        text += QStringLiteral(",t%1").arg(k);
    text += QLatin1Char('\n');
    // Each plot line is its genotype and replication followed by ",1" eleven times, for example
    // A,1,1,...,1, so all four lines have the header's thirteen fields and only the trait count is
    // wrong.
    for (const char *plot : {"A,1", "A,2", "B,1", "B,2"})
        text += QLatin1String(plot) + QStringLiteral(",1").repeated(11) + QLatin1Char('\n');
    return text;
}

// A no-op adjustment, so the case is judged with the choice exactly as the helper proposes it.
const auto asProposed = [](TrialChoice &) {};
// The refusals of the analysis of variance, which REML (ZEV's choice for
// such a trial) does not make.
const auto byVariance = [](TrialChoice &c) { c.method = TrialMethod::Anova; };

// A small wide table: genotypes A and B in replications 1 and 2.
const QString kSmall = QStringLiteral("genotype,rep,yield\nA,1,10\nA,2,12\nB,1,14\nB,2,15\n");

// Each case spoils one thing in an otherwise readable table, so the expected sentence can only
// come from that one defect.
std::vector<RefusedCase> refusedCases()
{
    return {
        {"ValueNotANumber", QStringLiteral("genotype,rep,yield\nA,1,10\nA,2,1O\nB,1,14\nB,2,15\n"), asProposed,
         QStringLiteral("Line 3, column \"yield\": \"1O\" (genotype \"A\" in replication \"2\") is not a number; a "
                        "comma-separated table writes decimals with a point and no group separators."),
         3, QStringLiteral("yield")},
        {"GroupSeparator", QStringLiteral("genotype,rep,yield\nA,1,10\nA,2,\"1,234\"\nB,1,14\nB,2,15\n"), asProposed,
         QStringLiteral("Line 3, column \"yield\": \"1,234\" (genotype \"A\" in replication \"2\") is not a number; a "
                        "comma-separated table writes decimals with a point and no group separators."),
         3, QStringLiteral("yield")},
        {"MissingValue", QStringLiteral("genotype,rep,yield\nA,1,10\nA,2,NA\nB,1,14\nB,2,15\n"), byVariance,
         QStringLiteral("Line 3, column \"yield\": the value of genotype \"A\" in replication \"2\" is missing."), 3,
         QStringLiteral("yield")},
        {"MissingValueAsPoint", QStringLiteral("genotype,rep,yield\nA,1,10\nA,2,14\nB,1,.\nB,2,15\n"), byVariance,
         QStringLiteral("Line 4, column \"yield\": the value of genotype \"B\" in replication \"1\" is missing."), 4,
         QStringLiteral("yield")},
        {"MissingPlot", QStringLiteral("genotype,rep,yield\nA,1,10\nA,2,12\nB,1,14\n"), byVariance,
         QStringLiteral("Genotype \"B\" has no plot in replication \"2\": no line holds both (columns \"genotype\" "
                        "and \"rep\")."),
         0, QStringLiteral("genotype")},
        {"PlotGivenTwice", QStringLiteral("genotype,rep,yield\nA,1,10\nA,2,12\nB,1,14\nA,2,13\nB,2,15\n"), byVariance,
         QStringLiteral("Lines 3 and 5 both hold the plot of genotype \"A\" in replication \"2\" (columns "
                        "\"genotype\" and \"rep\")."),
         5, QStringLiteral("genotype")},
        {"GenotypeMissing", QStringLiteral("genotype,rep,yield\nA,1,10\n,2,12\nB,1,14\nB,2,15\n"), asProposed,
         QStringLiteral("Line 3, column \"genotype\": the genotype is missing."), 3, QStringLiteral("genotype")},
        {"OneGenotype", QStringLiteral("genotype,rep,yield\nA,1,10\nA,2,12\n"), byVariance,
         QStringLiteral("Column \"genotype\" names 1 genotype; the analysis needs at least 2."), 0,
         QStringLiteral("genotype")},
        {"OneReplication", QStringLiteral("genotype,rep,yield\nA,1,10\nB,1,12\n"), byVariance,
         QStringLiteral("Column \"rep\" names 1 replication; the analysis needs at least 2."), 0,
         QStringLiteral("rep")},
        {"ElevenTraits", elevenTraits(), [](TrialChoice &c) { c.traits.append(QStringLiteral("t11")); },
         QStringLiteral("11 traits are chosen; ZEV analyses at most 10 traits at a time."), 0, QString()},
        {"NoTrait", kSmall, [](TrialChoice &c) { c.traits.clear(); },
         QStringLiteral("No trait is chosen for the analysis."), 0, QString()},
        {"UnknownTrait", kSmall, [](TrialChoice &c) { c.traits = QStringList{QStringLiteral("yeild")}; },
         QStringLiteral("The table has no trait \"yeild\"; it offers \"yield\"."), 0, QString()},
        {"SameColumnTwice", kSmall, [](TrialChoice &c) { c.replicationColumn = c.genotypeColumn; },
         QStringLiteral("The genotype and the replication must be in two different columns, not both in column "
                        "\"genotype\"."),
         0, QStringLiteral("genotype")},
        {"QuoteNotClosed", QStringLiteral("genotype,rep,yield\nA,1,10\nA,2,\"12\nB,1,14\nB,2,15\n"), asProposed,
         QStringLiteral("Line 3, column \"yield\": the quoted field is not closed (a double quote is missing)."), 3,
         QStringLiteral("yield")},
        {"TextAfterQuote", QStringLiteral("genotype,rep,yield\nA,1,10\nA,2,\"12\"kg\nB,1,14\nB,2,15\n"), asProposed,
         QStringLiteral("Line 3, column \"yield\": text follows the closing double quote of a quoted field."), 3,
         QStringLiteral("yield")},
        {"TooManyFields", QStringLiteral("genotype,rep,yield\nA,1,10\nA,2,12,7\nB,1,14\nB,2,15\n"), asProposed,
         QStringLiteral("Line 3 has 4 fields, but line 1 names 3 columns."), 3, QString()},
        {"HeaderOnly", QStringLiteral("genotype,rep,yield\n"), asProposed,
         QStringLiteral("Line 1 names the columns, but no line after it holds a plot."), 1, QString()},
        {"Empty", QStringLiteral("\n\n"), asProposed,
         QStringLiteral("The table is empty: its first line should name the columns."), 0, QString()},
        {"NoSeparator", QStringLiteral("genotype rep yield\nA 1 10\n"), asProposed,
         QStringLiteral("Line 1 names only one column (\"genotype rep yield\"). ZEV reads tables whose columns are "
                        "separated by commas, semicolons or TABs."),
         1, QString()},
        {"TraitNamedTwice",
         QStringLiteral("genotype,rep,yield|CO_1:01,Yield|CO_1:02\nA,1,1,2\nA,2,1,2\nB,1,1,2\nB,2,1,2\n"), asProposed,
         QStringLiteral("Line 1: columns 3 and 4 both name the trait \"Yield\"; give each trait its own name."), 1,
         QStringLiteral("Yield|CO_1:02")},
        {"DecimalMarksMixed",
         QStringLiteral("genotype;rep;yield;height\nA;1;10,5;20\nA;2;12;21.5\nB;1;14;22\n"
                        "B;2;15;23\n"),
         asProposed,
         QStringLiteral("Line 3, column \"height\": \"21.5\" has a decimal point, but \"10,5\" (line 2, column "
                        "\"yield\") has a decimal comma. A table writes its decimals one way; ZEV does not guess "
                        "which is meant."),
         3, QStringLiteral("height")},
        {"EnvironmentNotChosen",
         QStringLiteral("location,genotype,rep,yield\nX,A,1,1\nX,A,2,2\nX,B,1,3\nX,B,2,5\n"
                        "Y,A,1,1\nY,A,2,2\nY,B,1,3\nY,B,2,5\n"),
         [](TrialChoice &c) {
             // No environment is chosen although column "location" holds two, which the expected
             // sentence lists as "X", "Y".
             c.environment.clear();
             // Uses the analysis of variance, as byVariance does, so the case does not depend on
             // what REML would do with the table.
             c.method = TrialMethod::Anova;
         },
         QStringLiteral("The table holds 2 environments in column \"location\" (\"X\", \"Y\"); ZEV analyses one at "
                        "a time. Choose one."),
         0, QStringLiteral("location")},
        {"EnvironmentUnknown",
         QStringLiteral("location,genotype,rep,yield\nX,A,1,1\nX,A,2,2\nX,B,1,3\nX,B,2,5\n"
                        "Y,A,1,1\nY,A,2,2\nY,B,1,3\nY,B,2,5\n"),
         [](TrialChoice &c) {
             // Names an environment the table does not hold, so the refusal lists the two it does
             // hold and the missing "Z".
             c.environment = QStringLiteral("Z");
             // Asks for a single environment, so the unknown name has to be resolved against the
             // column.
             c.scope = EnvironmentScope::One;
             c.method = TrialMethod::Anova;
         },
         QStringLiteral("The table holds 2 environments in column \"location\" (\"X\", \"Y\"); there is no \"Z\"; "
                        "ZEV analyses one at a time. Choose one."),
         0, QStringLiteral("location")},
        {"LongTraitGivenTwice",
         QStringLiteral("plot_id,genotype,rep,trait,value\n1,A,1,yield,10\n2,A,2,yield,12\n3,B,1,yield,14\n"
                        "4,B,2,yield,15\n4,B,2,yield,16\n"),
         asProposed, QStringLiteral("Lines 5 and 6 both give trait \"yield\" of genotype \"B\" in replication \"2\"."),
         6, QStringLiteral("trait")},
        {"LongTraitNotGiven",
         QStringLiteral("plot_id,genotype,rep,trait,value\n1,A,1,yield,10\n1,A,1,height,3\n2,A,2,yield,12\n"
                        "2,A,2,height,3\n3,B,1,yield,14\n4,B,2,yield,15\n4,B,2,height,3\n"),
         byVariance, QStringLiteral("No line gives trait \"height\" of genotype \"B\" in replication \"1\"."), 0,
         QStringLiteral("trait")},
        {"LineCountedAcrossAQuotedLineBreak",
         QStringLiteral("genotype,rep,yield,notes\nA,1,10,\"two\nlines\"\nA,2,12,\nB,1,x,\nB,2,15,\n"), asProposed,
         QStringLiteral("Line 5, column \"yield\": \"x\" (genotype \"B\" in replication \"1\") is not a number; a "
                        "comma-separated table writes decimals with a point and no group separators."),
         5, QStringLiteral("yield")},
    };
}

// Holds no state; every test instance gets its case through GetParam from refusedCases.
class TrialRefusalTest : public ::testing::TestWithParam<RefusedCase> {};

// Runs once for each RefusedCase, producing one named test per case.
TEST_P(TrialRefusalTest, NamesWhatIsWrongAndWhere)
{
    const RefusedCase &c = GetParam();
    // Runs the case's text and adjustment through the test helper and keeps the refusal it
    // reports.
    const TrialRefusal refusal = refusalOf(c.text, c.adjust);
    // The sentence must match word for word, quotes and punctuation included, since it is what the
    // breeder reads.
    EXPECT_EQ(refusal.text, c.message);
    // Line and column are checked apart from the text, so a correct sentence pointing at the wrong
    // place still fails.
    EXPECT_EQ(refusal.line, c.line);
    EXPECT_EQ(refusal.column, c.column);
}

// The suite prefix "Table" and each case's name form the test names, so ValueNotANumber appears as
// its own test.
INSTANTIATE_TEST_SUITE_P(Table, TrialRefusalTest, ::testing::ValuesIn(refusedCases()),
                         [](const ::testing::TestParamInfo<RefusedCase> &info) { return info.param.name; });

// The bound is on the values a table holds, not on its bytes: 6,666,667
// records of three columns are 20,000,001 values, one more than ZEV keeps.
TEST(TrialTableSizeTest, ATableBeyondTwentyMillionValuesIsRefusedBeforeItIsHeld)
{
    // Three columns, so every record counts as three values even where its fields are empty.
    QString text = QStringLiteral("genotype,rep,notes\n");
    text += QStringLiteral("A,,\n").repeated(6'666'667);
    // Left default so the test can read whatever readTrialTable writes into it.
    TrialRefusal refusal;
    // Calls the reader directly, with the C locale, rather than going through the refusal helper;
    // a false result together with the size sentence shows the table was refused.
    EXPECT_FALSE(readTrialTable(text, QLocale::c(), &refusal));
    EXPECT_EQ(refusal.text, QStringLiteral("The table holds more than 20,000,000 values (line 6666668); ZEV reads "
                                           "tables of up to 20,000,000 values."));
}

} // namespace
