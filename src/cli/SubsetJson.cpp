#include "SubsetJson.h"

#include "subsets/TraitSubsetComparison.h"

#include <QJsonArray>
#include <algorithm>

namespace zev {

namespace {

QJsonValue optionalNumber(const std::optional<double> &value)
{
    return value ? QJsonValue(*value) : QJsonValue(QJsonValue::Null);
}

class SubsetWriter {
public:
    SubsetWriter(const TraitSubsetComparison &comparison, const QStringList &names)
        : m_comparison(comparison), m_names(names)
    {}

    QJsonObject subset(const TraitSubset &subset) const
    {
        QJsonObject object = traits(subset);
        QJsonArray b;
        for (double value : m_comparison.coefficients(subset))
            b.append(value);
        object.insert(QStringLiteral("b"), b);
        object.insert(QStringLiteral("R"), subset.R);
        object.insert(QStringLiteral("rIH"), subset.rIH);
        object.insert(QStringLiteral("RE"), optionalNumber(subset.relativeToAll));
        object.insert(QStringLiteral("REsingle"), optionalNumber(subset.relativeToBestSingle));
        return object;
    }

    QJsonObject traits(const TraitSubset &subset) const
    {
        QJsonArray numbers, names;
        for (int trait : m_comparison.traitsOf(subset)) {
            numbers.append(trait);
            names.append(trait <= m_names.size() ? m_names[trait - 1] : QString());
        }
        QJsonObject object{{QStringLiteral("size"), subset.size()}, {QStringLiteral("traits"), numbers}};
        if (!m_names.isEmpty())
            object.insert(QStringLiteral("names"), names);
        return object;
    }

    static QJsonValue summary(const TraitSubset *subset)
    {
        if (!subset)
            return QJsonValue(QJsonValue::Null);
        return QJsonObject{{QStringLiteral("R"), subset->R}, {QStringLiteral("rIH"), subset->rIH}};
    }

private:
    const TraitSubsetComparison &m_comparison;
    const QStringList &m_names;
};

QString reasonName(SubsetStatus status)
{
    return status == SubsetStatus::Singular ? QStringLiteral("singular") : QStringLiteral("notPositiveDefinite");
}

} // namespace

QJsonObject SubsetJson::comparison(const TraitSubsetComparison &comparison, int listed, const QStringList &traitNames)
{
    const SubsetWriter writer(comparison, traitNames);
    QJsonArray bestBySize;
    const std::vector<const TraitSubset *> best = comparison.bestBySize();
    for (size_t k = 0; k < best.size(); ++k) {
        bestBySize.append(best[k] ? writer.subset(*best[k])
                                  : QJsonObject{{QStringLiteral("size"), static_cast<int>(k + 1)},
                                                {QStringLiteral("traits"), QJsonValue(QJsonValue::Null)}});
    }
    QJsonArray ranked, withoutIndex;
    const int withIndex = comparison.withIndexCount();
    const int shown = listed <= 0 ? withIndex : std::min(listed, withIndex);
    for (const TraitSubset &subset : comparison.ranked()) {
        if (subset.hasIndex() && ranked.size() < shown)
            ranked.append(writer.subset(subset));
        if (!subset.hasIndex()) {
            QJsonObject object = writer.traits(subset);
            object.insert(QStringLiteral("reason"), reasonName(subset.status));
            withoutIndex.append(object);
        }
    }
    return {
        {QStringLiteral("all"), SubsetWriter::summary(comparison.all())},
        {QStringLiteral("bestSingle"), SubsetWriter::summary(comparison.bestSingle())},
        {QStringLiteral("count"), static_cast<int>(comparison.ranked().size())},
        {QStringLiteral("bestBySize"), bestBySize},
        {QStringLiteral("ranked"), ranked},
        {QStringLiteral("withoutIndex"), withoutIndex},
    };
}

} // namespace zev
