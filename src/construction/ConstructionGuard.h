#pragma once

#include "ConstructionOutcome.h"
#include "IndexMessages.h"
#include "common/IndexWindowModel.h"
#include "matrix/ZevError.h"

namespace zev {

/// Runs one index construction and turns a run-time error raised inside it
/// (a number that does not read, a trait outside the matrices, an arithmetic
/// fault, a failure in the report writer) into the construction's error
/// message and a RunTimeError outcome. What the construction had written
/// stays; nothing is written after the error. Any other exception is a
/// programming error and propagates.
template <typename Body>
ConstructionOutcome runConstruction(IndexWindowModel &window, IndexKind kind, Body &&body)
{
    try {
        return body();
    } catch (const ZevError &error) {
        const Message message = IndexMessages::constructionError(error.description());
        window.showMessage(message);
        return {kind, ConstructionEnd::RunTimeError, {}, message.id};
    }
}

} // namespace zev
