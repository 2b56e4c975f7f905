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

/// The 1-based number of the text's last line, counting CR LF, LF and CR as
/// one line end each, as ZEV's readers do: a refusal may name no line beyond it.
inline int lineCount(const QString &text)
{
    int lines = 1;
    for (qsizetype k = 0; k < text.size(); ++k) {
        if (text[k] == QLatin1Char('\n'))
            ++lines;
        else if (text[k] == QLatin1Char('\r') && (k + 1 == text.size() || text[k + 1] != QLatin1Char('\n')))
            ++lines;
    }
    return lines;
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
