/*
 * Reads a subset off its bit mask: positions() lists the set bits in ascending order, and size()
 * counts them.
 */
#include "TraitSubset.h"

#include "common/Traits.h"

#include <bitset>

namespace zev {

std::vector<int> TraitSubset::positions() const
{
    std::vector<int> list;
    for (int k = 0; k < kMaxTraits; ++k)
        if (positionMask & (1u << k))
            list.push_back(k);
    return list;
}

int TraitSubset::size() const
{
    return static_cast<int>(std::bitset<kMaxTraits>(positionMask).count());
}

} // namespace zev
