/*
 * Turns construction results, run messages and failed data checks into Qt JSON values. QJsonObject
 * keeps its keys sorted, so the order in which they are listed here does not set their order in
 * the output. Vectors become arrays of numbers through one helper.
 */
#include "ResultJson.h"

#include "checks/DataProblem.h"
#include "algebra/IndexResult.h"
#include "common/Message.h"

namespace zev {

namespace {

QJsonArray array(const std::vector<double> &values)
{
    QJsonArray list;
    for (double value : values)
        list.append(value);
    return list;
}

} // namespace

QJsonObject ResultJson::result(const IndexResult &r)
{
    // Every construction gets these twelve keys; the two extras below depend on the kind.
    QJsonObject object{
        {QStringLiteral("b"), array(r.b)},
        {QStringLiteral("VI"), r.VI},
        {QStringLiteral("SI"), r.SI},
        {QStringLiteral("VH"), r.VH},
        {QStringLiteral("SH"), r.SH},
        {QStringLiteral("CovIH"), r.CovIH},
        {QStringLiteral("rIH"), r.rIH},
        {QStringLiteral("DH"), r.DH},
        {QStringLiteral("Rsp"), array(r.Rsp)},
        {QStringLiteral("CorrRsp"), array(r.CorrRsp)},
        {QStringLiteral("Cost"), array(r.Cost)},
        {QStringLiteral("Contrb"), array(r.Contrb)},
    };
    // Multipliers are added only for a completely restricted index.
    if (r.kind == IndexKind::CompletelyRestricted)
        object.insert(QStringLiteral("multipliers"), array(r.multipliers));
    // A desired-gain index completes only when its report could state this
    // number, so the intensity is not zero here.
    if (r.kind == IndexKind::DesiredGain)
        object.insert(QStringLiteral("generations"), generationsToGoal(r.SI, r.intensity));
    return object;
}

QJsonArray ResultJson::messages(const std::vector<Message> &messages, const QStringList &stops)
{
    QJsonArray list;
    for (const Message &message : messages) {
        QJsonObject object{{QStringLiteral("title"), message.title}, {QStringLiteral("text"), message.text}};
        // A message with an empty id is never marked, even when an empty id appears among the
        // stops.
        if (!message.id.isEmpty() && stops.contains(message.id))
            object.insert(QStringLiteral("stop"), message.id);
        list.append(object);
    }
    return list;
}

// One object per problem, in the order given.
QJsonArray ResultJson::dataChecks(const std::vector<DataProblem> &problems)
{
    QJsonArray list;
    for (const DataProblem &problem : problems)
        list.append(QJsonObject{{QStringLiteral("check"), problem.check}, {QStringLiteral("text"), problem.text}});
    return list;
}

} // namespace zev
