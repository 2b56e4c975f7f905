#pragma once

// What every fuzz target starts from: the fuzzer's bytes as a file's text
// would reach ZEV (UTF-8, or Windows-1252 when they are not valid UTF-8),
// and a check that stops the run with a finding when a property fails.

#include "datafile/TextFileCodec.h"

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace zev::fuzz {

inline QString textOf(const std::uint8_t *data, std::size_t size)
{
    return TextFileCodec::decode(QByteArray(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size)));
}

/// A property that must hold for every input; a failure is a finding.
inline void require(bool holds, const char *property)
{
    if (!holds) {
        std::fprintf(stderr, "property failed: %s\n", property);
        std::abort();
    }
}

} // namespace zev::fuzz
