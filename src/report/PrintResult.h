#pragma once

#include "common/IndexKind.h"

#include <QStringList>

namespace zev {

class IndexWindowModel;
class Matrix;

/// (PrintResult and its argument names IndexId, Pi, Gi, ... are the
/// program's original vocabulary, kept as they were.)
///
/// Writes the report of one constructed index: composes it from the arguments
/// and the window's boxes, appends it to the first result document, shows the
/// completion message titled "Selection Index", then moves the document's
/// caret to the end. IndexId is the kind of index constructed (not All). Pi, Gi,
/// Sp, Sg are nI × nI (P11, G11, sdP, sdG), Gg is G22 and Ag is a.
/// A ZevError raised on the way (a division by zero in the correlation table,
/// say) leaves what was appended so far, shows no message and propagates.
/// `warnings` are lines the report ends with, after a blank line (the data
/// checks' "Warning: …" lines); none leaves the report as it always was.
void PrintResult(IndexWindowModel &window, IndexKind IndexId, const Matrix &Pi, const Matrix &Gi, const Matrix &Gg,
                 const Matrix &Ag, const Matrix &Sp, const Matrix &Sg, const QStringList &warnings = {});

} // namespace zev
