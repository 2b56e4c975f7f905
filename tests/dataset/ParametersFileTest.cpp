// The parameters text file: the forms it takes, and every refusal with the
// sentence (naming the line) the breeder reads.

#include "dataset/ParametersFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace zev;

namespace {

// Two traits, full matrices.
const QString kTwoTraits = QStringLiteral("trait,sd,h2\n"
                                          "Weight,10,0.25\n"
                                          "Height,2,0.36\n"
                                          "phenotypic correlations\n"
                                          "1,0.5\n"
                                          "0.5,1\n"
                                          "genetic correlations\n"
                                          "1,0.4\n"
                                          "0.4,1\n");

// EXPECT rather than ASSERT lets a helper that returns a value record the failure. A refused text
// then yields a one-trait GeneticParameters, so the caller's checks fail instead of reading an
// empty optional.
GeneticParameters parsed(const QString &text)
{
    ParametersRefusal refusal;
    const std::optional<GeneticParameters> p = ParametersFile::parse(text, &refusal);
    EXPECT_TRUE(p) << refusal.text.toStdString();
    return p ? *p : GeneticParameters(1);
}

TEST(ParametersFile, ReadsNamesSpreadsHeritabilitiesAndFullMatrices)
{
    const GeneticParameters p = parsed(kTwoTraits);
    ASSERT_EQ(p.traitCount(), 2);
    EXPECT_EQ(p.traitNames, (QStringList{QStringLiteral("Weight"), QStringLiteral("Height")}));
    // The header's second column sd sets spread to StandardDeviation, and spreads keeps the SDs as
    // typed.
    EXPECT_EQ(p.spread, PhenotypicSpread::StandardDeviation);
    EXPECT_EQ(p.spreads, (std::vector<double>{10, 2}));
    EXPECT_EQ(p.heritabilities, (std::vector<double>{0.25, 0.36}));
    // Matrix accessors take 1-based trait numbers, and a full matrix reads the same both ways
    // round.
    EXPECT_EQ(p.phenotypicCorrelations(1, 2), 0.5);
    EXPECT_EQ(p.phenotypicCorrelations(2, 1), 0.5);
    EXPECT_EQ(p.geneticCorrelations(2, 1), 0.4);
    EXPECT_EQ(p.geneticCorrelations(2, 2), 1);
}

TEST(ParametersFile, ReadsLowerTrianglesVariancesAndTheLooserForms)
{
    // Variances, headings in any case and order, blank lines, CR LF, blanks
    // around fields, empty fields at the ends of lines (as a spreadsheet
    // writes a triangle), a quoted name holding a comma, a byte-order mark.
    const QString text = QStringLiteral("\xFEFF"
                                        "Trait , Variance , H2\r\n"
                                        "\r\n"
                                        "\"Milk, kg\", 1000000 ,0.3,,\r\n"
                                        "Fat,1600,0.28,,\r\n"
                                        "Protein,1024,0.27,,\r\n"
                                        ",,,,\r\n"
                                        "GENETIC Correlations,,\r\n"
                                        "1,,\r\n"
                                        "0.55,1,\r\n"
                                        "0.85,0.7,1\r\n"
                                        "  Phenotypic   correlations\r\n"
                                        "1\r\n"
                                        "0.75,1\r\n"
                                        "0.9,0.82,1\r\n");
    // The header names the variance, so spreads holds the values as typed (1000000, not an SD).
    // The genetic block comes first here, and the empty fields ending each triangle row are not
    // taken as numbers.
    const GeneticParameters p = parsed(text);
    ASSERT_EQ(p.traitCount(), 3);
    // The surrounding quotes are removed, and the comma inside them stays part of the name.
    EXPECT_EQ(p.traitNames.first(), QStringLiteral("Milk, kg"));
    EXPECT_EQ(p.spread, PhenotypicSpread::Variance);
    EXPECT_EQ(p.spreads, (std::vector<double>{1000000, 1600, 1024}));
    // Row 3 of the lower triangle gives (3,1) = 0.9 and (3,2) = 0.82, which are also read as (1,3)
    // and (2,3).
    EXPECT_EQ(p.phenotypicCorrelations(1, 3), 0.9);
    EXPECT_EQ(p.phenotypicCorrelations(3, 1), 0.9);
    EXPECT_EQ(p.phenotypicCorrelations(2, 3), 0.82);
    EXPECT_EQ(p.geneticCorrelations(1, 2), 0.55);
    EXPECT_EQ(p.geneticCorrelations(3, 2), 0.7);
}

TEST(ParametersFile, OneTraitHasOneNumberPerMatrix)
{
    // With one trait each correlation block is a single 1, and a heritability of 1 is taken, so
    // the upper bound of a heritability is included.
    const GeneticParameters p =
        parsed(QStringLiteral("trait,sd,h2\nYield,1.5,1\nphenotypic correlations\n1\ngenetic correlations\n1\n"));
    EXPECT_EQ(p.traitCount(), 1);
    EXPECT_EQ(p.heritabilities[0], 1);
}

// The smallest spreads taken still give every variance and covariance a
// value above 0: 1E-150 squared is about 1E-300, well inside double precision.
TEST(ParametersFile, TheSmallestSpreadsStillGiveAVariance)
{
    QString text = kTwoTraits;
    // 1E-150 is the smallest SD taken; the SdTooSmall case refuses 1e-200.
    text.replace(QStringLiteral("Weight,10"), QStringLiteral("Weight,1E-150"));
    const CovarianceMatrices m = parsed(text).covariances();
    // At this scale an absolute tolerance says nothing, so each value is divided by what it should
    // be. P(1,1) = (1E-150)² = 1E-300, and P(1,2) = 0.5 × 1E-150 × 2 = 1E-150 from the correlation
    // and the two SDs.
    EXPECT_NEAR(m.P(1, 1) / 1e-300, 1.0, 1e-15);
    EXPECT_NEAR(m.P(1, 2) / (0.5 * 1e-150 * 2), 1.0, 1e-15);
    // With h2 = 0.25 the genetic variance is a quarter of 1E-300, still above 0.
    EXPECT_GT(m.G(1, 1), 0.0);

    QString variances = text;
    // In the variance form the smallest value taken is 1E-300. Height's 2 is then a variance, and
    // the covariance, built from the square roots of both variances, still lies above 0.
    variances.replace(QStringLiteral("trait,sd,h2"), QStringLiteral("trait,variance,h2"))
        .replace(QStringLiteral("Weight,1E-150"), QStringLiteral("Weight,1E-300"));
    EXPECT_GT(parsed(variances).covariances().P(1, 2), 0.0);
}

TEST(ParametersFile, ReadsAFileAndSaysWhyOneCannotBeRead)
{
    // QTemporaryDir removes the directory and p.csv when it goes out of scope.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("p.csv"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(kTwoTraits.toUtf8());
    file.close();
    ParametersRefusal refusal;
    EXPECT_TRUE(ParametersFile::read(path, &refusal));

    EXPECT_FALSE(ParametersFile::read(dir.filePath(QStringLiteral("none.csv")), &refusal));
    EXPECT_EQ(refusal.line, 0);
    EXPECT_EQ(refusal.text,
              QStringLiteral("The parameters file %1 cannot be read: no such file.").arg(dir.filePath(QStringLiteral("none.csv"))));
    // The directory itself exists but is refused as not a regular file, with its path in the
    // sentence.
    EXPECT_FALSE(ParametersFile::read(dir.path(), &refusal));
    EXPECT_EQ(refusal.text, QStringLiteral("The parameters file %1 cannot be read: not a regular file.").arg(dir.path()));
}

// Describes one refused text: name becomes the test's name, while line and message are the
// refusal's expected line and sentence.
struct Refused {
    const char *name;
    QString text;
    int line;
    QString message;
};

// kTwoTraits with one line replaced (1-based).
QString twoTraitsWith(int line, const QString &replacement)
{
    // kTwoTraits ends with a newline, so the split leaves an empty last element and the join gives
    // back the same ending.
    QStringList lines = kTwoTraits.split(QLatin1Char('\n'));
    lines[line - 1] = replacement;
    return lines.join(QLatin1Char('\n'));
}

QString elevenTraits()
{
    QString text = QStringLiteral("trait,sd,h2\n");
    for (int k = 1; k <= 11; ++k)
        text += QStringLiteral("t%1,1,0.5\n").arg(k);
    return text;
}

std::vector<Refused> refusedCases()
{
    return {
        {"Empty", QStringLiteral("\n\n"), 1,
         QStringLiteral("Line 1: the file is empty; it begins with the header trait,sd,h2.")},
        {"OtherHeader", twoTraitsWith(1, QStringLiteral("name,sd,heritability")), 1,
         QStringLiteral("Line 1: the first line names the columns, trait,sd,h2 or trait,variance,h2, not "
                        "\"name,sd,heritability\".")},
        {"SemicolonHeader", twoTraitsWith(1, QStringLiteral("trait;sd;h2")), 1,
         QStringLiteral("Line 1: the first line names the columns, trait,sd,h2 or trait,variance,h2, not "
                        "\"trait;sd;h2\".")},
        {"NoTrait", QStringLiteral("trait,sd,h2\nphenotypic correlations\n1\n"), 2,
         QStringLiteral("Line 2: no trait is named after the header.")},
        {"FieldMissing", twoTraitsWith(3, QStringLiteral("Height,2")), 3,
         QStringLiteral("Line 3: a trait's line holds its name, phenotypic SD and heritability, 3 fields, not 2 (or a "
                        "heading \"phenotypic correlations\" or \"genetic correlations\" is misspelt).")},
        {"HeadingMisspelt", twoTraitsWith(4, QStringLiteral("phenotypic correlation")), 4,
         QStringLiteral("Line 4: a trait's line holds its name, phenotypic SD and heritability, 3 fields, not 1 (or a "
                        "heading \"phenotypic correlations\" or \"genetic correlations\" is misspelt).")},
        {"NoName", twoTraitsWith(3, QStringLiteral(",2,0.36")), 3, QStringLiteral("Line 3: the trait has no name.")},
        {"NameTwice", twoTraitsWith(3, QStringLiteral("Weight,2,0.36")), 3,
         QStringLiteral("Line 3: the trait \"Weight\" is named twice (also on line 2).")},
        {"SdNotANumber", twoTraitsWith(3, QStringLiteral("Height,2 cm,0.36")), 3,
         QStringLiteral("Line 3: the phenotypic SD of \"Height\" is \"2 cm\", not a number.")},
        {"SdZero", twoTraitsWith(3, QStringLiteral("Height,0,0.36")), 3,
         QStringLiteral("Line 3: the phenotypic SD of \"Height\" is 0; a phenotypic SD lies above 0 and at most "
                        "1E+150.")},
        {"VarianceNegative",
         twoTraitsWith(1, QStringLiteral("trait,variance,h2"))
             .replace(QStringLiteral("Weight,10"), QStringLiteral("Weight,-100")),
         2,
         QStringLiteral("Line 2: the phenotypic variance of \"Weight\" is -100; a phenotypic variance lies above 0 and "
                        "at most 1E+300.")},
        // A spread so small that its square is 0 in double precision would
        // give the trait no phenotypic variance.
        {"SdTooSmall", twoTraitsWith(3, QStringLiteral("Height,1e-200,0.36")), 3,
         QStringLiteral("Line 3: the phenotypic SD of \"Height\" is 1e-200; a phenotypic SD below 1E-150 is too small "
                        "to be held in double precision.")},
        {"VarianceTooSmall",
         twoTraitsWith(1, QStringLiteral("trait,variance,h2"))
             .replace(QStringLiteral("Weight,10"), QStringLiteral("Weight,1E-310")),
         2,
         QStringLiteral("Line 2: the phenotypic variance of \"Weight\" is 1E-310; a phenotypic variance below 1E-300 "
                        "is too small to be held in double precision.")},
        {"HeritabilityAboveOne", twoTraitsWith(2, QStringLiteral("Weight,10,25")), 2,
         QStringLiteral("Line 2: the heritability of \"Weight\" is 25; a heritability lies between 0 and 1.")},
        {"HeritabilityNegative", twoTraitsWith(2, QStringLiteral("Weight,10,-0.1")), 2,
         QStringLiteral("Line 2: the heritability of \"Weight\" is -0.1; a heritability lies between 0 and 1.")},
        {"ElevenTraits", elevenTraits(), 12, QStringLiteral("Line 12: a trait beyond the 10 ZEV takes.")},
        {"CorrelationAboveOne", twoTraitsWith(9, QStringLiteral("1.2,1")), 9,
         QStringLiteral("Line 9: the genetic correlation of trait 2 (Height) and trait 1 (Weight) is 1.2; a "
                        "correlation lies between -1 and 1.")},
        {"DecimalComma", twoTraitsWith(5, QStringLiteral("1,0,5")), 5,
         QStringLiteral("Line 5: row 1 of the phenotypic correlations has 3 numbers: a full matrix has 2 on every "
                        "row, a lower triangle 1 on row 1.")},
        {"CorrelationText", twoTraitsWith(6, QStringLiteral("0.5,one")), 6,
         QStringLiteral("Line 6: the phenotypic correlation of trait 2 (Height) with itself is \"one\", not a "
                        "number.")},
        {"DiagonalNotOne", twoTraitsWith(5, QStringLiteral("0.9,0.5")), 5,
         QStringLiteral("Line 5: the phenotypic correlation of trait 1 (Weight) with itself is 0.9; a trait's "
                        "correlation with itself is 1.")},
        {"NotSymmetric", twoTraitsWith(6, QStringLiteral("0.45,1")), 6,
         QStringLiteral("Line 6: the phenotypic correlation of trait 2 (Height) and trait 1 (Weight) is 0.45 here but "
                        "0.5 on line 5; a correlation matrix is symmetric.")},
        {"TriangleRowTooLong",
         QStringLiteral("trait,sd,h2\na,1,0.5\nb,1,0.5\nc,1,0.5\nphenotypic correlations\n1\n0.5,1,0\n"), 7,
         QStringLiteral("Line 7: row 2 of the phenotypic correlations has 3 numbers; as a lower triangle (1 number on "
                        "row 1) it has 2 on row 2.")},
        {"FullRowTooShort", twoTraitsWith(6, QStringLiteral("0.5")), 6,
         QStringLiteral("Line 6: row 2 of the phenotypic correlations has 1 number; as a full matrix (2 numbers on "
                        "row 1) it has 2 on every row.")},
        {"RowsMissing", twoTraitsWith(6, QString()), 7,
         QStringLiteral("Line 7: the phenotypic correlations (from line 4) have 1 of their 2 rows, one per trait.")},
        {"RowsMissingAtTheEnd", kTwoTraits.left(kTwoTraits.lastIndexOf(QStringLiteral("0.4,1"))), 8,
         QStringLiteral("Line 8: the genetic correlations (from line 7) have 1 of their 2 rows, one per trait.")},
        {"RowTooMany", twoTraitsWith(7, QStringLiteral("0,1")), 7,
         QStringLiteral("Line 7: the matrix before has its 2 rows, one per trait; expected the line \"genetic "
                        "correlations\" here, not \"0,1\".")},
        {"BlockTwice", kTwoTraits + QStringLiteral("phenotypic correlations\n1,0\n0,1\n"), 10,
         QStringLiteral("Line 10: the phenotypic correlations are given twice (also from line 4).")},
        {"SomethingAfter", kTwoTraits + QStringLiteral("source,Smith 2020\n"), 10,
         QStringLiteral("Line 10: the file ends with the two correlation matrices, 2 rows each; found "
                        "\"source,Smith 2020\" after them.")},
        {"GeneticMissing", kTwoTraits.left(kTwoTraits.indexOf(QStringLiteral("genetic"))), 6,
         QStringLiteral("Line 6: the file ends without the genetic correlations (a line \"genetic correlations\" and "
                        "the matrix).")},
        {"QuoteNotClosed", twoTraitsWith(3, QStringLiteral("\"Height,2,0.36")), 3,
         QStringLiteral("Line 3: the quote opened in field 1 is not closed.")},
        {"TextAfterQuote", twoTraitsWith(3, QStringLiteral("\"Height\" cm,2,0.36")), 3,
         QStringLiteral("Line 3: text follows the closing quote of field 1.")},
    };
}

// A value-parameterised fixture: each Refused from refusedCases runs NamesTheLine once.
class ParametersFileRefusal : public ::testing::TestWithParam<Refused> {};

TEST_P(ParametersFileRefusal, NamesTheLine)
{
    ParametersRefusal refusal;
    // parse must both refuse and fill in the sentence and the line. These are checked separately,
    // so a right sentence with a wrong line still fails.
    EXPECT_FALSE(ParametersFile::parse(GetParam().text, &refusal));
    EXPECT_EQ(refusal.text, GetParam().message);
    EXPECT_EQ(refusal.line, GetParam().line);
}

// The test name comes from Refused::name, so each name must be unique and made only of letters,
// digits and underscores, as gtest requires of parameter names.
INSTANTIATE_TEST_SUITE_P(Cases, ParametersFileRefusal, ::testing::ValuesIn(refusedCases()),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
