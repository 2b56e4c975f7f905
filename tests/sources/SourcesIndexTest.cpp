// The index on relatives' records against the textbooks' closed forms
// (Falconer & Mackay 1996, ch. 13; Cameron 1997, ch. 3–4), a two-trait
// example with four sources worked in exact fractions (the numbers below
// were computed with rational arithmetic, independently of ZEV), the
// General index it must equal for the candidate's own records alone, and
// the requests it refuses.

#include "SourcesTestData.h"
#include "algebra/IndexEngine.h"
#include "sources/SourcesConstruction.h"
#include "sources/SourcesIndex.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace zev;
using namespace zev::test;

namespace {

SourcesConstruction constructed(const SourcesRequest &request, IndexKind kind = IndexKind::General)
{
    QString why;
    std::optional<SourcesConstruction> built = SourcesConstruction::construct(request, kind, &why);
    if (!built)
        throw std::logic_error(why.toStdString());
    return std::move(*built);
}

// Progeny test: the mean of n progeny, each out of a different mate,
// predicts the breeding value with accuracy √(n / (n + (4 − h²)/h²)).
TEST(SourcesIndex, ProgenyTestAccuracy)
{
    for (double h2 : {0.1, 0.25, 0.5})
        for (int n : {1, 5, 20, 100}) {
            SourcesRequest request = oneTrait(h2);
            request.sources.add(InformationSource::standard(SourceKind::Progeny, n, {1}));
            const double expected = std::sqrt(n / (n + (4.0 - h2) / h2));
            EXPECT_NEAR(constructed(request).result.rIH, expected, 1e-13) << "h2 " << h2 << " n " << n;
        }
}

// Sib selection on the mean of n paternal half-sibs, the candidate left out:
// r = a h √(n / (1 + (n − 1) t)) with a = 1/4 and t = h²/4 (Falconer &
// Mackay, sib selection).
TEST(SourcesIndex, HalfSibMeanAccuracy)
{
    for (double h2 : {0.1, 0.3, 0.6})
        for (int n : {1, 10, 50}) {
            SourcesRequest request = oneTrait(h2);
            request.sources.add(InformationSource::standard(SourceKind::HalfSibs, n, {1}));
            const double t = h2 / 4.0;
            const double expected = 0.25 * std::sqrt(h2) * std::sqrt(n / (1.0 + (n - 1) * t));
            EXPECT_NEAR(constructed(request).result.rIH, expected, 1e-13) << "h2 " << h2 << " n " << n;
        }
}

// Own record and the mean of n littermate full-sibs: the two-source family
// index with σP = 1. The sibs' intraclass correlation is t = h²/2 + c², the
// candidate's covariance with their mean t too; b solves the 2 × 2 normal
// equations in closed form and r² = (b1 h² + b2 h²/2) / h².
TEST(SourcesIndex, OwnRecordAndFullSibMeanWithCommonEnvironment)
{
    struct Case {
        double h2, c2;
        int n;
    };
    for (const Case &c : {Case{0.3, 0.1, 6}, Case{0.1, 0.2, 10}, Case{0.5, 0.0, 3}, Case{0.2, 0.3, 1}}) {
        SourcesRequest request = oneTrait(c.h2, c.c2);
        request.sources.add(InformationSource::standard(SourceKind::Own, 1, {1}));
        request.sources.add(InformationSource::standard(SourceKind::FullSibs, c.n, {1}));
        const double t = c.h2 / 2.0 + c.c2;
        const double z = (1.0 + (c.n - 1) * t) / c.n;
        const double g1 = c.h2, g2 = c.h2 / 2.0;
        const double D = z - t * t;
        const double b1 = (z * g1 - t * g2) / D, b2 = (g2 - t * g1) / D;
        const SourcesConstruction built = constructed(request);
        SCOPED_TRACE(c.n);
        EXPECT_NEAR(built.result.b[0], b1, 1e-13);
        EXPECT_NEAR(built.result.b[1], b2, 1e-13);
        EXPECT_NEAR(built.result.rIH, std::sqrt((b1 * g1 + b2 * g2) / c.h2), 1e-13);
        EXPECT_NEAR(*built.ownAloneAccuracy, std::sqrt(c.h2), 1e-13);
    }
}

TEST(SourcesIndex, TwoTraitsFourSourcesInExactFractions)
{
    const SourcesConstruction built = constructed(twoTraitExample());
    // Pairs: own 1, own 2, full-sibs 1, progeny 2, dam 1.
    const double P[5][5] = {
        {4, 2, 1, 1.0 / 4, 1.0 / 2},         {2, 9, 1.0 / 2, 3.0 / 2, 1.0 / 4},
        {1, 1.0 / 2, 7.0 / 4, 1.0 / 8, 1.0 / 2}, {1.0 / 4, 3.0 / 2, 1.0 / 8, 63.0 / 40, 1.0 / 8},
        {1.0 / 2, 1.0 / 4, 1.0 / 2, 1.0 / 8, 4},
    };
    const double G12[5][2] = {{1, 0.5}, {0.5, 3}, {0.5, 0.25}, {0.25, 1.5}, {0.5, 0.25}};
    ASSERT_EQ(built.index.pairs.size(), 5u);
    for (int i = 1; i <= 5; ++i) {
        for (int j = 1; j <= 5; ++j)
            EXPECT_DOUBLE_EQ(built.index.P(i, j), P[i - 1][j - 1]) << i << "," << j;
        for (int l = 1; l <= 2; ++l)
            EXPECT_DOUBLE_EQ(built.index.G12(i, l), G12[i - 1][l - 1]) << i << "," << l;
    }
    const double b[5] = {51447.0 / 138427, 23606.0 / 138427, 45540.0 / 138427, 139510.0 / 138427,
                         25300.0 / 138427};
    for (int i = 0; i < 5; ++i)
        EXPECT_NEAR(built.result.b[static_cast<size_t>(i)], b[i], 1e-13);
    EXPECT_NEAR(built.result.VI, 1181223.0 / 276854, 1e-12);
    EXPECT_NEAR(built.result.VH, 9.0, 1e-12);
    EXPECT_NEAR(built.result.rIH, 0.68852433004825928612, 1e-13);
    EXPECT_NEAR(built.result.Rsp[0], 0.46706186537403982320, 1e-13);
    EXPECT_NEAR(built.result.Rsp[1], 1.13144925939669821197, 1e-13);
    const double shares[4] = {0.10947000943039134702, 0.01871967592448634204, 0.17172932507006763093,
                              0.01514334244501249490};
    ASSERT_EQ(built.contributions.size(), 4u);
    for (int s = 0; s < 4; ++s)
        EXPECT_NEAR(*built.contributions[static_cast<size_t>(s)].share, shares[s], 1e-12);
    EXPECT_EQ(built.ownTraits, (std::vector<int>{1, 2}));
    EXPECT_NEAR(*built.ownAloneAccuracy, 0.52786914413833030304, 1e-13);
}

// With the single source own (n = 1) the criterion is the candidate's own
// records: every kind equals today's index on the same traits.
TEST(SourcesIndex, OwnRecordsAloneEqualTheIndexOnTheTraits)
{
    SourcesRequest request = twoTraitExample();
    request.sources = SourceSet();
    request.sources.add(InformationSource::standard(SourceKind::Own, 1, {2, 1}));
    request.restrictedTraits = {2};
    request.restrictionDegrees = {0.5};
    request.desiredGains = {1.0, 2.0};
    IndexProblem plain(2);
    plain.data = request.data;
    plain.criterionTraits = {2, 1};
    plain.objectiveTraits = request.objectiveTraits;
    plain.restrictedTraits = request.restrictedTraits;
    plain.restrictionDegrees = request.restrictionDegrees;
    plain.desiredGains = request.desiredGains;
    for (IndexKind kind : {IndexKind::General, IndexKind::CompletelyRestricted, IndexKind::PartiallyRestricted,
                           IndexKind::DesiredGain}) {
        SCOPED_TRACE(static_cast<int>(kind));
        const IndexResult expected = IndexEngine::construct(plain, kind);
        const SourcesConstruction built = constructed(request, kind);
        ASSERT_EQ(built.result.b.size(), expected.b.size());
        for (size_t i = 0; i < expected.b.size(); ++i)
            EXPECT_NEAR(built.result.b[i], expected.b[i], 1e-12);
        EXPECT_NEAR(built.result.rIH, expected.rIH, 1e-12);
        EXPECT_NEAR(built.result.DH, expected.DH, 1e-12);
        for (size_t j = 0; j < expected.Rsp.size(); ++j)
            EXPECT_NEAR(built.result.Rsp[j], expected.Rsp[j], 1e-12);
        EXPECT_EQ(built.contributions.size(), 1u);
        EXPECT_EQ(built.contributions[0].share, 1.0);
    }
}

// The restricted kinds restrict the objective's traits, as always: the
// candidate's breeding value for trait 2 does not move.
TEST(SourcesIndex, RestrictedIndexHoldsTheObjectiveTrait)
{
    SourcesRequest request = twoTraitExample();
    request.restrictedTraits = {2};
    const SourcesConstruction built = constructed(request, IndexKind::CompletelyRestricted);
    EXPECT_NEAR(built.result.Rsp[1], 0.0, 1e-12);
    EXPECT_GT(built.result.Rsp[0], 0.0);
}

SourceSet customPair(double a, double w, std::optional<double> q)
{
    SourceSet sources;
    sources.add(InformationSource::standard(SourceKind::Own, 1, {1}));
    sources.add(InformationSource::custom(QStringLiteral("cousins"), 5, {1}, a, w, false));
    if (q)
        sources.setRelationship(QStringLiteral("cousins"), QStringLiteral("own"), *q);
    return sources;
}

TEST(SourcesIndex, RefusesWhatCannotBeAnIndex)
{
    struct Case {
        const char *name;
        SourceSet sources;
        double c2;
        const char *why;
    };
    SourceSet noRecords;
    noRecords.add(InformationSource::standard(SourceKind::Progeny, 0, {1}));
    SourceSet twoDams;
    twoDams.add(InformationSource::standard(SourceKind::Dam, 2, {1}));
    SourceSet otherTrait;
    otherTrait.add(InformationSource::standard(SourceKind::Own, 1, {2}));
    const Case cases[] = {
        {"n below 1", noRecords, 0.0, "\"progeny\" has 0 relatives; a source is at least 1"},
        {"a dam of two", twoDams, 0.0, "\"dam\" is one animal, n is 1, not 2"},
        {"a out of range", customPair(1.5, 0.25, 0.1), 0.0,
         "the relationship a of \"cousins\" to the candidate is 1.5; a relationship lies between 0 and 1"},
        {"w out of range", customPair(0.1, -0.25, 0.1), 0.0,
         "the relationship w within \"cousins\" is -0.25; a relationship lies between 0 and 1"},
        {"q out of range", customPair(0.1, 0.25, 2.0), 0.0,
         "the relationship q between \"own\" and \"cousins\" is 2; a relationship lies between 0 and 1"},
        {"q missing", customPair(0.1, 0.25, std::nullopt), 0.0,
         "the relationship q between \"own\" and \"cousins\" is not given"},
        {"a trait beyond the data set", otherTrait, 0.0, "\"own\" records trait 2; the data set has traits 1 to 1"},
        {"c2 + h2 above 1", customPair(0.1, 0.25, 0.1), 0.75,
         "trait 1: c2 + h2 is above 1; the two are shares of one phenotypic variance"},
        {"no source", SourceSet(), 0.0, "no source of information is given"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        SourcesRequest request = oneTrait(0.3, c.c2);
        request.sources = c.sources;
        QString why;
        EXPECT_FALSE(SourcesIndex::build(request, &why));
        EXPECT_EQ(why, QString::fromUtf8(c.why));
    }
}

TEST(SourcesIndex, RefusesMoreThanThirtyPairs)
{
    SourcesRequest request(10);
    for (int k = 1; k <= 10; ++k) {
        request.data.P(k, k) = 1.0;
        request.data.G(k, k) = 0.2;
    }
    request.objectiveTraits = {1};
    const std::vector<int> all = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    for (SourceKind kind : {SourceKind::Own, SourceKind::Dam, SourceKind::Sire})
        request.sources.add(InformationSource::standard(kind, 1, all));
    QString why;
    EXPECT_TRUE(SourcesIndex::build(request, &why)) << why.toStdString();
    request.sources.add(InformationSource::standard(SourceKind::Progeny, 10, {1}));
    EXPECT_FALSE(SourcesIndex::build(request, &why));
    EXPECT_EQ(why, QStringLiteral("the sources record 31 traits in all; an index takes at most 30"));
}

} // namespace
