// The sources file: the example a breeder writes, with and without its
// header, custom sources with their relationships, and every refusal naming
// its line.

#include "sources/SourcesFile.h"

#include <gtest/gtest.h>

using namespace zev;

namespace {

// The data set's two traits; a sources line may name a trait by its number, 1 or 2, or by one of
// these names, so "Daily gain;Backfat" reads as traits {1, 2}.
const QStringList kTraits = {QStringLiteral("Daily gain"), QStringLiteral("Backfat")};

// Throws the parser's own refusal text when parsing fails, so a test that expects a file to parse
// stops with that reason instead of dereferencing an empty optional.
SourceSet parsed(const QString &text)
{
    SourcesRefusal refusal;
    std::optional<SourceSet> sources = SourcesFile::parse(text, kTraits, &refusal);
    if (!sources)
        throw std::logic_error(refusal.text.toStdString());
    return *sources;
}

TEST(SourcesFile, ReadsTheStandardSourcesWithOrWithoutHeader)
{
    const QString body = QStringLiteral("own,1,1;2,\n"
                                        "full-sibs,6,1,yes\n"
                                        "paternal half-sibs,40,Daily gain;Backfat,\n"
                                        "progeny,20,2,\n"
                                        "dam,1,1,\n");
    // The same five lines are read once bare and once after a header ending in CR LF, so neither
    // header detection nor the line ending may change what is read.
    for (const QString &text : {body, QStringLiteral("source,n,traits,common environment\r\n") + body}) {
        const SourceSet sources = parsed(text);
        ASSERT_EQ(sources.count(), 5);
        EXPECT_EQ(sources.source(0).name, QStringLiteral("own"));
        EXPECT_EQ(sources.source(0).traits, (std::vector<int>{1, 2}));
        EXPECT_EQ(sources.source(1).n, 6);
        EXPECT_TRUE(sources.source(1).commonEnvironment);
        EXPECT_EQ(sources.source(2).kind, SourceKind::HalfSibs);
        EXPECT_EQ(sources.source(2).traits, (std::vector<int>{1, 2}));
        // w for half-sibs and a for progeny and dam come from the kind itself, since these
        // standard lines carry no a or w column; trait names on the half-sibs line resolve to the
        // same numbers as "1;2" on the own line.
        EXPECT_EQ(sources.source(2).w, 0.25);
        EXPECT_EQ(sources.source(3).a, 0.5);
        EXPECT_EQ(sources.source(4).a, 0.5);
        EXPECT_TRUE(sources.problem(2).isEmpty());
    }
}

// An empty common-environment field takes the kind's default, under which full-sibs share the
// candidate's environment; an explicit "no" separates them.
TEST(SourcesFile, EmptyCommonEnvironmentIsTheKindsOwnAndNoSeparatesLittermates)
{
    const SourceSet sources = parsed(QStringLiteral("own,1,1,\nfull-sibs,6,1,no\n"));
    EXPECT_FALSE(sources.source(1).commonEnvironment);
    EXPECT_FALSE(sources.sharesEnvironment(0, 1));
    EXPECT_TRUE(parsed(QStringLiteral("own,1,1,\nfull-sibs,6,1,\n")).sharesEnvironment(0, 1));
}

TEST(SourcesFile, CustomSourcesCarryTheirRelationships)
{
    // Fields after the first four follow the header: a, w, then one q:SOURCE column per source.
    // Fractions such as 1/4 and 1/16 read as 0.25 and 0.0625. The own line's q:grandsire of 0.25
    // gives relationship(0, 1), although the grandsire line leaves its own q:own empty. The
    // cousins line's two q values of 1/8 give relationship(0, 2) and relationship(1, 2).
    const SourceSet sources = parsed(QStringLiteral("source,n,traits,common environment,a,w,q:own,q:grandsire\n"
                                                    "own,1,1,,,,,0.25\n"
                                                    "custom:grandsire,1,1;2,,1/4,,,\n"
                                                    "custom:cousins,12,2,,0.125,1/16,1/8,1/8\n"));
    ASSERT_EQ(sources.count(), 3);
    EXPECT_EQ(sources.source(1).name, QStringLiteral("grandsire"));
    EXPECT_EQ(sources.source(1).a, 0.25);
    EXPECT_EQ(sources.source(2).w, 0.0625);
    EXPECT_EQ(sources.relationship(0, 1), 0.25);
    EXPECT_EQ(sources.relationship(0, 2), 0.125);
    EXPECT_EQ(sources.relationship(1, 2), 0.125);
}

struct Refusal {
    const char *name;
    const char *text;
    int line;
    const char *why;
};

const Refusal kRefusals[] = {
    {"an unknown source", "own,1,1,\ncousins,4,1,\n", 2,
     "Line 2: \"cousins\" is no source; a source is own, dam, sire, full-sibs, half-sibs, progeny or custom:NAME."},
    {"n below 1", "own,1,1,\nprogeny,0,1,\n", 2, "Line 2: n is 0; a source is the mean of at least 1 relative."},
    {"n not whole", "progeny,2.5,1,\n", 1, "Line 1: n is \"2.5\", not a whole number of relatives."},
    {"a dam of two", "dam,2,1,\n", 1, "Line 1: \"dam\" is one animal, n is 1, not 2."},
    {"an unknown trait", "own,1,1;Litter size,\n", 1,
     "Line 1: the trait \"Litter size\" is not a trait of the data set (1 to 2 or a trait's name)."},
    {"a trait twice", "own,1,1;Daily gain,\n", 1, "Line 1: \"own\" records trait 1 twice."},
    {"no trait", "own,1,,\n", 1,
     "Line 1: the source records no trait; list the traits separated by semicolons, such as 1;2."},
    {"a source twice", "own,1,1,\ndam,1,1,\nown,1,2,\n", 3, "Line 3: \"own\" is given twice (also on line 1)."},
    {"a common environment of maybe", "full-sibs,3,1,maybe\n", 1,
     "Line 1: the common environment is yes, no or empty, not \"maybe\"."},
    {"a custom source without q", "source,n,traits,common environment,a,w\nown,1,1,,,\ncustom:x,1,1,,0.5,\n", 3,
     "Line 3: the custom source \"x\" has no q to \"own\" (a column q:own)."},
    {"a custom source without a", "source,n,traits,common environment,a,w,q:own\nown,1,1,,,,\ncustom:x,1,1,,,,0.5\n",
     3, "Line 3: the custom source \"x\" has no a, its relationship to the candidate (a column a)."},
    {"a custom source of many without w", "source,n,traits,common environment,a,q:own\ncustom:x,3,1,,0.5,0.5\n", 2,
     "Line 2: the custom source \"x\" of 3 relatives has no w, their relationship to each other (a column w)."},
    {"a relationship above 1", "source,n,traits,common environment,a\ncustom:x,1,1,,5/4\n", 2,
     "Line 2: a of \"x\" is 5/4; a relationship lies between 0 and 1."},
    {"a negative q", "source,n,traits,common environment,a,q:own\nown,1,1,,,\ncustom:x,1,1,,0.5,-0.1\n", 3,
     "Line 3: q between \"x\" and \"own\" is -0.1; a relationship lies between 0 and 1."},
    {"a q between standard sources", "source,n,traits,common environment,q:own\nown,1,1,,\ndam,1,1,,0.3\n", 3,
     "Line 3: q between \"dam\" and \"own\" is fixed; q is given for custom sources only."},
    {"a on a standard line", "source,n,traits,common environment,a\ndam,1,1,,0.3\n", 2,
     "Line 2: a of \"dam\" is fixed; a and w are given for custom sources only."},
    {"a wrong header", "source,n,trait list,common environment\nown,1,1,\n", 1,
     "Line 1: the header names the columns source,n,traits,common environment first, then a, w and q:SOURCE as "
     "custom sources need them."},
    {"custom columns without a header", "own,1,1,\ncustom:x,1,1,,0.5\n", 2,
     "Line 2: the line has more than four fields; a file without a header has the columns source,n,traits,common "
     "environment, and a custom source's a, w and q:SOURCE need a header that names them."},
};

// For each case, parse must fail, the refusal must name the expected line, and its text must match
// word for word; the trace names the failing case.
TEST(SourcesFile, RefusalsNameTheLine)
{
    for (const Refusal &r : kRefusals) {
        SCOPED_TRACE(r.name);
        SourcesRefusal refusal;
        EXPECT_FALSE(SourcesFile::parse(QString::fromUtf8(r.text), kTraits, &refusal));
        EXPECT_EQ(refusal.line, r.line);
        EXPECT_EQ(refusal.text.toStdString(), r.why);
    }
}

TEST(SourcesFile, AFileThatCannotBeReadIsLineZero)
{
    SourcesRefusal refusal;
    EXPECT_FALSE(SourcesFile::read(QStringLiteral("/nonexistent/sources.csv"), kTraits, &refusal));
    EXPECT_EQ(refusal.line, 0);
    EXPECT_FALSE(refusal.text.isEmpty());
}

} // namespace
