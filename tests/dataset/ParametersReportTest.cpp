// Show Parameters' section of the result document, as the breeder reads it.

#include "dataset/ParametersReport.h"
#include "support/TextAssertions.h"

#include <gtest/gtest.h>

using namespace zev;

namespace {

// Each text gets a CR LF after it, the last one included, as the report ends its lines.
QString lines(std::initializer_list<const char *> texts)
{
    QString out;
    for (const char *text : texts)
        out += QString::fromUtf8(text) + QStringLiteral("\r\n");
    return out;
}

TEST(ParametersReport, TraitsWithSdVarianceAndHeritabilityThenBothCorrelationMatrices)
{
    // P = [4 1; 1 9], G = [1 0.5; 0.5 0]: SDs 2 and 3, h² 1/4 and 0,
    // r_P = 1/6; trait 2 has no genetic variance, so no genetic correlation.
    CovarianceMatrices m(2);
    m.P(1, 1) = 4;
    m.P(1, 2) = m.P(2, 1) = 1;
    m.P(2, 2) = 9;
    m.G(1, 1) = 1;
    m.G(1, 2) = m.G(2, 1) = 0.5;
    GeneticParameters p = GeneticParameters::fromCovariances(m);
    // Only the first trait is named, so the report calls the second "Trait 2".
    p.traitNames = QStringList{QStringLiteral("Weight")};

    // The section opens with three empty lines and a rule of 119 asterisks before the lines built
    // below.
    const QString expected = QStringLiteral("\r\n\r\n\r\n") + QString(119, QLatin1Char('*')) + QStringLiteral("\r\n")
        + lines({"Genetic Parameters of the Data Set",
                 "",
                 "Traits : 2",
                 "",
                 "Trait             Phenotypic SD Phenotypic variance        Heritability",
                 " 1 Weight                     2                   4              0.2500",
                 " 2 Trait 2                    3                   9              0.0000",
                 "",
                 "Phenotypic Correlations :",
                 "",
                 "                    1         2",
                 " 1 Weight      1.0000    0.1667",
                 " 2 Trait 2     0.1667    1.0000",
                 "",
                 "Genetic Correlations :",
                 "",
                 "                    1         2",
                 " 1 Weight      1.0000         -",
                 " 2 Trait 2          -         -",
                 "-: not defined, as the genetic variance of the trait is not positive"});
    // Comparing std::string values lets gtest print both texts when they differ.
    EXPECT_EQ(ParametersReport::compose(p, QLocale::c()).toStdString(), expected.toStdString());
}

TEST(ParametersReport, ATraitWithoutPhenotypicVarianceIsNotDefinedAndNumbersFollowTheLocale)
{
    // Only trait 1 has variances: its SD is √2.25 = 1.5 and h2 = 0.5625 / 2.25 = 0.25, written
    // with German decimal commas. Trait 2, with P(2,2) = 0, is not defined throughout.
    CovarianceMatrices m(2);
    m.P(1, 1) = 2.25;
    m.G(1, 1) = 0.5625;
    const QString report = ParametersReport::compose(GeneticParameters::fromCovariances(m), QLocale(QLocale::German));
    EXPECT_CONTAINS(report,
                    QStringLiteral(" 1 Trait 1                  1,5                2,25              0,2500\r\n"));
    EXPECT_CONTAINS(report,
                    QStringLiteral(" 2 Trait 2          not defined         not defined         not defined\r\n"
                                   "not defined: the phenotypic variance P(k,k) of the trait is not positive\r\n"));
    // Trait 2's genetic correlations show "-", which here is explained by its phenotypic variance,
    // not its genetic one.
    EXPECT_CONTAINS(report, QStringLiteral("-: not defined, as the phenotypic variance of the trait is not positive"));
}

} // namespace

namespace {

TEST(ParametersReport, SdsAndVariancesHaveSixSignificantDigitsWrittenOut)
{
    CovarianceMatrices m(2);
    // h2 = 123456.7 / 1234567 = 0.1, and for trait 2 it is 1 / 2 = 0.5. Six significant digits
    // turn the variance 1234567 into 1234570 and its SD into 1111.11, both written out with no
    // exponent.
    m.P(1, 1) = 1234567;
    m.G(1, 1) = 123456.7;
    m.P(2, 2) = 2;
    m.G(2, 2) = 1;
    const QString report = ParametersReport::compose(GeneticParameters::fromCovariances(m), QLocale::c());
    // √1234567 = 1111.1107..., √2 = 1.4142135...
    EXPECT_CONTAINS(report,
                    QStringLiteral(" 1 Trait 1              1111.11             1234570              0.1000\r\n"));
    EXPECT_CONTAINS(report,
                    QStringLiteral(" 2 Trait 2              1.41421                   2              0.5000\r\n"));
}

} // namespace
