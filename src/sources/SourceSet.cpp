/*
 * Holds an index's sources and the relationships given between custom sources, and checks them as
 * a whole. Pairs of standard sources take q and a shared environment from StandardRelationships; a
 * pair with a custom source looks q up by both names and shares no environment. problem() reports
 * only the first fault, per source before per pair.
 */
#include "SourceSet.h"

#include "StandardRelationships.h"

#include <set>

namespace zev {

namespace {

// Closed range: 0 and 1 pass, and NaN fails both comparisons.
bool isRelationship(double value)
{
    return value >= 0.0 && value <= 1.0;
}

QString quoted(const QString &text)
{
    return QLatin1Char('"') + text + QLatin1Char('"');
}

QString traitProblem(const InformationSource &source, int traitCount)
{
    if (source.traits.empty())
        return QStringLiteral("%1 records no trait").arg(quoted(source.name));
    std::set<int> seen;
    for (int trait : source.traits) {
        if (trait < 1 || trait > traitCount)
            return QStringLiteral("%1 records trait %2; the data set has traits 1 to %3")
                .arg(quoted(source.name))
                .arg(trait)
                .arg(traitCount);
        // insert's second is false for a trait already seen, so {1, 3, 1} fails at the second 1.
        if (!seen.insert(trait).second)
            return QStringLiteral("%1 records trait %2 twice").arg(quoted(source.name)).arg(trait);
    }
    return QString();
}

QString sourceProblem(const InformationSource &source, int traitCount)
{
    if (source.n < 1)
        return QStringLiteral("%1 has %2 relatives; a source is at least 1").arg(quoted(source.name)).arg(source.n);
    // A standard kind that StandardRelationships counts as one animal must have n of 1; a custom
    // source may average any n.
    if (source.kind != SourceKind::Custom && StandardRelationships::isOneAnimal(source.kind) && source.n != 1)
        return QStringLiteral("%1 is one animal, n is 1, not %2").arg(quoted(source.name)).arg(source.n);
    if (!isRelationship(source.a))
        return QStringLiteral("the relationship a of %1 to the candidate is %2; a relationship lies between 0 and 1")
            .arg(quoted(source.name))
            .arg(source.a);
    if (!isRelationship(source.w))
        return QStringLiteral("the relationship w within %1 is %2; a relationship lies between 0 and 1")
            .arg(quoted(source.name))
            .arg(source.w);
    return traitProblem(source, traitCount);
}

} // namespace

void SourceSet::add(InformationSource source)
{
    m_sources.push_back(std::move(source));
}

void SourceSet::setRelationship(const QString &first, const QString &second, double q)
{
    // Stored under the ordered pair, so setting (b, a) overwrites (a, b); names of sources not yet
    // added are kept too.
    m_custom[key(first, second)] = q;
}

std::pair<QString, QString> SourceSet::key(const QString &first, const QString &second)
{
    // Orders the names with QString's operator<, so key(x, y) equals key(y, x).
    return first < second ? std::make_pair(first, second) : std::make_pair(second, first);
}

int SourceSet::indexOf(const QString &name) const
{
    for (int s = 0; s < count(); ++s)
        if (source(s).name == name)
            return s;
    return -1;
}

std::optional<double> SourceSet::relationship(int s, int t) const
{
    const InformationSource &first = source(s);
    const InformationSource &second = source(t);
    // Given values are read only when a side is Custom; a q set between two standard names is
    // ignored.
    if (first.kind != SourceKind::Custom && second.kind != SourceKind::Custom)
        return StandardRelationships::between(first.kind, second.kind);
    const auto given = m_custom.find(key(first.name, second.name));
    if (given == m_custom.end())
        return std::nullopt;
    return given->second;
}

bool SourceSet::sharesEnvironment(int s, int t) const
{
    const InformationSource &first = source(s);
    const InformationSource &second = source(t);
    if (first.kind == SourceKind::Custom || second.kind == SourceKind::Custom)
        return false;
    // The flag read is the full-sibs side's when there is one, else the second's; it can switch
    // off an environment StandardRelationships would share.
    const InformationSource &sibs = first.kind == SourceKind::FullSibs ? first : second;
    return StandardRelationships::commonEnvironmentBetween(first.kind, second.kind) && sibs.commonEnvironment;
}

QString SourceSet::problem(int traitCount) const
{
    if (m_sources.empty())
        return QStringLiteral("no source of information is given");
    for (int s = 0; s < count(); ++s) {
        // indexOf finds the first source of a name, so a duplicate is reported at its second
        // occurrence.
        if (indexOf(source(s).name) != s)
            return QStringLiteral("%1 is given twice").arg(quoted(source(s).name));
        const QString why = sourceProblem(source(s), traitCount);
        if (!why.isEmpty())
            return why;
    }
    for (int s = 0; s < count(); ++s) {
        // Each unordered pair is checked once: with three sources, (0,1), (0,2) and (1,2).
        for (int t = s + 1; t < count(); ++t) {
            const std::optional<double> q = relationship(s, t);
            if (!q)
                return QStringLiteral("the relationship q between %1 and %2 is not given")
                    .arg(quoted(source(s).name), quoted(source(t).name));
            if (!isRelationship(*q))
                return QStringLiteral("the relationship q between %1 and %2 is %3; a relationship lies between 0 "
                                      "and 1")
                    .arg(quoted(source(s).name), quoted(source(t).name))
                    .arg(*q);
        }
    }
    return QString();
}

} // namespace zev
