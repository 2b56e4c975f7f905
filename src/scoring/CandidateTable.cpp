/*
 * Finds a trait's values by scanning `traits`, whose positions match those of `columns`.
 */
#include "CandidateTable.h"

namespace zev {

const std::vector<double> *CandidateTable::column(int trait) const
{
    for (size_t c = 0; c < traits.size(); ++c)
        if (traits[c] == trait)
            return &columns[c];
    return nullptr;
}

} // namespace zev
