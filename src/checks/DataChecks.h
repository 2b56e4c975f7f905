#pragma once

// Can these numbers be variance-covariance matrices, and can an index be
// computed from them with the digits a double carries? The selection index
// algebra computes something from any numbers: a heritability of 2 or a
// phenotypic matrix smaller than the genetic one give confident answers
// that cannot be right. These checks say why, in plain words, so the breeder
// can tell a typo from a result.
//
// Use:
//     for (const DataProblem &problem : DataChecks::dataSet(data))
//         ... problem.check is a DataCheckId, problem.text the sentence ...
// An empty list means every check passed. Everything here is a pure
// function of the numbers (and the locale the sentences write them in).

#include "DataProblem.h"
#include "algebra/IndexProblem.h"
#include "algebra/TraitMatrixData.h"

#include <QLocale>
#include <vector>

namespace zev {

class DataChecks {
public:
    /// A condition number of the criterion's phenotypic correlation matrix
    /// above this leaves the index coefficients fewer than about six of a
    /// double's sixteen significant digits.
    static constexpr double kMaxConditionNumber = 1e10;

    /// The checks of a data set's P and G, in this order, each problem once:
    /// every entry finite; P and G symmetric; P(k,k) > 0 and G(k,k) ≥ 0;
    /// each heritability G(k,k)/P(k,k) at most 1 (for traits whose two
    /// variances passed); each phenotypic and genetic correlation within
    /// [−1, 1] (for traits whose variances passed); P positive definite and
    /// G positive semi-definite (each once its variances and correlations
    /// passed); and P − G, the environmental matrix, positive semi-definite
    /// (once P, G and every heritability passed). A check that a failed one
    /// already decides is left out, so each fault is named once, where it
    /// shows most plainly. Definiteness is judged by a pivoted Cholesky
    /// factorisation in correlation units (P and P − G scaled by P's
    /// standard deviations, G by its own), so the traits' units do not
    /// matter; the tolerance is a small multiple of the rounding error.
    /// Numbers in the sentences are written in `locale`.
    static std::vector<DataProblem> dataSet(const TraitMatrixData &data, const QLocale &locale = QLocale::c());

    /// The checks of a request: those of its data set, then, once P has
    /// passed its own, the conditioning of the criterion's P11 (estimated
    /// as the 1-norm condition number of the criterion traits' phenotypic
    /// correlation matrix, from its Cholesky factor; a problem above
    /// kMaxConditionNumber, or when P11 is singular, as with a trait named
    /// twice). A criterion that is empty or names a trait outside 1..n is
    /// not checked here: the construction's own checks stop it.
    static std::vector<DataProblem> request(const IndexProblem &problem, const QLocale &locale = QLocale::c());

    /// "Warning: " and the sentence, one line per problem, as a report ends with them.
    static QStringList warningLines(const std::vector<DataProblem> &problems);

    /// The problems as a question lists them: each on a line of its own after
    /// a line break (CR LF), as "• sentence.".
    static QString bulletedList(const std::vector<DataProblem> &problems);
};

} // namespace zev
