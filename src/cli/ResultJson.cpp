#include "ResultJson.h"

#include "engine/IndexWindowModel.h"
#include "engine/NumberText.h"
#include "matrix/ZevError.h"

#include <QJsonValue>

namespace zev {

namespace {

struct FrameReader {
    const IndexWindowModel &window;
    QString prefix;
    NumberText numbers{window.locale()};

    QJsonValue number(const QString &text) const
    {
        if (!numbers.isNumeric(text))
            return QJsonValue(QJsonValue::Null);
        return numbers.toReal(text);
    }
    QJsonValue scalar(const char *name) const { return number(window.text(prefix + QLatin1String(name))); }
    QJsonArray row(const char *name, int first, int count) const
    {
        QJsonArray values;
        for (int k = first; k < first + count; ++k)
            values.append(number(window.text(prefix + QLatin1String(name), k)));
        return values;
    }
    int count(const char *box) const
    {
        try {
            return numbers.toWhole(window.text(QLatin1String(box)));
        } catch (const ZevError &) {
            return 0;
        }
    }
};

QString prefixOf(const QString &kind)
{
    if (kind == QLatin1String("restricted"))
        return QStringLiteral("txtR");
    if (kind == QLatin1String("partial"))
        return QStringLiteral("txtP");
    if (kind == QLatin1String("desired"))
        return QStringLiteral("txtD");
    return QStringLiteral("txt");
}

} // namespace

QJsonObject ResultJson::frame(const IndexWindowModel &window, const QString &kind)
{
    const FrameReader read{window, prefixOf(kind)};
    const int nI = qBound(0, read.count("txtIndexTotal"), 10);
    const int nA = qBound(0, read.count("txtAggreTotal"), 10);
    const int nC = qBound(0, read.count("txtCorrTotal"), 9);
    QJsonObject object;
    object.insert(QStringLiteral("b"), read.row("b", 1, nI));
    for (const char *name : {"VI", "SI", "VH", "SH", "CovIH", "rIH", "DH"})
        object.insert(QLatin1String(name), read.scalar(name));
    object.insert(QStringLiteral("Rsp"), read.row("Rsp", 1, nA));
    object.insert(QStringLiteral("CorrRsp"), read.row("CorrRsp", 1, nC));
    object.insert(QStringLiteral("Cost"), read.row("Cost", 1, nI));
    object.insert(QStringLiteral("Contrb"), read.row("Contrb", 1, nA));
    if (kind == QLatin1String("restricted")) {
        const int nR = qBound(0, read.count("txtRestrTotal"), 19 - nI);
        object.insert(QStringLiteral("multipliers"), read.row("b", nI + 1, nR));
    }
    if (kind == QLatin1String("desired")) {
        const QJsonValue si = read.scalar("SI");
        const QJsonValue intensity = read.number(window.text(QStringLiteral("txtIntensity")));
        if (si.isDouble() && intensity.isDouble() && intensity.toDouble() != 0.0)
            object.insert(QStringLiteral("generations"), si.toDouble() / intensity.toDouble());
        else
            object.insert(QStringLiteral("generations"), QJsonValue(QJsonValue::Null));
    }
    return object;
}

QJsonArray ResultJson::messages(const std::vector<Message> &messages)
{
    QJsonArray list;
    for (const Message &message : messages)
        list.append(QJsonObject{{QStringLiteral("title"), message.title}, {QStringLiteral("text"), message.text}});
    return list;
}

} // namespace zev
