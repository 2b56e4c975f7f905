#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QStringList>
#include <vector>

namespace zev {

struct DataProblem;
struct IndexResult;
struct Message;

/// The JSON form of zev-index's results.
class ResultJson {
public:
    /// The results of one construction at full precision: b, VI, SI, VH, SH,
    /// CovIH, rIH, DH, Rsp, CorrRsp, Cost, Contrb, plus multipliers (the
    /// completely restricted index) or generations (desired gains).
    static QJsonObject result(const IndexResult &result);

    /// Every message box of the run as {"title", "text"}, and with "stop":
    /// its id when it is the message that stopped a construction, comparison
    /// or scoring (its id among `stops`, the ids their outcomes carry).
    static QJsonArray messages(const std::vector<Message> &messages, const QStringList &stops);

    /// Every failed data check as {"check": its id, "text": its sentence}.
    static QJsonArray dataChecks(const std::vector<DataProblem> &problems);
};

} // namespace zev
