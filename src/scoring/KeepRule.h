#pragma once

#include <QString>
#include <optional>

namespace zev {

/// How many of the candidates to select: a number, a proportion, or the
/// proportion whose selection in a large population gives the intensity the
/// index was constructed with.
class KeepRule {
public:
    static KeepRule count(int kept) { return {Kind::Count, static_cast<double>(kept)}; }
    static KeepRule proportion(double p) { return {Kind::Proportion, p}; }
    static KeepRule ofIntensity() { return {Kind::OfIntensity, 0.0}; }

    /// The number kept of `candidates`, for an index of this intensity; or
    /// nothing with *refusal saying why (a number outside 1..N, a proportion
    /// outside (0, 1) or keeping none, an intensity that is no selection).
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
