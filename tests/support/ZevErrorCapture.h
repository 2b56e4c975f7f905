#pragma once

// Header-only, so that the core test binaries, which do not link the window
// test support library, can use it as well.

#include "matrix/ZevError.h"

#include <gtest/gtest.h>

#include <functional>

namespace zev::test {

/// Runs the call and returns the kind of the ZevError it raises. A call that
/// raises nothing is a test failure (reported here) and returns TypeMismatch;
/// any other exception passes through to the test.
inline ErrorKind errorOf(const std::function<void()> &call)
{
    try {
        call();
    } catch (const ZevError &e) {
        return e.kind();
    }
    ADD_FAILURE() << "no error raised";
    return ErrorKind::TypeMismatch;
}

} // namespace zev::test
