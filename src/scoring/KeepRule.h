#pragma once

#include <QString>
#include <optional>

namespace zev {

/// How many of the candidates to select: a number, a proportion, or as many
/// as give the intensity the index was constructed with: of N candidates,
/// the k whose expected intensity (the mean of the best k of N normal
/// values) comes closest to it. For many candidates that is round(p N) with
/// φ(z)/p = i; for few it is what the breeder meant when the intensity came
/// from "the best k of N" in the first place.
class KeepRule {
public:
    static KeepRule count(int kept) { return {Kind::Count, static_cast<double>(kept)}; }
    static KeepRule proportion(double p) { return {Kind::Proportion, p}; }
    static KeepRule ofIntensity() { return {Kind::OfIntensity, 0.0}; }

    /// The number kept of `candidates` (at least 1), for an index of this
    /// intensity; or nothing with *refusal saying why (a number outside
    /// 1..N, a proportion outside (0, 1) or keeping none, an intensity that
    /// is not more than 0).
    std::optional<int> keptOf(int candidates, double intensity, QString *refusal) const;

    /// Which kind of rule it is.
    bool isCount() const { return m_kind == Kind::Count; }
    bool isOfIntensity() const { return m_kind == Kind::OfIntensity; }

private:
    enum class Kind { Count, Proportion, OfIntensity };
    KeepRule(Kind kind, double value) : m_kind(kind), m_value(value) {}

    Kind m_kind;
    double m_value;
};

} // namespace zev
