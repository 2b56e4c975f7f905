#pragma once

#include <QString>
#include <optional>

namespace zev {

/// How many of the candidates to select: a number, a proportion, or as many
/// as the index's intensity stands for. An index constructed with the
/// intensity i selects the proportion p of a large population with
/// φ(z)/p = i; of N candidates that rule keeps round(p · N), never fewer than
/// one (so i = 1.755, the best 10 %, keeps 2 of 20 and 20 of 200). Among few
/// candidates the expected intensity of that selection falls short of i; the
/// scoring report and the Score Candidates dialog show it.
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

    /// The proportion of a large population that the intensity i > 0 stands
    /// for, which the intensity rule keeps of any number of candidates.
    static double proportionOfIntensity(double intensity);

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
