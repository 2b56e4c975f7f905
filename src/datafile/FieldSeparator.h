#pragma once

namespace zev {

/// How the fields of a table's lines are separated.
enum class FieldSeparator { Comma, Semicolon, Tab };

/// The character of a separator.
constexpr char separatorChar(FieldSeparator separator)
{
    return separator == FieldSeparator::Semicolon ? ';' : separator == FieldSeparator::Tab ? '\t' : ',';
}

} // namespace zev
