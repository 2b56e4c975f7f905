// The standard sources' relationships against the textbook values for an
// outbred population with unrelated mates (Falconer & Mackay 1996, table
// 9.1 and ch. 13; Cameron 1997, ch. 4): additive relationship = twice the
// coefficient of coancestry.

#include "sources/StandardRelationships.h"

#include <gtest/gtest.h>

using namespace zev;

namespace {

// Expected values for one kind of source. Own, Dam and Sire are single animals, so their rows
// expect w = 0.
struct Within {
    SourceKind kind;
    double a; // to the candidate
    double w; // between two relatives of the kind
    bool e;   // common environment among them
};

// Values follow additive relationship = twice coancestry: progeny of different unrelated mates are
// half-sibs, with coancestry 1/8, so w = 0.25.
const Within kWithin[] = {
    {SourceKind::Own, 1.0, 0.0, false},
    {SourceKind::Dam, 0.5, 0.0, false},       // parent–offspring
    {SourceKind::Sire, 0.5, 0.0, false},      // parent–offspring
    {SourceKind::FullSibs, 0.5, 0.5, true},   // full-sibs, littermates
    {SourceKind::HalfSibs, 0.25, 0.25, false}, // paternal half-sibs, other dams
    {SourceKind::Progeny, 0.5, 0.25, false},  // offspring of different mates: half-sibs
};

TEST(StandardRelationships, EachKindToTheCandidateAndWithin)
{
    // SCOPED_TRACE tags any failure with the kind's name, so the failing row can be told apart.
    for (const Within &row : kWithin) {
        SCOPED_TRACE(sourceKindName(row.kind).toStdString());
        // Exact EXPECT_EQ on doubles works because 1, 0.5, 0.25 and 0.125 are exact in binary.
        EXPECT_EQ(StandardRelationships::toCandidate(row.kind), row.a);
        EXPECT_EQ(StandardRelationships::within(row.kind), row.w);
        EXPECT_EQ(StandardRelationships::commonEnvironmentWithin(row.kind), row.e);
    }
}

struct Between {
    SourceKind first;
    SourceKind second;
    double q;
};

// Each unordered pair appears once, and the test checks both orders. For example, HalfSibs with
// Progeny is half the half-sib relationship: 0.25 · 0.5 = 0.125.
const Between kBetween[] = {
    {SourceKind::Own, SourceKind::Dam, 0.5},          {SourceKind::Own, SourceKind::Sire, 0.5},
    {SourceKind::Own, SourceKind::FullSibs, 0.5},     {SourceKind::Own, SourceKind::HalfSibs, 0.25},
    {SourceKind::Own, SourceKind::Progeny, 0.5},      {SourceKind::Dam, SourceKind::Sire, 0.0},
    {SourceKind::Dam, SourceKind::FullSibs, 0.5},     {SourceKind::Dam, SourceKind::HalfSibs, 0.0},
    {SourceKind::Dam, SourceKind::Progeny, 0.25},     {SourceKind::Sire, SourceKind::FullSibs, 0.5},
    {SourceKind::Sire, SourceKind::HalfSibs, 0.5},    {SourceKind::Sire, SourceKind::Progeny, 0.25},
    {SourceKind::FullSibs, SourceKind::HalfSibs, 0.25}, {SourceKind::FullSibs, SourceKind::Progeny, 0.25},
    {SourceKind::HalfSibs, SourceKind::Progeny, 0.125},
};

TEST(StandardRelationships, BetweenKindsBothWays)
{
    for (const Between &row : kBetween) {
        SCOPED_TRACE(sourceKindName(row.first).toStdString() + " " + sourceKindName(row.second).toStdString());
        EXPECT_EQ(StandardRelationships::between(row.first, row.second), row.q);
        EXPECT_EQ(StandardRelationships::between(row.second, row.first), row.q);
    }
}

TEST(StandardRelationships, OnlyTheCandidateAndItsLittermatesShareAnEnvironment)
{
    // All six kinds give 36 ordered pairs, including each kind with itself.
    const SourceKind kinds[] = {SourceKind::Own,      SourceKind::Dam,      SourceKind::Sire,
                                SourceKind::FullSibs, SourceKind::HalfSibs, SourceKind::Progeny};
    for (SourceKind s : kinds)
        for (SourceKind t : kinds) {
            // FullSibs with FullSibs is expected false here, although
            // commonEnvironmentWithin(FullSibs) is true.
            const bool littermates = (s == SourceKind::Own && t == SourceKind::FullSibs)
                || (s == SourceKind::FullSibs && t == SourceKind::Own);
            EXPECT_EQ(StandardRelationships::commonEnvironmentBetween(s, t), littermates);
        }
}

TEST(StandardRelationships, KindNamesRoundTripAndPaternalHalfSibsIsHalfSibs)
{
    for (const Within &row : kWithin)
        EXPECT_EQ(sourceKindNamed(sourceKindName(row.kind)), row.kind);
    // The paternal half-sibs spelling, capitalised and with a doubled space, must still map to
    // HalfSibs.
    EXPECT_EQ(sourceKindNamed(QStringLiteral("Paternal  half-sibs")), SourceKind::HalfSibs);
    EXPECT_EQ(sourceKindNamed(QStringLiteral("cousins")), std::nullopt);
}

} // namespace
