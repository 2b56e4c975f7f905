#pragma once

#include "InformationSource.h"

#include <QString>
#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace zev {

/// The sources of one index and how their relatives are related: q between
/// two standard sources from StandardRelationships, q between a custom
/// source and any other as the breeder gave it. Sources are numbered
/// 0..count−1 in the order they were added.
class SourceSet {
public:
    /// Adds a source; its name must differ from those already added.
    void add(InformationSource source);
    /// Gives q between a custom source and another (in either order, by name).
    void setRelationship(const QString &first, const QString &second, double q);

    int count() const { return static_cast<int>(m_sources.size()); }
    const InformationSource &source(int s) const { return m_sources.at(static_cast<size_t>(s)); }
    const std::vector<InformationSource> &sources() const { return m_sources; }
    /// The number of the source named so, or −1.
    int indexOf(const QString &name) const;

    /// q between two different sources: the standard value, or the value
    /// given for a custom source, or nothing when it was not given.
    std::optional<double> relationship(int s, int t) const;
    /// f: whether a relative of s and one of t share a common environment.
    /// Only the candidate and its littermates do (own and full-sibs, when the
    /// full-sibs are said to share theirs); a custom source shares none.
    bool sharesEnvironment(int s, int t) const;

    /// Why these sources cannot make an index, one sentence (no sources; a
    /// name twice; n below 1, or above 1 for own, dam or sire; a source
    /// without traits or with a trait outside 1..traitCount or twice; a, w or
    /// a q outside [0, 1]; a custom source without its q to another), or
    /// empty when they can.
    QString problem(int traitCount) const;

private:
    static std::pair<QString, QString> key(const QString &first, const QString &second);

    std::vector<InformationSource> m_sources;
    std::map<std::pair<QString, QString>, double> m_custom;
};

} // namespace zev
