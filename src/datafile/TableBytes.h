#pragma once

namespace zev {

/// The bytes of a table's text that its readers look for, the same in every
/// reader: a table read in pieces and one read on two threads must split
/// and trim alike.
namespace TableBytes {

inline bool isLineEnd(char c)
{
    return c == '\n' || c == '\r';
}

/// The blanks QString::trimmed drops that ASCII has.
inline bool isAsciiSpace(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

inline bool isBeyondAscii(char c)
{
    return static_cast<unsigned char>(c) >= 0x80;
}

} // namespace TableBytes
} // namespace zev
