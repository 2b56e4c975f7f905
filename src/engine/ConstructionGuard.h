#pragma once

#include "IndexMessages.h"
#include "IndexWindowModel.h"
#include "matrix/ZevError.h"

#include <exception>

namespace zev {

/// Runs one index construction and turns any run-time error raised inside it
/// (a number that does not read, a trait outside the matrices, an arithmetic
/// fault, a failure in the report writer) into the construction's error
/// message. What the construction had written stays; nothing is written after
/// the error. Anything else that derives from std::exception is reported the
/// same way, with its own text, rather than leaving the window half-updated
/// without a word.
template <typename Body>
void RunConstruction(IndexWindowModel &window, Body &&body)
{
    try {
        body();
    } catch (const ZevError &error) {
        window.showMessage(IndexMessages::constructionError(error.description()));
    } catch (const std::exception &error) {
        window.showMessage(IndexMessages::constructionError(QString::fromLocal8Bit(error.what())));
    }
}

} // namespace zev
