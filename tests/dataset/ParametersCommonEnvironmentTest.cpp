// The parameters file's common environment: the c2 column and the optional
// block of common-environment correlations an index on relatives uses.

#include "dataset/ParametersFile.h"

#include <gtest/gtest.h>

using namespace zev;

namespace {

// A fourth column c2 follows h2, and Backfat leaves it empty with a trailing comma. Each matrix,
// the common-environment one included, is given as a lower triangle.
const QString kWithCommonEnvironment = QStringLiteral("trait,sd,h2,c2\n"
                                                      "Daily gain,80,0.3,0.1\n"
                                                      "Backfat,2.5,0.5,\n"
                                                      "phenotypic correlations\n"
                                                      "1\n"
                                                      "0.2,1\n"
                                                      "genetic correlations\n"
                                                      "1\n"
                                                      "0.1,1\n"
                                                      "common environment correlations\n"
                                                      "1\n"
                                                      "0.3,1\n");

TEST(ParametersFileCommonEnvironment, ReadsC2AndTheirCorrelations)
{
    ParametersRefusal refusal;
    const std::optional<GeneticParameters> p = ParametersFile::parse(kWithCommonEnvironment, &refusal);
    // parse returns no value on a refusal; streaming the refusal's text makes a failed assertion
    // say why.
    ASSERT_TRUE(p) << refusal.text.toStdString();
    // Backfat's empty c2 field reads as 0.0.
    EXPECT_EQ(p->commonEnvironment, (std::vector<double>{0.1, 0.0}));
    // Only row 2, column 1 was written; the 1-based accessor gives 0.3 for both (2,1) and (1,2),
    // so the triangle is mirrored.
    EXPECT_EQ(p->commonEnvironmentCorrelations(2, 1), 0.3);
    EXPECT_EQ(p->commonEnvironmentCorrelations(1, 2), 0.3);
}

TEST(ParametersFileCommonEnvironment, WithoutThemC2IsZeroAndTheCorrelationsTheIdentity)
{
    ParametersRefusal refusal;
    // There is no c2 column and no common-environment block, and the expectations below show both
    // defaulting: c2 to 0 for each trait and the matrix to the identity.
    const std::optional<GeneticParameters> p = ParametersFile::parse(
        QStringLiteral("trait,sd,h2\nA,1,0.2\nB,1,0.3\nphenotypic correlations\n1\n0,1\ngenetic correlations\n1\n0,1\n"),
        &refusal);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->commonEnvironment, (std::vector<double>{0.0, 0.0}));
    EXPECT_EQ(p->commonEnvironmentCorrelations(2, 1), 0.0);
}

TEST(ParametersFileCommonEnvironment, RefusesC2AboveWhatTheHeritabilityLeaves)
{
    struct Case {
        QString line;
        QString why;
    };
    const Case cases[] = {
        {QStringLiteral("Daily gain,80,0.3,0.8"),
         QStringLiteral("Line 2: the c2 of \"Daily gain\" is 0.8; c2 + h2 is above 1; the two are shares of one "
                        "phenotypic variance.")},
        {QStringLiteral("Daily gain,80,0.3,-0.1"),
         QStringLiteral("Line 2: the c2 of \"Daily gain\" is -0.1; a common-environment fraction c2 lies between 0 "
                        "and 1.")},
        {QStringLiteral("Daily gain,80,0.3,x"), QStringLiteral("Line 2: the c2 of \"Daily gain\" is \"x\", not a number.")},
    };
    for (const Case &c : cases) {
        QString text = kWithCommonEnvironment;
        text.replace(QStringLiteral("Daily gain,80,0.3,0.1"), c.line);
        ParametersRefusal refusal;
        EXPECT_FALSE(ParametersFile::parse(text, &refusal));
        EXPECT_EQ(refusal.text, c.why);
        EXPECT_EQ(refusal.line, 2);
    }
}

TEST(ParametersFileCommonEnvironment, RefusesTheirCorrelationsTwice)
{
    ParametersRefusal refusal;
    EXPECT_FALSE(ParametersFile::parse(kWithCommonEnvironment + QStringLiteral("common environment correlations\n1\n0,1\n"),
                                       &refusal));
    EXPECT_EQ(refusal.text,
              QStringLiteral("Line 13: the common-environment correlations are given twice (also from line 10)."));
}

} // namespace
