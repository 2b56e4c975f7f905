#pragma once

#include "IndexKind.h"

#include <QString>
#include <optional>

namespace zev {

/// The name of a kind of index where a word stands for it (zev-index's
/// --kind, its JSON, a data set file): general, restricted, partial,
/// desired, and all for All.
QString indexKindName(IndexKind kind);

/// The kind of a name indexKindName gives (exactly, in lower case); nothing
/// for any other text.
std::optional<IndexKind> indexKindNamed(const QString &name);

} // namespace zev
