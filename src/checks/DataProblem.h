#pragma once

#include <QString>

namespace zev {

/// One failed data check: a short id that programs can test for (zev-index
/// writes it into its JSON) and one plain sentence for the breeder that
/// names the matrix, the traits and the values at fault.
struct DataProblem {
    QString check; ///< the check's id, one of those in DataCheckId
    QString text;  ///< one sentence, without a final full stop

    bool operator==(const DataProblem &other) const { return check == other.check && text == other.text; }
};

/// The ids of the data checks, in the order DataChecks reports them.
namespace DataCheckId {
inline const QString PFinite = QStringLiteral("P-finite");             ///< every entry of P is a finite number
inline const QString GFinite = QStringLiteral("G-finite");             ///< every entry of G is a finite number
inline const QString PSymmetric = QStringLiteral("P-symmetric");       ///< P(j,k) = P(k,j)
inline const QString GSymmetric = QStringLiteral("G-symmetric");       ///< G(j,k) = G(k,j)
inline const QString PVariance = QStringLiteral("P-variance");         ///< P(k,k) > 0
inline const QString GVariance = QStringLiteral("G-variance");         ///< G(k,k) ≥ 0
inline const QString Heritability = QStringLiteral("heritability");    ///< G(k,k) / P(k,k) ≤ 1
inline const QString PCorrelation = QStringLiteral("P-correlation");   ///< |P(j,k)| ≤ √(P(j,j) P(k,k))
inline const QString GCorrelation = QStringLiteral("G-correlation");   ///< |G(j,k)| ≤ √(G(j,j) G(k,k))
inline const QString PDefinite = QStringLiteral("P-definite");         ///< P positive definite
inline const QString GSemidefinite = QStringLiteral("G-semidefinite"); ///< G positive semi-definite
inline const QString ESemidefinite = QStringLiteral("E-semidefinite"); ///< P − G positive semi-definite
inline const QString P11Condition = QStringLiteral("P11-condition");   ///< the criterion's P11 well conditioned
} // namespace DataCheckId

/// Whether an id is one of the data checks' (for lists that mix them with
/// other findings, such as a trial analysis's flags).
inline bool isDataCheckId(const QString &id)
{
    using namespace DataCheckId;
    for (const QString *known :
         {&PFinite, &GFinite, &PSymmetric, &GSymmetric, &PVariance, &GVariance, &Heritability, &PCorrelation,
          &GCorrelation, &PDefinite, &GSemidefinite, &ESemidefinite, &P11Condition})
        if (id == *known)
            return true;
    return false;
}

} // namespace zev
