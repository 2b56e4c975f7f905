#include "IndexConstructions.h"

#include "IndexWindowModel.h"

// Placeholder bodies until the engine lands.
namespace zev {

void ConstructGeneralIndex(IndexWindowModel &, bool) {}
void ConstructRestrictedIndex(IndexWindowModel &, bool) {}
void ConstructPartiallyRestrictedIndex(IndexWindowModel &) {}
void ConstructDesiredGainIndex(IndexWindowModel &) {}

} // namespace zev
