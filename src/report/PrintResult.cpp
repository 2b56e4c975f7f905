#include "PrintResult.h"

// Placeholder until the report writer lands.
namespace zev {

void PrintResult(IndexWindowModel &, int, const Matrix &, const Matrix &, const Matrix &, const Matrix &,
                 const Matrix &, const Matrix &)
{
}

} // namespace zev
