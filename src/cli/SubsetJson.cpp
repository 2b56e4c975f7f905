/*
 * Builds the JSON object for a trait-subset comparison. The small members (all, bestSingle, count,
 * bestBySize, withoutIndex) are built at once as Qt objects, while "ranked" goes to
 * StreamedJson::later as a lambda that writes each subset straight to the stream. SubsetWriter
 * gives both forms of a subset: subset() as a QJsonObject and write() as streamed tokens in the
 * key order Qt uses, so both read alike. The lambda holds the comparison by shared_ptr and copies
 * the names and the count, because it runs after comparison() has returned.
 */
#include "SubsetJson.h"

#include "subsets/TraitSubsetComparison.h"

#include <QJsonArray>
#include <algorithm>

namespace zev {

namespace {

// An absent value is written as JSON null rather than left out, so every subset has the same keys.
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

    // Trait numbers are 1-based. A trait beyond the name list gets an empty name, and the whole
    // "names" array is left out when the list is empty.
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

    // A subset as subset() gives it, written as it goes (keys in Qt's order).
    void write(JsonStreamWriter &json, const TraitSubset &subset) const
    {
        const std::vector<int> traits = m_comparison.traitsOf(subset);
        json.beginObject();
        json.key(QLatin1StringView("R"));
        json.value(subset.R);
        writeOptional(json, QLatin1StringView("RE"), subset.relativeToAll);
        writeOptional(json, QLatin1StringView("REsingle"), subset.relativeToBestSingle);
        json.key(QLatin1StringView("b"));
        json.beginArray();
        for (double value : m_comparison.coefficients(subset))
            json.value(value);
        json.endArray();
        if (!m_names.isEmpty()) {
            json.key(QLatin1StringView("names"));
            json.beginArray();
            for (int trait : traits)
                json.value(trait <= m_names.size() ? m_names[trait - 1] : QString());
            json.endArray();
        }
        json.key(QLatin1StringView("rIH"));
        json.value(subset.rIH);
        json.key(QLatin1StringView("size"));
        json.value(subset.size());
        json.key(QLatin1StringView("traits"));
        json.beginArray();
        for (int trait : traits)
            json.value(trait);
        json.endArray();
        json.endObject();
    }

    // A missing subset (no index on all traits, or no best single trait) is written as null.
    static QJsonValue summary(const TraitSubset *subset)
    {
        if (!subset)
            return QJsonValue(QJsonValue::Null);
        return QJsonObject{{QStringLiteral("R"), subset->R}, {QStringLiteral("rIH"), subset->rIH}};
    }

private:
    static void writeOptional(JsonStreamWriter &json, QLatin1StringView key, const std::optional<double> &value)
    {
        json.key(key);
        if (value)
            json.value(*value);
        else
            json.null();
    }

    // Both members are references, so a SubsetWriter must not outlive the comparison or the names;
    // the deferred lambda builds its own from the copies it captured.
    const TraitSubsetComparison &m_comparison;
    const QStringList &m_names;
};

// Every status other than Singular is reported as "notPositiveDefinite".
QString reasonName(SubsetStatus status)
{
    return status == SubsetStatus::Singular ? QStringLiteral("singular") : QStringLiteral("notPositiveDefinite");
}

// A `listed` of 0 or less shows every subset with an index. Otherwise it is capped by that count:
// listed 10 with 7 indexed subsets shows 7.
int shownCount(const TraitSubsetComparison &comparison, int listed)
{
    const int withIndex = comparison.withIndexCount();
    return listed <= 0 ? withIndex : std::min(listed, withIndex);
}

// Everything but "ranked", which the caller adds.
QJsonObject withoutRanked(const TraitSubsetComparison &comparison, const QStringList &traitNames)
{
    const SubsetWriter writer(comparison, traitNames);
    QJsonArray bestBySize;
    const std::vector<const TraitSubset *> best = comparison.bestBySize();
    // Entry k is the best subset of size k+1. A size with no indexed subset still appears, as
    // {"size": k+1, "traits": null}.
    for (size_t k = 0; k < best.size(); ++k) {
        bestBySize.append(best[k] ? writer.subset(*best[k])
                                  : QJsonObject{{QStringLiteral("size"), static_cast<int>(k + 1)},
                                                {QStringLiteral("traits"), QJsonValue(QJsonValue::Null)}});
    }
    QJsonArray withoutIndex;
    // Subsets without an index keep their place in the ranked order.
    for (const TraitSubset &subset : comparison.ranked()) {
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
        {QStringLiteral("withoutIndex"), withoutIndex},
    };
}

} // namespace

QJsonObject SubsetJson::comparison(std::shared_ptr<const TraitSubsetComparison> comparison, int listed,
                                   const QStringList &traitNames, StreamedJson &json)
{
    QJsonObject object = withoutRanked(*comparison, traitNames);
    // Everything is captured by value, because the lambda runs when `json` is written out, after
    // this function and the caller's locals are gone.
    object.insert(QStringLiteral("ranked"), json.later([comparison, listed, traitNames](JsonStreamWriter &writer) {
        const SubsetWriter subsets(*comparison, traitNames);
        const int shown = shownCount(*comparison, listed);
        int written = 0;
        writer.beginArray();
        for (const TraitSubset &subset : comparison->ranked())
            if (subset.hasIndex() && written++ < shown)
                subsets.write(writer, subset);
        writer.endArray();
    }));
    return object;
}

} // namespace zev
