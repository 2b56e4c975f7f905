#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <vector>

namespace zev {

class IndexWindowModel;
struct Message;

/// The JSON form of zev-index's results, read back from the boxes of the
/// model exactly as a report would read them ("as shown").
class ResultJson {
public:
    /// The results of one kind ("general", "restricted", "partial",
    /// "desired"): b, VI, SI, VH, SH, CovIH, rIH, DH, Rsp, CorrRsp, Cost,
    /// Contrb, plus multipliers (restricted) or generations (desired).
    static QJsonObject frame(const IndexWindowModel &window, const QString &kind);

    /// Every message box of the run as {"title", "text"}.
    static QJsonArray messages(const std::vector<Message> &messages);
};

} // namespace zev
