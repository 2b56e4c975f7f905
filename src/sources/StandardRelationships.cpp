#include "StandardRelationships.h"

#include <stdexcept>
#include <utility>

namespace zev {

namespace {

// The kinds in the order of the table below (Custom has no row).
constexpr int kStandardKinds = 6;

int row(SourceKind kind)
{
    if (kind == SourceKind::Custom)
        throw std::logic_error("a custom source has no standard relationship");
    return static_cast<int>(kind);
}

// q between the standard kinds. Rows and columns: own, dam, sire,
// full-sibs, half-sibs, progeny. The diagonal is not used (see within).
//  own–dam, own–sire: parent and offspring, 1/2
//  own–full-sibs 1/2, own–half-sibs 1/4, own–progeny 1/2
//  dam–sire 0 (unrelated mates); dam–full-sibs 1/2 (her offspring);
//  dam–half-sibs 0 (out of other dams); dam–progeny 1/4 (grandchildren)
//  sire–full-sibs 1/2; sire–half-sibs 1/2 (his offspring); sire–progeny 1/4
//  full-sibs–half-sibs 1/4 (they share the sire); full-sibs–progeny 1/4
//  (aunts and uncles); half-sibs–progeny 1/8 (half-aunts and half-uncles)
constexpr double kBetween[kStandardKinds][kStandardKinds] = {
    {1.0, 0.5, 0.5, 0.5, 0.25, 0.5},
    {0.5, 1.0, 0.0, 0.5, 0.0, 0.25},
    {0.5, 0.0, 1.0, 0.5, 0.5, 0.25},
    {0.5, 0.5, 0.5, 0.5, 0.25, 0.25},
    {0.25, 0.0, 0.5, 0.25, 0.25, 0.125},
    {0.5, 0.25, 0.25, 0.25, 0.125, 0.25},
};

} // namespace

double StandardRelationships::toCandidate(SourceKind kind)
{
    return kBetween[row(SourceKind::Own)][row(kind)];
}

double StandardRelationships::within(SourceKind kind)
{
    return isOneAnimal(kind) ? 0.0 : kBetween[row(kind)][row(kind)];
}

bool StandardRelationships::commonEnvironmentWithin(SourceKind kind)
{
    return kind == SourceKind::FullSibs;
}

bool StandardRelationships::isOneAnimal(SourceKind kind)
{
    return kind == SourceKind::Own || kind == SourceKind::Dam || kind == SourceKind::Sire;
}

double StandardRelationships::between(SourceKind first, SourceKind second)
{
    return kBetween[row(first)][row(second)];
}

bool StandardRelationships::commonEnvironmentBetween(SourceKind first, SourceKind second)
{
    if (first > second)
        std::swap(first, second);
    return first == SourceKind::Own && second == SourceKind::FullSibs;
}

} // namespace zev
