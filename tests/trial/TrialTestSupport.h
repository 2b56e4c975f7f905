#pragma once

#include "trial/TrialImport.h"

#include <QLocale>
#include <QString>
#include <gtest/gtest.h>

namespace zev::test {

// Three genotypes, three replications, two traits.
//
// yield (x)   rep 1  rep 2  rep 3 | sum  mean  mean − x̄
//   G1          10     12     11  |  33   11     −4/3
//   G2          14     15     16  |  45   15      8/3
//   G3           9     10     14  |  33   11     −4/3
//   sum         33     37     41  | 111   x̄ = 37/3
//   mean        11   37/3   41/3
//   mean − x̄  −4/3      0    4/3
// residuals xᵢⱼ − x̄ᵢ − x̄ⱼ + x̄:  G1 1/3, 1, −4/3;  G2 1/3, 0, −1/3;  G3 −2/3, −1, 5/3
//
// height (y)  rep 1  rep 2  rep 3 | sum  mean  mean − ȳ
//   G1          20     23     21  |  64  64/3   −10/9
//   G2          25     24     29  |  78   26     32/9
//   G3          18     22     20  |  60   20    −22/9
//   sum         63     69     70  | 202   ȳ = 202/9
//   mean        21     23   70/3
//   mean − ȳ  −13/9   5/9    8/9
// residuals:  G1 1/9, 10/9, −11/9;  G2 4/9, −23/9, 19/9;  G3 −5/9, 13/9, −8/9
//
// Σ over genotypes of the centred genotype means, times r = 3, over g − 1 = 2:
//   MPG(x,x) = 3 · (16 + 64 + 16)/9 / 2 = 16
//   MPG(x,y) = 3 · (40/27 + 256/27 + 88/27) / 2 = 64/3
//   MPG(y,y) = 3 · (100 + 1024 + 484)/81 / 2 = 268/9
// Σ over replications, times g = 3, over r − 1 = 2:
//   MPR(x,x) = 3 · (16/9 + 0 + 16/9) / 2 = 16/3
//   MPR(x,y) = 3 · (52/27 + 0 + 32/27) / 2 = 14/3
//   MPR(y,y) = 3 · (169 + 25 + 64)/81 / 2 = 43/9
// Σ of residual products over (g − 1)(r − 1) = 4:
//   MPE(x,x) = (1/9 + 1 + 16/9 + 1/9 + 0 + 1/9 + 4/9 + 1 + 25/9) / 4 = 22/3 / 4 = 11/6
//   MPE(x,y) = (1/27 + 30/27 + 44/27 + 4/27 + 0 − 19/27 + 10/27 − 39/27 − 40/27) / 4 = −1/3 / 4 = −1/12
//   MPE(y,y) = (1 + 100 + 121 + 16 + 529 + 361 + 25 + 169 + 64)/81 / 4 = 154/9 / 4 = 77/18
// G = (MPG − MPE)/3: 85/18, 257/36, 17/2.
// P on genotype means = MPG/3: 16/3, 64/9, 268/27; on plots = G + E: 59/9, 127/18, 115/9.
inline const QString kHandWorkedTrial = QStringLiteral("genotype,rep,yield,height\n"
                                                       "G1,1,10,20\nG1,2,12,23\nG1,3,11,21\n"
                                                       "G2,1,14,25\nG2,2,15,24\nG2,3,16,29\n"
                                                       "G3,1,9,18\nG3,2,10,22\nG3,3,14,20\n");

/// Reads a table from text in the C locale; fails the test when refused.
inline TrialTable tableOf(const QString &text)
{
    TrialRefusal refusal;
    std::optional<TrialTable> table = readTrialTable(text, QLocale::c(), &refusal);
    if (!table) {
        ADD_FAILURE() << "refused: " << refusal.text.toStdString();
        return *readTrialTable(QStringLiteral("a,b,c\n1,1,1\n"), QLocale::c(), &refusal);
    }
    return *table;
}

/// Analyses a table with ZEV's proposed choice (or with one changed by
/// `adjust`); fails the test when refused.
template <typename Adjust>
TrialAnalysis analysisOf(const QString &text, Adjust adjust)
{
    const TrialTable table = tableOf(text);
    TrialChoice choice = table.proposedChoice();
    adjust(choice);
    TrialRefusal refusal;
    std::optional<TrialAnalysis> analysis =
        analyseTrial(table, choice, QStringLiteral("test.csv"), QLocale::c(), &refusal);
    if (!analysis) {
        ADD_FAILURE() << "refused: " << refusal.text.toStdString();
        return TrialAnalysis();
    }
    return *analysis;
}

inline TrialAnalysis analysisOf(const QString &text)
{
    return analysisOf(text, [](TrialChoice &) {});
}

/// The refusal of a text with the proposed choice changed by `adjust`; an
/// empty refusal (and a failed test) when the text was taken.
template <typename Adjust>
TrialRefusal refusalOf(const QString &text, Adjust adjust)
{
    TrialRefusal refusal;
    const std::optional<TrialTable> table = readTrialTable(text, QLocale::c(), &refusal);
    if (!table)
        return refusal;
    TrialChoice choice = table->proposedChoice();
    adjust(choice);
    if (analyseTrial(*table, choice, QStringLiteral("test.csv"), QLocale::c(), &refusal))
        ADD_FAILURE() << "taken, but expected a refusal: " << text.toStdString();
    return refusal;
}

inline TrialRefusal refusalOf(const QString &text)
{
    return refusalOf(text, [](TrialChoice &) {});
}

} // namespace zev::test
